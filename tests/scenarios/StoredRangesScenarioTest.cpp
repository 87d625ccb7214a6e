// The stored values' ranges in play: every value the game writes while the bot plays
// into mode 1 reads back without a warning, and a store full of hostile values plays
// (purchases, mode screen, restart) without a crash or an overflow under the sanitizers.
#include "ScenarioFixture.h"

#include "harness/GameBot.h"
#include "money/StoredRanges.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "progression/CurrencyManager.h"

#include <limits>
#include <string>

namespace buzz {

namespace {

const std::string Rows = "UI/MainUI/UpgradePanel/";

/// Every key of the table: shared ones once, per-mode ones for each mode.
std::vector<std::string> EveryKey(int modes) {
    std::vector<std::string> keys;
    for (const StoredRanges::Row& row : StoredRanges::Table()) {
        if (!row.perMode) {
            keys.emplace_back(row.stem);
            continue;
        }
        for (int mode = 0; mode < modes; ++mode)
            keys.push_back(std::string(row.stem) + std::to_string(mode));
    }
    return keys;
}

/// Reads `key` as the game does, by its row's kind.
void Read(PreferenceStore& store, const std::string& key) {
    switch (StoredRanges::Find(key)->kind) {
    case StoredRanges::Kind::Int:
        StoredRanges::GetInt(store, key, 1);
        break;
    case StoredRanges::Kind::Float:
        StoredRanges::GetFloat(store, key, 1.0f);
        break;
    case StoredRanges::Kind::Text:
        StoredRanges::GetText(store, key, "");
        break;
    }
}

int WarningsNaming(const LogCapture& log, std::string_view text) {
    int count = 0;
    for (const LogEntry& entry : log.Entries())
        if (entry.level == LogLevel::Warning && entry.text.find(text) != std::string::npos) ++count;
    return count;
}

} // namespace

TEST_F(ScenarioTest, EveryValueTheBotMakesTheGameStoreIsInRange) {
    LogCapture log;
    Start();
    GameBot bot(*session);
    const GameBot::Result result = bot.Play(1, 6.0);
    ASSERT_TRUE(result.reached) << result.message;
    // A restart and the mode screen read every mode's bees and unlock flag afresh.
    ASSERT_TRUE(session->Restart());
    ASSERT_TRUE(EnterGame());
    session->Advance(8.0);
    Tap("UI/MainUI/ModesButton");
    session->Advance(1.0);
    PreferenceStore& store = session->App().Preferences();
    int stored = 0;
    for (const std::string& key : EveryKey(StoredRanges::ModeCount())) {
        if (!store.HasKey(key)) continue;
        ++stored;
        Read(store, key);
    }
    // Modes 0 and 1 hold all eleven per-mode keys, and the five shared ones are there.
    EXPECT_GE(stored, 2 * 11 + 5);
    EXPECT_EQ(WarningsNaming(log, "Stored value"), 0);
}

struct HostileStore {
    const char* name;
    int whole;
    float speed;
};

class HostileStoreTest : public ScenarioTest, public ::testing::WithParamInterface<HostileStore> {};

TEST_P(HostileStoreTest, PlaysPurchasesTheModeScreenAndARestartInRange) {
    const HostileStore hostile = GetParam();
    LogCapture log;
    Start();
    PreferenceStore& store = session->App().Preferences();
    for (const std::string& key : EveryKey(StoredRanges::ModeCount())) {
        switch (StoredRanges::Find(key)->kind) {
        case StoredRanges::Kind::Int:
            store.SetInt(key, hostile.whole);
            break;
        case StoredRanges::Kind::Float:
            store.SetFloat(key, hostile.speed);
            break;
        case StoredRanges::Kind::Text:
            store.SetString(key, std::string(70'000, '['));
            break;
        }
    }
    store.Save();
    ASSERT_TRUE(session->Restart());
    ASSERT_TRUE(EnterGame());
    const int mode = ProcessManager::CurrentMode;
    EXPECT_GE(mode, 0);
    EXPECT_LT(mode, StoredRanges::ModeCount());
    session->Advance(8.0);
    CurrencyManager::Instance->AddMoney("1000000000000000000000");
    for (const char* row : {"Speed", "Earning", "Hiring", "Plant", "Flower"})
        Tap(Rows + row + "/BuyButton");
    session->Advance(2.0);
    Tap("UI/MainUI/ModesButton");
    session->Advance(1.0);
    ASSERT_TRUE(session->Restart());
    ASSERT_TRUE(EnterGame());
    session->Advance(8.0);
    EXPECT_EQ(ProcessManager::CurrentMode, mode);
    EXPECT_GT(WarningsNaming(log, "Stored value"), 0);
    // What the current mode reads now is what the game wrote back, in range and quiet.
    log.Clear();
    Prefs();
    EXPECT_EQ(WarningsNaming(log, "Stored value"), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, HostileStoreTest,
                         ::testing::Values(HostileStore{"Largest", std::numeric_limits<int>::max(),
                                                        std::numeric_limits<float>::infinity()},
                                           HostileStore{"Smallest", std::numeric_limits<int>::min(),
                                                        -std::numeric_limits<float>::infinity()},
                                           HostileStore{"JustOutside", -2, -0.5f}),
                         [](const ::testing::TestParamInfo<HostileStore>& info) { return info.param.name; });

} // namespace buzz
