/*
 * Lets a bot play the game through a session and records how its progress unfolds. Play repeats
 * one cycle: take a snapshot, let the bot act, advance the game, take a second snapshot, and
 * derive purchases, level-ups, samples and goals from the two. Snapshots count only while the game
 * scene runs with the mode it was loaded for, which keeps half-finished scene changes out of the
 * figures. The run ends at the last mode's goal, at the limit of played hours, or when the session
 * stops.
 */
#include "harness/BalanceRun.h"

#include "apiary/ProcessManager.h"
#include "harness/GameSession.h"
#include "money/CurrencyData.h"
#include "money/IncomeRate.h"
#include "money/Preferences.h"
#include "progression/CurrencyManager.h"
#include "progression/ModeSelectDetail.h"
#include "scenes/GamePlayScene.h"

#include <cstdlib>
#include <sstream>

namespace buzz {

namespace {

/// Past the game scene's start sequence, which stores a new mode's starting prices at 2 s.
constexpr double StartSequenceSeconds = 3.0;

// Money is kept as text; the double is close enough for figures but may lose the last digits of
// large amounts. Text that doesn't begin with a number gives 0.
double MoneyValue(const std::string& money) {
    return std::strtod(CurrencyData::Canonical(money).c_str(), nullptr);
}

// Record compares this path with what the bot reports, so it must match the button's place in the
// scene exactly.
std::string BuyButtonOf(const UpgradeEntry& row) {
    return "UI/MainUI/UpgradePanel/" + std::string(row.name) + "/BuyButton";
}

} // namespace

BalanceRun::BalanceRun(GameSession& session, BalanceOptions options)
    : session_(session), options_(options), bot_(session) {
    bot_.watchAds = options_.watchAds;
    figures_.watchAds = options_.watchAds;
    figures_.idleHours = options_.idleHours;
    figures_.visitMinutes = options_.visitMinutes;
}

// With 1800 scene seconds since the start and 7200 seconds away, played is 30 minutes and elapsed
// 150.
BalanceFigures::Moment BalanceRun::Now() const {
    const double played = (session_.SceneSeconds() - begin_) / 60.0;
    return {played, played + awaySeconds_ / 60.0};
}

BalanceRun::Snapshot BalanceRun::Take() {
    Snapshot snapshot;
    World& world = session_.GetWorld();
    const bool gameScene = world.ActiveSceneName() == GamePlayScene::Name && CurrencyManager::Instance &&
                           ProcessManager::Instance && CurrencyData::Instance;
    // After a restart the mode is read from the first game scene and not taken for a mode change.
    if (modeUnknown_) {
        if (!gameScene) return snapshot;
        modeUnknown_ = false;
        lastMode_ = ProcessManager::CurrentMode;
    }
    if (ProcessManager::CurrentMode != lastMode_) {
        lastMode_ = ProcessManager::CurrentMode;
        // The mode number can change while the old scene still runs. A change seen at load count 4
        // keeps snapshots out of the game until the count reaches 5.
        modeChangedAtLoad_ = world.SceneLoadCount();
    }
    snapshot.inGame = gameScene && world.SceneLoadCount() > modeChangedAtLoad_;
    if (!snapshot.inGame) return snapshot;
    snapshot.mode = ProcessManager::CurrentMode;
    const Preferences prefs = Preferences::Instance();
    // This order must match the rows' Index() and BalanceFigures::Upgrades, since Record uses one
    // index for all three.
    snapshot.levels = {prefs.SpeedLevel(), static_cast<double>(prefs.EarningLevel()),
                       static_cast<double>(prefs.BeeCount()), static_cast<double>(prefs.PlantLevel()),
                       static_cast<double>(prefs.FlowerLevel())};
    for (const UpgradeEntry& row : CurrencyManager::UpgradeRows)
        snapshot.prices[row.Index()] =
            CurrencyData::GetPrice((*CurrencyData::Instance).*row.prices, snapshot.mode);
    snapshot.expLevel = prefs.ExpLevel();
    return snapshot;
}

void BalanceRun::NoteMode(const Snapshot& now) {
    if (!now.inGame) return;
    // The list is built at the first snapshot inside the game, when the managers it reads exist.
    if (figures_.modes.empty()) {
        const auto& requirements = CurrencyManager::Instance->ModeRequirement;
        const std::vector<ModeSelectDetail*> screens =
            session_.GetWorld().FindComponents<ModeSelectDetail>(true);
        const ModeSelectDetail* names = screens.empty() ? nullptr : screens.front();
        for (size_t m = 0; m < requirements.size(); ++m) {
            BalanceFigures::Mode mode;
            mode.index = static_cast<int>(m);
            mode.name = names && m < names->modeSelect.size() ? names->modeSelect[m].ModeName
                                                              : "Mode " + std::to_string(m);
            mode.levelGoal = requirements[m].NextModeLevelRequired;
            figures_.modes.push_back(mode);
        }
    }
    if (now.mode < 0 || now.mode >= static_cast<int>(figures_.modes.size())) return;
    BalanceFigures::Mode& mode = figures_.modes[now.mode];
    // Only the first entry counts; returning after a break keeps the original time and level.
    if (mode.entered) return;
    mode.entered = Now();
    mode.arrivalLevel = now.expLevel;
}

void BalanceRun::Record(const std::string& tapped, const Snapshot& before, const Snapshot& after) {
    // Levels of two different modes cannot be compared, so a step that crosses modes records
    // nothing.
    if (!before.inGame || !after.inGame || before.mode != after.mode) return;
    if (after.mode < 0 || after.mode >= static_cast<int>(figures_.modes.size())) return;
    BalanceFigures::Mode& mode = figures_.modes[after.mode];
    for (const UpgradeEntry& row : CurrencyManager::UpgradeRows) {
        const size_t u = row.Index();
        if (!(after.levels[u] > before.levels[u])) continue;
        BalanceFigures::Event event{BalanceFigures::Event::Kind::Purchase, Now(), after.mode,
                                    BalanceFigures::Upgrades[u]};
        // A row that rose without its own buy button being the one tapped is put down to an ad,
        // with no money. A rise of several levels still counts as one purchase.
        if (tapped == BuyButtonOf(row)) {
            // The price comes from the snapshot before the tap, because the later one may already
            // show the next price.
            event.money = MoneyValue(before.prices[u]);
            ++mode.spend[u].bought;
            mode.spend[u].money += event.money;
        } else {
            ++mode.spend[u].byAd;
        }
        ++figures_.purchases;
        figures_.events.push_back(event);
    }
    // A jump from level 3 to 5 within one step gives a single event, "5".
    if (after.expLevel > before.expLevel)
        figures_.events.push_back(
            {BalanceFigures::Event::Kind::LevelUp, Now(), after.mode, std::to_string(after.expLevel)});
}

void BalanceRun::Sample(const Snapshot& now) {
    const BalanceFigures::Moment at = Now();
    if (!now.inGame || at.played * 60.0 < nextSample_) return;
    // The next sample is due a full interval after this one: taken at 61.5 s with a 60 s interval,
    // the next waits until 121.5 s.
    nextSample_ = at.played * 60.0 + options_.sampleSeconds;
    const IncomeRate* income = session_.GetWorld().FindComponent<IncomeRate>();
    figures_.samples.push_back({at, MoneyValue(CurrencyData::Instance->currencyValue),
                                income ? MoneyValue(income->PerMinute()) : 0.0, now.mode, now.expLevel});
}

bool BalanceRun::GoalHolds(const Snapshot& now) {
    if (!now.inGame || now.mode < 0 || now.mode >= static_cast<int>(figures_.modes.size())) return false;
    const long load = session_.GetWorld().SceneLoadCount();
    // The wait restarts with each new scene load, so prices not yet stored for a new mode cannot
    // make its goal seem met.
    if (load != sceneLoad_) {
        sceneLoad_ = load;
        sceneSince_ = session_.SceneSeconds();
    }
    if (session_.SceneSeconds() - sceneSince_ < StartSequenceSeconds) return false;
    const Preferences prefs = Preferences::Instance();
    const ProcessManager& apiary = *ProcessManager::Instance;
    return prefs.BeeCount() >= apiary.BeeCapacity() && apiary.AllHivesActiveCheck &&
           prefs.ExpLevel() >= figures_.modes[now.mode].levelGoal &&
           CurrencyData::Covers(CurrencyData::Instance->currencyValue,
                                now.prices[CurrencyManager::RowOf(Upgrade::Hiring).Index()]);
}

// Requires idleHours to be set; Play checks that before calling. On failure nothing is counted.
bool BalanceRun::TakeABreak() {
    // The clock moves while the game is closed, so the time away is what its next start sees.
    if (!session_.Restart(*options_.idleHours * 3600.0)) return false;
    // A new application counts its scene loads afresh.
    modeUnknown_ = true;
    // Minus one lies below a count of zero, so the first scene of the restarted game is accepted,
    // and GoalHolds starts its wait anew.
    modeChangedAtLoad_ = -1;
    sceneLoad_ = -1;
    // Added before the event is made, so the visit's elapsed time already includes the break.
    awaySeconds_ += *options_.idleHours * 3600.0;
    ++figures_.visits;
    figures_.events.push_back({BalanceFigures::Event::Kind::Visit, Now(), ProcessManager::CurrentMode,
                               std::to_string(figures_.visits)});
    return true;
}

BalanceFigures BalanceRun::Play() {
    // Now() measures from here, so this must be set before anything is timed.
    begin_ = session_.SceneSeconds();
    figures_.visits = 1;
    double visitStart = 0.0;
    session_.StepFrames(1);
    while (session_.Started()) {
        const double played = Now().played;
        if (played >= options_.maxGameHours * 60.0) {
            std::ostringstream message;
            message << "gave up after " << options_.maxGameHours << " played game hours in mode "
                    << ProcessManager::CurrentMode;
            figures_.message = message.str();
            break;
        }
        if (options_.idleHours && played - visitStart >= options_.visitMinutes) {
            if (!TakeABreak()) break;
            // Read again after the restart, so the new visit gets its full length.
            visitStart = Now().played;
            continue;
        }
        const Snapshot before = Take();
        const std::string tapped = bot_.Act();
        session_.Advance(bot_.decisionSeconds);
        const Snapshot after = Take();
        Record(tapped, before, after);
        // NoteMode must come before GoalHolds, which finds no goal while the mode list is empty.
        NoteMode(after);
        Sample(after);
        // GoalHolds has checked the mode's range, so the index is valid here; a goal already
        // recorded keeps its first time.
        if (!GoalHolds(after) || figures_.modes[after.mode].goal) continue;
        figures_.modes[after.mode].goal = Now();
        if (after.mode + 1 == static_cast<int>(figures_.modes.size())) {
            figures_.finished = true;
            figures_.message = "met the last mode's goal";
            break;
        }
    }
    if (!session_.Started()) figures_.message = "the application stopped";
    figures_.end = Now();
    figures_.adsWatched = bot_.AdsClosed();
    return figures_;
}

} // namespace buzz
