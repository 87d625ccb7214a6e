// The prize wheel: seeded spins land on each slot as often as its weight says, every spin
// comes to rest with the slot it pays under the pointer, and a spin under way refuses another.
#include "WorldFixture.h"

#include "platform/PrizeWheel.h"
#include "platform/Random.h"
#include "platform/TextResources.h"
#include "scenes/OfferContent.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <numeric>

namespace buzz::testing {

namespace {

// Takes the weights from the game's own content, so the landing test follows any change to them.
std::vector<PrizeWheel::Prize> ShippedPrizes() {
    std::vector<PrizeWheel::Prize> prizes;
    for (const OfferContent::WheelSlot& slot :
         OfferContent::Load(DirectoryTextResources(BUZZ_CONTENT_DIR)).wheel.slots)
        prizes.push_back({slot.name, static_cast<float>(slot.weight)});
    return prizes;
}

// The wheel points to this object's random source and the listener captures this, so a Spinner
// must stay where it was built. The fixed seed makes each run draw the same slots.
struct Spinner {
    SteppedWorld stepped;
    Random random{11};
    SceneObject& disc = stepped.world.Create("Disc");
    PrizeWheel& wheel = stepped.world.Create("Wheel").Add<PrizeWheel>();
    std::vector<int> landings;

    explicit Spinner(std::vector<PrizeWheel::Prize> prizes) {
        wheel.prizes = std::move(prizes);
        wheel.disc = &disc;
        wheel.random = &random;
        wheel.spinSeconds = 0.05f; // the easing is the same at any length
        wheel.AddLandedListener([this](int slot) { landings.push_back(slot); });
        stepped.Frames(1);
    }
};

} // namespace

// Checks each spin in full and the shares only at the end. With weights 1, 0, 3, 2 and 2 the total
// is 8, so slot c should take 0.375 of the spins.
TEST(PrizeWheelTest, SeededSpinsLandByTheWeightsAndRestOnTheSlotPaid) {
    struct Case {
        const char* name;
        std::vector<PrizeWheel::Prize> prizes;
    };
    const Case cases[] = {
        {"the shipped wheel", ShippedPrizes()},
        {"a slot that cannot win between others", {{"a", 1}, {"b", 0}, {"c", 3}, {"d", 2}, {"e", 2}}},
    };
    constexpr int Spins = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.prizes.empty());
        Spinner spinner(c.prizes);
        std::vector<int> counts(c.prizes.size(), 0);
        for (int i = 0; i < Spins; ++i) {
            ASSERT_TRUE(spinner.wheel.Spin());
            // A spin of 0.05 s lasts three frames at 60 a second; the fourth leaves room for
            // rounding in the summed time.
            spinner.stepped.Frames(4);
            ASSERT_FALSE(spinner.wheel.Spinning());
            ASSERT_EQ(spinner.landings.size(), static_cast<size_t>(i + 1)) << "one landing per spin";
            const int slot = spinner.landings.back();
            ASSERT_EQ(spinner.wheel.SlotUnderPointer(), slot) << "spin " << i;
            // The disc drawn shows the same angle the wheel rests at.
            const float drawn = glm::roll(spinner.disc.transform.LocalRotation());
            // The wheel's angle may include whole turns, while roll gives one within a half turn
            // either way. Comparing cosine and sine ignores full turns, and both are needed
            // because the cosine alone cannot tell an angle from its negative.
            ASSERT_NEAR(std::cos(drawn), std::cos(spinner.wheel.Angle()), 1e-4f);
            ASSERT_NEAR(std::sin(drawn), std::sin(spinner.wheel.Angle()), 1e-4f);
            ++counts[static_cast<size_t>(slot)];
        }
        const float total =
            std::accumulate(c.prizes.begin(), c.prizes.end(), 0.0f,
                            [](float sum, const PrizeWheel::Prize& p) { return sum + p.weight; });
        // With 2000 spins a share of 0.375 has a standard deviation of about 0.011, so 0.03 leaves
        // nearly three of them.
        for (size_t slot = 0; slot < c.prizes.size(); ++slot)
            EXPECT_NEAR(counts[slot] / static_cast<double>(Spins), c.prizes[slot].weight / total, 0.03)
                << "slot " << slot;
    }
}

TEST(PrizeWheelTest, ASpinTurnsSeveralTimesAndRefusesAnotherUntilItRests) {
    Spinner spinner({{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}});
    spinner.wheel.spinSeconds = 3.0f;
    spinner.wheel.turns = 4;
    ASSERT_TRUE(spinner.wheel.Spin());
    const float start = spinner.wheel.Angle();
    spinner.stepped.Seconds(0.5);
    EXPECT_TRUE(spinner.wheel.Spinning());
    // The refused call must leave the running spin alone, which the single landing at the end
    // confirms.
    EXPECT_FALSE(spinner.wheel.Spin());
    const float early = std::abs(spinner.wheel.Angle() - start);
    spinner.stepped.Seconds(2.0);
    const float late = std::abs(spinner.wheel.Angle() - start);
    // Eases out: most of the way is done in the first half second's share and more.
    EXPECT_GT(early, late * 0.4f);
    // Nearly all of the four turns, in radians, are done half a second before the end.
    EXPECT_GT(late, 3.9f * 6.28f);
    EXPECT_TRUE(spinner.landings.empty());
    // Brings the time to 3.1 s, just past the 3 s spin, so the landing has to come now.
    spinner.stepped.Seconds(0.6);
    EXPECT_FALSE(spinner.wheel.Spinning());
    ASSERT_EQ(spinner.landings.size(), 1u);
    EXPECT_EQ(spinner.wheel.LastSlot(), spinner.landings.front());
}

// The weights add up to 4, so slot a owns draws from 0 up to 0.25, c from there up to 0.75 and d
// the rest. A draw on a border belongs to the next slot with any weight, which skips b at 0.25,
// and a draw of exactly 1 still gives the last slot instead of running off the end.
TEST(PrizeWheelTest, TheDrawPicksTheSlotWhoseShareItFallsIn) {
    const std::vector<PrizeWheel::Prize> prizes{{"a", 1}, {"b", 0}, {"c", 2}, {"d", 1}};
    const std::pair<float, int> cases[] = {{0.0f, 0},  {0.249f, 0}, {0.25f, 2},
                                           {0.74f, 2}, {0.75f, 3},  {1.0f, 3}};
    for (const auto& [draw, slot] : cases)
        EXPECT_EQ(PrizeWheel::PickSlot(prizes, draw), slot) << draw;
}

} // namespace buzz::testing
