// The full apiary of Snowy Pines plays without touching the heap: a quiet frame (bees
// flying, no drop made or landing, no label changing) allocates nothing, its draw list's
// build included, and a frame in which a drop lands and pays allocates at most a handful.
// Counted by this program's own operator new, frame by frame, at the sim's fixed step.
#include "AllocationCount.h"

#include "apiary/HiveMechanism.h"
#include "apiary/ProcessManager.h"
#include "harness/GameSession.h"
#include "money/CurrencyData.h"
#include "money/Preferences.h"
#include "platform/TextLabel.h"
#include "platform/TextResources.h"
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace buzz {
namespace {

constexpr std::size_t DeliveryFrameAllocations = 10;
// Each drop that lands shows its earning as a text object of its own; a frame that makes
// more (a bee dropping new honey as another drop lands) is no delivery frame alone.
constexpr std::uint64_t MostEarningTexts = 2;
// Half a minute at least, so that the timers that write every few seconds (the offline
// clock's moment, the time played) run inside the counted frames.
constexpr long LeastFrames = 30 * 120;

void Collect(SceneObject& object, std::vector<TextLabel*>& labels, std::vector<HiveMechanism*>& hives) {
    for (TextLabel* label : object.GetAll<TextLabel>())
        labels.push_back(label);
    // Every mode's apiary is built; only the one played is active.
    auto* hive = object.Get<HiveMechanism>();
    if (hive && object.ActiveInHierarchy()) hives.push_back(hive);
    for (Transform* child : object.transform.Children())
        Collect(child->Object(), labels, hives);
}

class FrameAllocationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        auto content = GameContent::Load(DirectoryTextResources(BUZZ_CONTENT_DIR), error);
        ASSERT_TRUE(content) << error;
        mode = static_cast<int>(content->LargestMode());
        ASSERT_EQ(content->modes[static_cast<std::size_t>(mode)].name, "Snowy Pines");
        // Twelve bees on 24 hives, the busiest apiary this test counts, whatever the shipped
        // Snowy Pines holds.
        content->modes[static_cast<std::size_t>(mode)].hiveCount = 24;
        SessionSettings settings;
        settings.app.memoryStorage = true;
        settings.install = [shared = std::make_shared<const GameContent>(std::move(*content))](
                               Application& app) { return GameScenes::Install(app, shared); };
        session = std::make_unique<GameSession>(std::move(settings));
        ASSERT_TRUE(session->Started());
        ProcessManager::CurrentMode = mode;
        Preferences prefs = Preferences::Instance();
        prefs.SetModeSave(mode);
        prefs.SetFirstTimeGameStart(1);
        prefs.SetPlantLevel(18);
        prefs.SetFlowerLevel(36);
        prefs.SetBeeCount(12);
        prefs.SetTotalBeeCount(12);
        prefs.SetFirstTimeModeValueSave(1);
        prefs.SetPerHeadEarn(2000);
        // Past the loading panel and the bees' spawning, until every hive of the mode is built.
        session->Advance(15.0);
        ASSERT_TRUE(session->AdvanceUntil(
            [this] {
                Scan();
                for (HiveMechanism* hive : hives)
                    if (!hive->isCreated) return false;
                return !hives.empty();
            },
            120.0));
        // A minute more: the scheduler's and the sequences' kept memory reaches the most the
        // apiary ever has at once.
        session->Advance(60.0);
    }

    void Scan() {
        labels.clear();
        hives.clear();
        for (SceneObject* root : session->GetWorld().Roots())
            Collect(*root, labels, hives);
    }

    World& GetWorld() { return session->GetWorld(); }

    enum class FrameKind { Quiet, Delivery, Other };
    struct Counted {
        FrameKind kind;
        std::uint64_t allocations;
    };
    /// Runs `frame` once, counting its allocations, and tells what kind of frame it played.
    Counted Play(const std::function<void()>& frame) {
        Scan(); // labels of removed objects are gone, new ones join
        texts.clear();
        for (const TextLabel* label : labels)
            texts.push_back(label->text);
        money = CurrencyData::Instance->currencyValue;
        const std::size_t objects = GetWorld().ObjectCount();
        const std::uint64_t made = GetWorld().ObjectsMade();

        const std::uint64_t before = testing::AllocationCount();
        frame();
        const std::uint64_t allocations = testing::AllocationCount() - before;

        const bool paid = money != CurrencyData::Instance->currencyValue;
        bool labelChanged = false;
        for (std::size_t i = 0; i < labels.size(); ++i)
            labelChanged = labelChanged || labels[i]->text != texts[i];
        if (paid && GetWorld().ObjectsMade() - made <= MostEarningTexts)
            return {FrameKind::Delivery, allocations};
        if (!paid && !labelChanged && objects == GetWorld().ObjectCount() && made == GetWorld().ObjectsMade())
            return {FrameKind::Quiet, allocations};
        return {FrameKind::Other, allocations};
    }

    int mode = 0;
    std::unique_ptr<GameSession> session;
    std::vector<TextLabel*> labels;
    std::vector<HiveMechanism*> hives;
    std::vector<std::string> texts;
    std::string money;
};

TEST_F(FrameAllocationTest, QuietFramesAllocateNothingAndADeliveryAllocatesAHandful) {
    EXPECT_EQ(GetWorld().FindAllWithTag("Bee").size(), 12u);
    EXPECT_EQ(hives.size(), 24u);
    EXPECT_EQ(Preferences::Instance().PlantLevel(), 18);
    // Every flower bought: the game stores the level at the cap as 54.
    EXPECT_EQ(Preferences::Instance().FlowerLevel(), 54);

    int quiet = 0, deliveries = 0;
    for (long frame = 0; frame < 60 * 120 && (quiet < 600 || deliveries < 3 || frame < LeastFrames);
         ++frame) {
        const Counted counted = Play([this] { session->StepFrames(1); });
        if (counted.kind == FrameKind::Delivery) {
            ++deliveries;
            EXPECT_LE(counted.allocations, DeliveryFrameAllocations) << "a delivery in frame " << frame;
        } else if (counted.kind == FrameKind::Quiet) {
            ++quiet;
            ASSERT_EQ(counted.allocations, 0u)
                << "quiet frame " << frame << " of the counted ones, " << quiet;
        }
    }
    EXPECT_GE(quiet, 600);
    EXPECT_GE(deliveries, 3);
}

// As the desktop and the page play a frame: the world's update, then its draw list, built
// into the one list kept from frame to frame (no graphics device needed). A frame in which
// something comes into view or leaves it (the extra bee's visit with its booster's bar) is
// no quiet frame for the drawing.
TEST_F(FrameAllocationTest, QuietFramesWithTheirDrawListAllocateNothing) {
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(BUZZ_FONT_FILE));
    SceneDrawer drawer(atlas);
    DrawList list;
    const auto frame = [&] {
        session->StepFrames(1);
        drawer.Build(GetWorld(), list);
    };
    // Warming up: the drawer's kept lists and the list's memory reach a frame's size.
    for (int i = 0; i < 120; ++i)
        frame();
    ASSERT_GT(list.items.size(), 100u);

    // The objects drawn, as a set: bees passing one another change the order, not what is drawn.
    std::vector<const SceneObject*> drawnBefore, drawn;
    const auto drawnNow = [&](std::vector<const SceneObject*>& sources) {
        sources.clear();
        for (const DrawItem& item : list.items)
            sources.push_back(item.source);
        std::sort(sources.begin(), sources.end());
    };
    int quiet = 0;
    for (long frameNumber = 0; frameNumber < 60 * 120 && (quiet < 600 || frameNumber < LeastFrames);
         ++frameNumber) {
        drawnNow(drawnBefore);
        const Counted counted = Play(frame);
        drawnNow(drawn);
        if (counted.kind != FrameKind::Quiet || drawn != drawnBefore) continue;
        ++quiet;
        ASSERT_EQ(counted.allocations, 0u)
            << "quiet frame " << frameNumber << " of the counted ones, " << quiet;
    }
    EXPECT_GE(quiet, 600);
}

} // namespace
} // namespace buzz
