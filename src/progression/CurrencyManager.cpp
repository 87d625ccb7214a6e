/*
 * Runs the upgrade panel: purchases paid with game money raise stored levels and counts, and the
 * display follows from those. A purchase takes its row of the upgrade table, checks the limit,
 * pays, stores the raised value and the next price, and redraws the row. Money and prices live in
 * the CurrencyData record, levels and counts in Preferences, so OnStart loads the record before it
 * shows anything. Changes of money lead to CheckBtnStatus, which copies the balance, refreshes the
 * mode's goal and sets the buttons. When the goal is met, that same refresh starts the celebration
 * that ends in the next-mode panel.
 */
#include "progression/CurrencyManager.h"

#include "apiary/ParticleClassScript.h"
#include "apiary/ProcessManager.h"
#include "camera/CameraHandler.h"
#include "money/CurrencyData.h"
#include "money/CurrencyGetExcelDataScript.h"
#include "money/CurrencyManagerScript.h"
#include "money/ModeState.h"
#include "money/OwedPayouts.h"
#include "money/Preferences.h"
#include "money/SaveLoad.h"
#include "money/StoredRanges.h"
#include "platform/AnimatorFlags.h"
#include "platform/Application.h"
#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/StaticReset.h"
#include "presentation/SoundClipIndex.h"
#include "presentation/SoundScript.h"
#include "progression/Controls.h"
#include "progression/Statistics.h"
#include "services/IAPStoreEaringScript.h"
#include "services/RewardedAdScript.h"

#include <algorithm>
#include <cstdint>

namespace buzz {

using namespace Controls;

CurrencyManager* CurrencyManager::Instance = nullptr;

namespace {
const StaticReset resetInstance{[] { CurrencyManager::Instance = nullptr; }};

int Mode() {
    return ModeState::CurrentMode;
}

// Makes a record when there is none, so callers need no null test. Reset replaces the record, so a
// reference taken here must not be kept across it.
CurrencyData& Record() {
    if (!CurrencyData::Instance) CurrencyData::MakeFreshInstance();
    return *CurrencyData::Instance;
}

std::string Short(std::string_view money) {
    return CurrencyData::ConvertedCurrency(money);
}

// Changes text and colour only. A later ShowPrice writes a price over the word, which is why rows
// are drawn after their prices.
void SetMax(const Ref<TextLabel>& label) {
    if (!label) return;
    label->text = "MAX";
    label->color = Colors::Red;
}

// At its cap a row's buy button keeps its dimmed face under the tick, without its caption.
void HideCaption(const Ref<Button>& button) {
    if (!button) return;
    if (TextLabel* caption = button->Object().GetInChildren<TextLabel>()) caption->Object().SetActive(false);
}

// The number tells the dispatcher which reward is asked for. The calls below use 0 for a flower, 1
// for a plant, 7 for the extra bee and 9 for the spin wheel.
void RequestReward(int kind) {
    if (RewardedAdScript::Instance)
        RewardedAdScript::Instance->ShowRewardedVideo(kind);
    else
        Log::Warning("No rewarded-ad dispatcher in the scene: no ad is shown");
}

void LogReward(std::string_view name) {
    if (RewardedAdScript::Instance) RewardedAdScript::Instance->LogEvent(name);
}

void PlayEffect(int index) {
    if (ParticleClassScript::instance) ParticleClassScript::instance->ObjectInstantiateFunction(index);
}

/// "Play" on and "Stop" off while the watch-ad button can be used, the reverse otherwise.
void SetAdAnimation(const Ref<Button>& button, bool open) {
    // The opposite flag is cleared before the wanted one is set, so the animator is not given both
    // at once.
    Animator* animator = AnimatorOf(button);
    if (!animator) return;
    if (open) {
        animator->SetBool(AnimatorFlag::Stop, false);
        animator->SetBool(AnimatorFlag::Play, true);
    } else {
        animator->SetBool(AnimatorFlag::Play, false);
        animator->SetBool(AnimatorFlag::Stop, true);
    }
}
} // namespace

void CurrencyManager::OnCreate() {
    Instance = this;
}

void CurrencyManager::OnRemove() {
    // Cleared only while it still points here, so that removing an old manager does not wipe out a
    // newer one that has registered since.
    if (Instance == this) Instance = nullptr;
}

void CurrencyManager::OnStart() {
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress();
    const Preferences prefs = Preferences::Instance();
    // The flower bar counts flowers and plants together against MaxFlowerSum, while the plant bar
    // below counts plants alone.
    SetFill(FlowerFillBar, static_cast<float>(prefs.FlowerLevel() + prefs.PlantLevel()) / MaxFlowerSum);
    SetFill(PlantFillBr, static_cast<float>(prefs.PlantLevel()) / MaxPlants);
    Money = Record().currencyValue;
    TextUpdate();
    // Pays the coins of an ExtraBeeTimeDelay that the end of the game cut off before its wait was
    // over. This comes after LoadProgress, so the coins are added to the loaded money and not to
    // the fresh record.
    OwedPayouts::Instance().SettleAll(OwedPayouts::ExtraBee, [this](const OwedPayout& owed) {
        Log::Info("Paying the extra bee's " + owed.amount + " coins won before the game ended");
        AddMoney(owed.amount);
    });
    StartSequence(StartGameTimeDelay(), "StartGameTimeDelay");
}

// ---- Money in and out ----

void CurrencyManager::ListenTo(CurrencyManagerScript& money, ProcessManager& apiary) {
    // The handlers hold a reference and test it before use, instead of relying on a bare `this`
    // each time an event arrives.
    const Ref<CurrencyManager> self(this);
    money.moneyChanged.Add([self] {
        if (self) self->CheckBtnStatus();
    });
    apiary.speedChanged.Add([self] {
        if (self) self->ShowSpeed();
    });
}

void CurrencyManager::AddMoney(std::string_view val) {
    if (CurrencyManagerScript::Instance)
        CurrencyManagerScript::Instance->AddCurrency(val);
    else
        Log::Warning("No money manager in the scene: the money stays as it is");
    CheckBtnStatus();
}

// Refreshes the buttons whether or not the money was taken. Without a money manager nothing is
// taken and the result is false, so a purchase does not go through.
bool CurrencyManager::SpendMoney(std::string_view subVal) {
    bool spent = false;
    if (CurrencyManagerScript::Instance)
        spent = CurrencyManagerScript::Instance->SubstractMoney(subVal);
    else
        Log::Warning("No money manager in the scene: the money stays as it is");
    CheckBtnStatus();
    return spent;
}

// Compares with the record itself, not with the copy in Money, which is only as fresh as the last
// CheckBtnStatus. When the balance is short, SpendMoney is not called and nothing is refreshed
// here, so the purchases call CheckBtnStatus themselves afterwards.
bool CurrencyManager::Pay(std::string_view price) {
    return CurrencyData::Covers(Record().currencyValue, price) && SpendMoney(price);
}

// The next price is the old one plus 60 / timeslap, times the total bees, times the earning per
// head. With a timeslap of 30, 4 bees and 5 per head the step is 2 * 20 = 40, so a price of 100
// becomes 140.
std::string CurrencyManager::AdvancedPrice(std::string_view price) {
    const CurrencyGetExcelDataScript* sheet = CurrencyGetExcelDataScript::Instance;
    const CurrencyVariableScript* record = sheet ? sheet->Record(1) : nullptr;
    // Written as "not greater than zero" so that a NaN is turned away too. A zero would make the
    // quotient below infinite.
    if (!record || !(record->timeslap > 0.0f)) {
        Log::Warning("The price sheet gives no positive time: the price stays as it is");
        return std::string(price);
    }
    const float q = 60.0f / record->timeslap;
    const Preferences prefs = Preferences::Instance();
    // In 64 bits: the stored counts' ceilings keep this product far from overflow, where
    // 32 bits would wrap to a negative step at large counts and earnings.
    const int64_t product = int64_t{prefs.TotalBeeCount()} * prefs.PerHeadEarn();
    const float step = q * static_cast<float>(product);
    return CurrencyData::AddMoney(price, NumberFormat::FloatText(step));
}

// ---- The five purchases ----
// A purchase runs from a button that the money enables, or later from a rewarded ad;
// by then the money may have dropped, so each one checks it again and, when short,
// only refreshes the display.

// The speed level grows in steps of 0.1 in single precision, so after ten or more steps it
// lands a hair below a cap such as 2.5; a level that close counts as at the cap, or the
// player could buy one step past MAX.
bool CurrencyManager::SpeedBelowCap(float level, float cap) {
    return level < cap - 1e-4f;
}

// The price is read once, before paying, because AdvancePrice derives the next one from the price
// actually paid. Speed is no factor in AdvancedPrice, so unlike in AddEarning and AddHiring the
// price may advance before the level is raised.
void CurrencyManager::AddSpeed() {
    const UpgradeEntry& row = RowOf(Upgrade::Speed);
    const std::string price = PriceOf(row);
    if (!row.atCap(*this)) {
        if (Pay(price)) {
            Statistics::Count(Statistics::Tally::UpgradesBought);
            AdvancePrice(row, price);
            if (auto* apiary = GetWorld().FindComponent<ProcessManager>()) apiary->ChangeSpeed(0.1f);
            Preferences prefs = Preferences::Instance();
            prefs.SetTotalSpeedLevel(prefs.TotalSpeedLevel() + 0.1f);
            ShowPrice(row);
        }
        // Runs after a refused payment as well, since the button may still be enabled from a time
        // when the money sufficed.
        CheckBtnStatus();
    }
    ShowSpeed();
}

// Raises the earning per head and the earning level together, the first by PerheadEarningAdd and
// the second by one. At the cap nothing is charged and the row is only redrawn.
void CurrencyManager::AddEarning() {
    const UpgradeEntry& row = RowOf(Upgrade::Earning);
    const std::string price = PriceOf(row);
    if (!row.atCap(*this)) {
        if (Pay(price)) {
            Statistics::Count(Statistics::Tally::UpgradesBought);
            // The step of this purchase's price already counts the raised earning.
            Preferences prefs = Preferences::Instance();
            prefs.SetPerHeadEarn(prefs.PerHeadEarn() + PerheadEarningAdd);
            prefs.SetEarningLevel(prefs.EarningLevel() + 1);
            AdvancePrice(row, price);
            ShowPrice(row);
        }
        CheckBtnStatus();
    } else {
        Log::Info("Not Enter in if check where every calculation perform!.....");
    }
    ShowEarnCount();
}

void CurrencyManager::AddHiring() {
    const UpgradeEntry& row = RowOf(Upgrade::Hiring);
    const std::string price = PriceOf(row);
    const Preferences prefs = Preferences::Instance();
    if (!row.atCap(*this)) {
        // Two bees for each flower or plant: 3 flowers and 2 plants make room for 10 bees, so the
        // tenth can be hired and an eleventh cannot. At that limit no money is taken and the plant
        // button is animated instead.
        if (prefs.BeeCount() < 2 * (prefs.FlowerLevel() + prefs.PlantLevel())) {
            if (Pay(price)) {
                Statistics::Count(Statistics::Tally::UpgradesBought);
                Statistics::Count(Statistics::Tally::BeesHired);
                // The step of this purchase's price already counts the new bee.
                Preferences raised = Preferences::Instance();
                raised.SetBeeCount(raised.BeeCount() + 1);
                raised.SetTotalBeeCount(raised.TotalBeeCount() + 1);
                // The stored counts are raised before the live apiary gets its bee and before the
                // price advances, as both may look at them.
                if (ProcessManager* apiary = Apiary()) apiary->NewBee();
                AdvancePrice(row, price);
                ShowPrice(row);
            }
            CheckBtnStatus();
        } else {
            SetBool(PlantButtonAnim, AnimatorFlag::Animate, true);
            StartSequence(PlantButtonAnimTimeDelay(), "PlantButtonAnimTimeDelay");
            // The display refresh would enable the button again at once; the hint keeps it
            // disabled until the next change of money refreshes the panel.
            ShowHiringCount();
            SetInteractable(hireBtn, false);
            return;
        }
    }
    ShowHiringCount();
}

void CurrencyManager::AddPlant() {
    GrowPlant(false);
}

// The ad's plant is its reward: charging its price as well would leave the player nothing
// for watching.
void CurrencyManager::AddPlantReward() {
    GrowPlant(true);
}

// `free` skips only the payment. The cap still holds, the price still advances and the purchase
// still counts in the statistics, so a plant from an ad makes the next one dearer just as a bought
// one does.
void CurrencyManager::GrowPlant(bool free) {
    const UpgradeEntry& row = RowOf(Upgrade::Plant);
    const std::string price = PriceOf(row);
    if (!row.atCap(*this)) {
        if (free || Pay(price)) {
            Statistics::Count(Statistics::Tally::UpgradesBought);
            AdvancePrice(row, price);
            Preferences prefs = Preferences::Instance();
            prefs.SetPlantLevel(prefs.PlantLevel() + 1);
            SetFill(PlantFillBr, static_cast<float>(prefs.PlantLevel()) / MaxPlants);
            ShowPrice(row);
            // The flower bar has to move as well, because its sum includes the plants.
            SetFill(FlowerFillBar,
                    static_cast<float>(prefs.FlowerLevel() + prefs.PlantLevel()) / MaxFlowerSum);
            if (ProcessManager* apiary = Apiary()) apiary->BuyNewPlant();
            ShowPrice(RowOf(Upgrade::Flower));
        }
        CheckBtnStatus();
    }
    ShowPlant();
    // A new plant comes with a flower, so the flower count it shows has changed too.
    ShowFlower();
}

void CurrencyManager::AddFlower() {
    GrowFlower(false);
}

void CurrencyManager::AddFlowerReward() {
    GrowFlower(true);
}

// The limit here is the room on the plants, not the row's cap, and it is tested before any
// payment. As in GrowPlant, a free flower still advances the price.
void CurrencyManager::GrowFlower(bool free) {
    const UpgradeEntry& row = RowOf(Upgrade::Flower);
    const std::string price = PriceOf(row);
    const Preferences prefs = Preferences::Instance();
    // Two flowers per plant: below the cap, but only where a plant has room.
    if (prefs.FlowerLevel() < 2 * prefs.PlantLevel()) {
        if (free || Pay(price)) {
            Statistics::Count(Statistics::Tally::UpgradesBought);
            AdvancePrice(row, price);
            Preferences raised = Preferences::Instance();
            raised.SetFlowerLevel(raised.FlowerLevel() + 1);
            SetFill(FlowerFillBar,
                    static_cast<float>(raised.FlowerLevel() + raised.PlantLevel()) / MaxFlowerSum);
            if (ProcessManager* apiary = Apiary()) apiary->BuyNewFlower();
            ShowPrice(row);
        }
        CheckBtnStatus();
    } else {
        // With 3 plants the sixth flower is the last that fits. After that nothing is charged, and
        // the button that leads to the plants is animated for half a second.
        SetBool(PlantPanelButton, AnimatorFlag::Animate, true);
        StartSequence(PlantPanelButtonTimeDelay(), "PlantPanelButtonTimeDelay");
    }
    ShowFlower();
}

void CurrencyManager::AddPlantWatchAdsFunction() {
    RequestReward(1);
}

void CurrencyManager::AddFlowerWatchAdsFunction() {
    RequestReward(0);
}

// ---- Steps the five share ----

std::string CurrencyManager::PriceOf(const UpgradeEntry& row) {
    // The row holds a pointer to a member of the record, so this one body serves each upgrade, and
    // the current mode picks the entry in that list of prices.
    return CurrencyData::GetPrice(Record().*row.prices, Mode());
}

// AdvancedPrice reads the stored bee count and earning at the moment of this call, so whatever
// should count towards the step must be stored before. The save follows at once, and on a paid
// purchase it comes after the payment.
void CurrencyManager::AdvancePrice(const UpgradeEntry& row, std::string_view price) {
    CurrencyData::SetPrice(Record().*row.prices, Mode(), AdvancedPrice(price));
    SaveLoad::SaveProgress();
}

void CurrencyManager::ShowPrice(const UpgradeEntry& row) {
    SetText(this->*row.priceLabel, Short(PriceOf(row)));
}

// Draws the level and, at the cap, closes the row: done_ makes RowOpen false however much money
// there is. The price label is touched only at the cap, so below it the price must have been
// written by ShowPrice.
void CurrencyManager::ShowRow(const UpgradeEntry& row, std::string levelText, bool atCap) {
    SetText(this->*row.levelLabel, std::move(levelText));
    if (atCap) {
        done_[row.Index()] = true;
        SetMax(this->*row.priceLabel);
        SetActive(this->*row.tick, true);
        HideCaption(this->*row.buyButton);
        if (row.HasExtras()) {
            SetFill(this->*row.bar, 1.0f);
            SetInteractable(this->*row.buyButton, false);
            RewardedAdScript::SetWatchAdButton(this->*row.adButton, false);
            SetAdAnimation(this->*row.adButton, false);
        }
    }
    // Comes last, because SetButtonStates reads the done_ mark that may just have been set. It
    // also refreshes the goal, so drawing a row can start the celebration.
    CheckBtnStatus();
}

Sequence CurrencyManager::PlantPanelButtonTimeDelay() {
    co_await Wait(0.5);
    SetBool(PlantPanelButton, AnimatorFlag::Animate, false);
}

Sequence CurrencyManager::PlantButtonAnimTimeDelay() {
    co_await Wait(0.5);
    SetBool(PlantButtonAnim, AnimatorFlag::Animate, false);
}

// ---- Extra bee and spin wheel ----

void CurrencyManager::ExtraBeeFunction() {
    // `value` picks the offer: 1 is the speed boost, 0 is coins. Any other number leaves the panel
    // as it is.
    if (value == 1) {
        SetActive(ExtraBeeSpeedBoosterIcon, true);
        SetActive(ExtraBeePanelCoinIcon, false);
        SetActive(ExtraBeeCoinPanel, true);
    } else if (value == 0) {
        SetActive(ExtraBeeSpeedBoosterIcon, false);
        SetActive(ExtraBeePanelCoinIcon, true);
        // A draw of 0 or 1 offers as many coins as the next earning upgrade costs, a higher draw
        // as many as the next speed upgrade. The reward thus grows with the prices of the current
        // mode.
        ExtraBeevalue = Application::Current()->Rng().Range(0, 3);
        extrabeeamount = ExtraBeevalue <= 1 ? CurrencyData::GetPrice(Record().EarningUpgrade, Mode())
                                            : CurrencyData::GetPrice(Record().SpeedUpgrade, Mode());
        SetText(ExtraBeeAmountText, Short(extrabeeamount));
        SetActive(ExtraBeeCoinPanel, true);
        if (RewardedAdScript::Instance)
            RewardedAdScript::Instance->WatchAdAvailabeButtonFunction(ExtraBeePanelWatchAdsButton);
    }
}

void CurrencyManager::ExtraBeeWatchAdFunction() {
    RequestReward(7);
}

// Hands out the offer that `value` stands for and then flips `value`. ExtraBeeBuyThroughCash ends
// here too, so paying with cash gives the same reward as an ad.
void CurrencyManager::ExtraBeeWatchAdFun() {
    SetActive(TopBarBlocker, false);
    SetActive(ExtraBeeCoinPanel, false);
    // One reward per payment, so the offers alternate between coins and the bee boost.
    if (value != 0) {
        if (processmanager) processmanager->SpinWheelSpeedIncrease();
        value = 0;
        LogReward("vip_bonus_coins");
    } else {
        // Owed from the payment on, so the coins outlive an end of the game.
        StartSequence(
            ExtraBeeTimeDelay(OwedPayouts::Instance().Owe(OwedPayouts::ExtraBee, extrabeeamount, 1)),
            "ExtraBeeTimeDelay");
        value = 1;
        LogReward("vip_bonus_bee");
    }
}

// `owed` is taken by value because the sequence lives on after the call that started it, and a
// reference could dangle during the wait.
Sequence CurrencyManager::ExtraBeeTimeDelay(OwedPayout owed) {
    if (SoundScript::instance) SoundScript::instance->PlaySoundFunction(SoundClipIndex::Collect);
    PlayEffect(0);
    extraBeeCoinsWon.Announce();
    co_await Wait(1.5);
    // The coins are added only if Settle accepts the id, so a payout that was settled in the
    // meantime is not paid a second time.
    if (OwedPayouts::Instance().Settle(owed.id)) AddMoney(owed.amount);
}

// The offer's panel closes either way. When the cash does not suffice the store opens in its
// place, no reward is given and `value` stays, so the same offer is still due.
void CurrencyManager::ExtraBeeBuyThroughCash(std::string_view Amount) {
    if (CurrencyManagerScript::SpendCash(Amount)) {
        // Written here because CheckBtnStatus refreshes the game money and the buttons but not the
        // cash label.
        SetText(ConverteCashText, Record().Cash);
        SetActive(ExtraBeeCoinPanel, false);
        ExtraBeeWatchAdFun();
    } else {
        SetActive(ExtraBeeCoinPanel, false);
        IAPStoreEaringScript::Open(GameMoneyStorePanel);
    }
}

// Switches to the other offer without giving a reward. A number other than 0 and 1 stays as it is.
void CurrencyManager::ExtraBeeValueChange() {
    if (value == 0)
        value = 1;
    else if (value == 1)
        value = 0;
}

void CurrencyManager::SpinWheelFunction() {
    RequestReward(9);
}

void CurrencyManager::SpinWheelWatchAdFunction() {
    SetActive(SpinWheelButton, true);
    SetActive(SpinWheelWatchAdButton, false);
}

// ---- Panel display ----

void CurrencyManager::ShowPriceText() {
    for (const UpgradeEntry& row : UpgradeRows)
        ShowPrice(row);
}

void CurrencyManager::ShowCurrency() {
    SetText(ConverteCashText, Record().Cash);
}

void CurrencyManager::ShowSpeed() {
    const UpgradeEntry& row = RowOf(Upgrade::Speed);
    Preferences prefs = Preferences::Instance();
    const float cap = Requirement().SpeedMaxLevel;
    const bool atCap = row.atCap(*this);
    // At the cap the exact cap is stored, which removes the rounding drift that SpeedBelowCap
    // tolerates. Drawing the row therefore also writes a preference.
    if (atCap) prefs.SetSpeedLevel(cap);
    ShowRow(row, "x" + (atCap ? NumberFormat::Fixed(cap, 0) : NumberFormat::Fixed(prefs.SpeedLevel(), 1)),
            atCap);
}

void CurrencyManager::ShowHiringCount() {
    const UpgradeEntry& row = RowOf(Upgrade::Hiring);
    const int bees = Preferences::Instance().BeeCount();
    // A bee takes two hives, so half the hive count is the most bees shown: 7 bees in an apiary of
    // 20 hives read "7 / 10".
    ShowRow(row, std::to_string(bees) + " / " + std::to_string(HiveCount() / 2), row.atCap(*this));
}

void CurrencyManager::ShowEarnCount() {
    const UpgradeEntry& row = RowOf(Upgrade::Earning);
    ShowRow(row, "lvl " + std::to_string(Preferences::Instance().EarningLevel()), row.atCap(*this));
}

void CurrencyManager::ShowPlant() {
    const UpgradeEntry& row = RowOf(Upgrade::Plant);
    Preferences prefs = Preferences::Instance();
    const bool atCap = row.atCap(*this);
    // Stores the cap itself, so that the label and later sums do not go past MaxPlants.
    if (atCap) prefs.SetPlantLevel(MaxPlants);
    ShowRow(row, std::to_string(prefs.PlantLevel()), atCap);
}

void CurrencyManager::ShowFlower() {
    const UpgradeEntry& row = RowOf(Upgrade::Flower);
    Preferences prefs = Preferences::Instance();
    const bool atCap = row.atCap(*this);
    // At the cap the flower level itself is stored as 54, which the label shows.
    if (atCap) prefs.SetFlowerLevel(MaxFlowerSum);
    // Below the cap the label counts the plants in: 4 flowers on 3 plants read "7".
    ShowRow(row, std::to_string(atCap ? MaxFlowerSum : prefs.FlowerLevel() + prefs.PlantLevel()), atCap);
}

void CurrencyManager::CheckBtnStatus() {
    // Copied first, because GoalRefresh and SetButtonStates both compare prices with this copy.
    // Without it they would judge by the balance before the change.
    Money = Record().currencyValue;
    GoalRefresh();
    SetButtonStates();
}

bool CurrencyManager::RowOpen(Upgrade upgrade) const {
    const UpgradeEntry& row = RowOf(upgrade);
    // An affordable price is not enough, since a row at its cap still has a price in the record.
    return CurrencyData::Covers(Money, PriceOf(row)) && !done_[row.Index()];
}

void CurrencyManager::SetButtonStates() {
    bool plantOrFlowerBuyable = false;
    for (const UpgradeEntry& row : UpgradeRows) {
        const bool open = RowOpen(row.upgrade);
        const Ref<Button>& buy = this->*row.buyButton;
        SetInteractable(buy, open);
        // The main button, the ad button and the shaking image concern only rows with extras, so
        // the others are finished once their buy button is set.
        if (!row.HasExtras()) continue;
        SetInteractable(this->*row.mainButton, open);
        RewardedAdScript::SetWatchAdButton(this->*row.adButton, open);
        SetAdAnimation(this->*row.adButton, open);
        plantOrFlowerBuyable = plantOrFlowerBuyable || (buy ? buy->interactable : open);
    }
    SetActive(PlantShakeImage, plantOrFlowerBuyable);
}

void CurrencyManager::TextUpdate() {
    ShowPriceText();
    ShowCurrency();
    // The prices must be in place before the rows below are drawn: a row at its cap puts MAX over
    // its price, and writing prices afterwards would wipe that out.
    ShowPriceText();
    ShowSpeed();
    ShowHiringCount();
    ShowEarnCount();
    ShowPlant();
    ShowFlower();
    CheckBtnStatus();
}

// ---- Start and reset ----

Sequence CurrencyManager::StartGameTimeDelay() {
    // OnStart has already drawn the panel from the loaded values. The first setup of a mode
    // happens only after this wait, which is why everything is drawn again at the end.
    co_await Wait(2.0);
    const int mode = Mode();
    if (mode < Preferences::Instance().ModeSave()) {
        SetActive(ModeRequirementObj, false);
        SetActive(CashRequiredObj, false);
    } else {
        SetActive(ModeRequirementObj, true);
    }
    SetModeFillBar();

    PreferenceStore& store = Application::Current()->Preferences();
    if (mode == 0 && Preferences::Instance().FirstTimeModeValueSave() == 0) {
        const CurrencyGetExcelDataScript* sheet = CurrencyGetExcelDataScript::Instance;
        // Without the sheet's line the mode stays "not set up", so a later start retries.
        if (const CurrencyVariableScript* prices = sheet ? sheet->Record(1) : nullptr) {
            CurrencyData& record = Record();
            CurrencyData::SetPrice(record.EarningUpgrade, 0, NumberFormat::FloatText(prices->earningupgrade));
            CurrencyData::SetPrice(record.SpeedUpgrade, 0, NumberFormat::FloatText(prices->speedupgrade));
            CurrencyData::SetPrice(record.HiringUpgrade, 0, NumberFormat::FloatText(prices->hiringupgrade));
            CurrencyData::SetPrice(record.PlantPrice, 0, NumberFormat::FloatText(prices->plantbuyprice));
            CurrencyData::SetPrice(record.FlowerPrice, 0, NumberFormat::FloatText(prices->flowerbuyprice));
            SaveLoad::SaveProgress();
            store.SetInt("UnlockMode0", 1);
            store.Save();
            // Marked only after the prices are saved, so a start that is cut off earlier runs the
            // setup again.
            Preferences::Instance().SetFirstTimeModeValueSave(1);
        } else {
            Log::Warning("No starting prices in the price sheet: mode 0 keeps its defaults for now");
        }
    }
    if (Preferences::Instance().FirstTimeModeValueSave() == 0 && mode > 0) {
        // A higher mode starts from where the one below stands: mode 2 takes over mode 1's earning
        // per head and its current prices, not the sheet's starting prices.
        const int below = mode - 1;
        store.SetInt("perHeadEarn" + std::to_string(mode),
                     StoredRanges::GetInt(store, "perHeadEarn" + std::to_string(below), 0));
        store.Save();
        CurrencyData& record = Record();
        for (auto* prices : {&record.SpeedUpgrade, &record.EarningUpgrade, &record.HiringUpgrade,
                             &record.PlantPrice, &record.FlowerPrice})
            CurrencyData::SetPrice(*prices, mode, CurrencyData::GetPrice(*prices, below));
        SaveLoad::SaveProgress();
        Preferences::Instance().SetFirstTimeModeValueSave(1);
    }
    TextUpdate();
}

// Wipes the progress and goes back to the loading scene. The record is dropped and made afresh
// around the deletion of the save, so no old money or price is carried over, and the scene is
// loaded last, when everything it may read has been reset.
void CurrencyManager::Reset() {
    ModeState::FirstCurrentValue = true;
    CurrencyData::Instance.reset();
    SaveLoad::DeleteProgress();
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress();
    Statistics::Wipe();
    Preferences::Instance().Reset();
    GetWorld().LoadScene("CLoadingScene");
}

// ---- Mode goal ----

EachModeDetailClass CurrencyManager::Requirement() const {
    const int mode = Mode();
    // The mode is checked against both ends of the list, and a mode outside it gets a
    // value-initialised entry. The warning is given once per manager, because every refresh of the
    // money comes through here.
    if (mode >= 0 && static_cast<std::size_t>(mode) < ModeRequirement.size()) return ModeRequirement[mode];
    if (!requirementWarned_) {
        Log::Warning("No goal and caps for mode " + std::to_string(mode) + ": using zero caps");
        requirementWarned_ = true;
    }
    return {};
}

ProcessManager* CurrencyManager::Apiary() const {
    BUZZ_ASSERT(processmanager, "the scene gives the upgrade panel its apiary manager");
    return processmanager.Get();
}

// Counts as zero while no apiary exists, so callers that divide by a sum containing it have to
// allow for zero.
int CurrencyManager::HiveCount() {
    return ProcessManager::Instance ? ProcessManager::Instance->HiveCount() : 0;
}

void CurrencyManager::SetModeFillBar() {
    const int bees = Preferences::Instance().BeeCount();
    const int level = Preferences::Instance().ExpLevel();
    const int required = Requirement().NextModeLevelRequired;
    const int span = required + HiveCount();
    // One bar for two goals, hives in use and level. The level is cut off at the goal, so surplus
    // levels cannot stand in for missing bees: with 4 bees, 20 hives, level 12 and a goal of 10 it
    // is (8 + 10) / 30 = 0.6. A span of zero gives an empty bar instead of a division by zero.
    const float fill = span == 0 ? 0.0f : static_cast<float>(2 * bees + std::min(level, required)) / span;
    SetFill(ModelRequiredFillBar, fill);
}

// Shows how far the mode's goal is reached and starts the celebration once it is met. The money
// part of the goal is the current price of hiring a bee; that sum is only compared here, not
// taken.
void CurrencyManager::GoalRefresh() {
    const int mode = Mode();
    const EachModeDetailClass goal = Requirement();
    const int hives = HiveCount();
    const Preferences prefs = Preferences::Instance();
    const int bees = prefs.BeeCount();
    const int level = prefs.ExpLevel();
    const std::string hirePrice = CurrencyData::GetPrice(Record().HiringUpgrade, mode);

    SetModeFillBar();
    SetText(MainBeeCountText, std::to_string(bees) + " / " + std::to_string(hives / 2));
    // The halving drops a remainder, so the two tests differ for an odd count: 3 bees in 7 hives
    // are the full number of bees, yet they fill only 6 hives.
    const bool beesFull = bees == hives / 2;
    const bool hivesFull = 2 * bees == hives;
    const bool levelReached = level >= goal.NextModeLevelRequired;
    // The ticks are only switched on here; nothing in this refresh takes one back.
    if (beesFull) SetActive(BeeTickImage, true);
    if (hivesFull) SetActive(HivesTickImage, true);
    if (levelReached) SetActive(LevelTickImage, true);
    SetText(MainLevelShowText, std::to_string(level) + " / " + std::to_string(goal.NextModeLevelRequired));
    SetText(HivesCountText, std::to_string(2 * bees) + " / " + std::to_string(hives));

    const bool moneyReached = CurrencyData::Covers(Money, hirePrice);
    // The cash line appears only when bees, hives and level are complete, so that money is named
    // as the last thing lacking. Its text is emptied once the money suffices.
    if (beesFull && levelReached && hivesFull) {
        SetActive(CashRequiredObj, true);
        SetText(CashRequiredText,
                moneyReached ? "" : "Cash Req : " + Short(Money) + " / " + Short(hirePrice));
    }

    const int modes =
        ProcessManager::Instance ? static_cast<int>(ProcessManager::Instance->hiveclass.size()) : 0;
    const bool allHives = processmanager && processmanager->AllHivesActiveCheck;
    const int nextUnlocked = StoredRanges::GetInt(Application::Current()->Preferences(),
                                                  "UnlockMode" + std::to_string(mode + 1), 0);
    // The last mode has no successor to celebrate, and a successor that is already unlocked is not
    // celebrated again. CelebrationIdle comes last and keeps a running or finished celebration
    // from being started anew.
    if (mode < modes - 1 && moneyReached && beesFull && levelReached && allHives && nextUnlocked == 0 &&
        CelebrationIdle()) {
        SetActive(MainUICanvas, false);
        StartSequence(NextModeCameraZoomTimeDelay(), "NextModeCameraZoomTimeDelay");
    }
}

// Every delivery refreshes the panel several times; without this the celebration (and its
// effect) would start again with each of them while the player looks at the panel.
bool CurrencyManager::CelebrationIdle() const {
    // The name must be the one GoalRefresh starts the sequence under, or the running celebration
    // would not be noticed. Once the sequence has ended, the open panel takes over as the sign.
    if (IsSequenceRunning("NextModeCameraZoomTimeDelay")) return false;
    return !(NextModePanel && NextModePanel->ActiveSelf());
}

Sequence CurrencyManager::NextModeCameraZoomTimeDelay() {
    co_await Wait(1.0);
    PlayEffect(1);
    if (CameraHandler::Instance) CameraHandler::Instance->CameraAnimationFunction();
    co_await Wait(5.0);
    // Goes through Instance, which OnRemove clears, so that a manager removed during the six
    // seconds of waiting is not called.
    if (Instance) Instance->NextModeFunction();
}

// Shows the figures of the mode just completed, not those of the next one: its hiring price, its
// bees and its level goal. The labels are filled before the panel is activated, so it does not
// open with old text.
void CurrencyManager::NextModeFunction() {
    const int mode = Mode();
    SetText(NextModeAmountRequirementText, Short(CurrencyData::GetPrice(Record().HiringUpgrade, mode)));
    SetText(NextModeBeeRequirementText, std::to_string(Preferences::Instance().BeeCount()));
    SetText(NextModeLevelRequirementText, std::to_string(Requirement().NextModeLevelRequired));
    SetActive(NextModePanel, true);
}

} // namespace buzz
