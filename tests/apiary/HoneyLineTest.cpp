// The jar and its conveyor: deliveries credit and raise the level, the thirteenth fills
// the jar and starts a jar change; other volumes are ignored.
#include "ApiaryFixture.h"

#include "apiary/HoneyDropMover.h"

#include "platform/WorldTextLabel.h"

namespace buzz::testing {
namespace {

// Drives the jar and belt without bees. SetUp brings the apiary to rest, and Deliver then sends
// one drop at a time, so a test can count deliveries exactly.
class HoneyLineTest : public ApiaryTest {
  protected:
    void SetUp() override {
        // With no bees, the drops in the world are the test's own, and money and level change by
        // known amounts.
        Prefs().SetBeeCount(0);
        Build();
        // Deliver starts its drops at this hive object, so it has to be shown first.
        hiveObjects[7]->SetActive(true);
        Frames(2);
    }
    /// A drop placed at a hive, stepped until the jar took it.
    void Deliver() {
        SceneObject& drop = world.Copy(manager->DropObject, hiveObjects[7]->transform.Position(),
                                       glm::quat(1, 0, 0, 0), hiveObjects[7]);
        // The jar hides a drop it takes, which is the sign of arrival. A failed ASSERT here leaves
        // Deliver alone, and the calling test carries on.
        ASSERT_TRUE(StepUntil([&] { return !drop.ActiveSelf(); }, 1.0));
    }
};

TEST_F(HoneyLineTest, ThirteenthDeliveryFillsTheJarAndStartsAJarChange) {
    EXPECT_EQ(belt->TempHoneyJar1.Get(), belt->HoneyJar1.Get());
    EXPECT_EQ(belt->HoneyJar1->transform.Position(), belt->position2->transform.Position());
    for (int d = 1; d <= 12; ++d)
        Deliver();
    // The value falls as the jar fills, by 0.4 a delivery from 3.0: 3.0 - 12 * 0.4 = -1.8.
    EXPECT_FLOAT_EQ(jar->HoneyJarFillValue, -1.8f);
    EXPECT_FLOAT_EQ(honeyMaterial->GetFloat("_FillAmount"), jar->HoneyJarFillValue);
    EXPECT_FALSE(jar->FillJarObj->ActiveSelf());

    Deliver();
    // The thirteenth delivery does not leave -2.2 behind: the value goes straight back to 3.0 for
    // the next jar.
    EXPECT_EQ(jar->HoneyJarFillValue, 3.0f);
    EXPECT_EQ(honeyMaterial->GetFloat("_FillAmount"), 3.0f);
    // While check is false a delivery leaves the level alone. It is true again once the new jar
    // stands in place.
    EXPECT_FALSE(jar->check);
    EXPECT_TRUE(jar->FillJarObj->ActiveSelf());
    EXPECT_TRUE(belt->BlockHoney->ActiveSelf());

    // Within the 2 s after a full jar a delivery earns but leaves the level.
    Deliver();
    EXPECT_EQ(jar->HoneyJarFillValue, 3.0f);
    // Fourteen deliveries have paid, the one during the jar change included: 300 + 7000 = 7300.
    EXPECT_EQ(Money(), std::to_string(300 + 14 * 500));

    // The change hands the filling place to the second jar, which starts from Position1 and
    // travels to position2, where the first jar stood.
    ASSERT_TRUE(StepUntil([&] { return belt->TempHoneyJar1 == belt->HoneyJar2; }, 2.0));
    EXPECT_EQ(belt->HoneyJar2->transform.Position(), belt->Position1->transform.Position());
    Frames(10);
    // fracJourney is a fixed distance per frame, not a share of the way left, so ten frames cover
    // ten times it.
    EXPECT_NEAR(glm::distance(belt->HoneyJar2->transform.Position(), belt->Position1->transform.Position()),
                10 * belt->fracJourney, 1e-3f);
    EXPECT_TRUE(belt->BlockHoney->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return !belt->BlockHoney->ActiveSelf(); }, 2.0));
    EXPECT_EQ(belt->HoneyJar2->transform.Position(), belt->position2->transform.Position());
    EXPECT_TRUE(jar->check);
    Deliver();
    // One step of 0.4 below 3.0 shows that the new jar began at the full starting value.
    EXPECT_FLOAT_EQ(jar->HoneyJarFillValue, 2.6f);
}

// A drop heads for the jar it was made for while that jar is shown, and for the first jar
// shown when it is hidden or when the drop was made for none.
TEST_F(HoneyLineTest, ADropHeadsForTheJarItWasMadeForWhileThatJarIsShown) {
    const glm::vec3 hive = hiveObjects[7]->transform.Position();
    SceneObject& otherObject = world.Create("OtherJar");
    // Mirrors the jar through the hive, so both jars are equally far away on opposite sides. With
    // the hive at x = 4 and the jar at x = 1, the other jar stands at x = 7. A drop flying to one
    // jar therefore moves away from the other.
    otherObject.transform.SetPosition(2.0f * hive - jar->GetTransform().Position());
    FillJarScript& other = otherObject.Add<FillJarScript>();
    struct Case {
        const char* what;
        FillJarScript* madeFor;
        bool otherShown;
        const FillJarScript* headsFor;
    };
    for (const Case& c : {Case{"made for the other jar", &other, true, &other},
                          Case{"made for the other jar, hidden", &other, false, jar},
                          Case{"made for none", nullptr, true, jar}}) {
        SCOPED_TRACE(c.what);
        otherObject.SetActive(c.otherShown);
        SceneObject& drop = world.Copy(manager->DropObject, hive, glm::quat(1, 0, 0, 0));
        // Set before the drop's first step, so that it already applies when the drop starts to
        // move.
        drop.Get<HoneyDropMover>()->jar = c.madeFor;
        const float before = glm::distance(hive, c.headsFor->GetTransform().Position());
        Frames(3);
        EXPECT_LT(glm::distance(drop.transform.Position(), c.headsFor->GetTransform().Position()), before);
        // Taken out before the next case, so it cannot go on to a jar while another drop is
        // measured.
        world.Remove(drop);
        Frames(1);
    }
}

TEST_F(HoneyLineTest, DeliveryCreditsTheEarningTimesTheMultiplierAndShowsAPopUp) {
    manager->PerHeadEarnMultiply = 3;
    Deliver();
    // 300 + 500 * 3 = 1800. The experience below rises by one, since the multiplier does not apply
    // to it.
    EXPECT_EQ(Money(), "1800");
    EXPECT_EQ(Prefs().ExpPoint(), 1);
    ASSERT_EQ(manager->parentConvas->transform.ChildCount(), 1u);
    SceneObject& popUp = manager->parentConvas->transform.Child(0)->Object();
    const float startHeight = popUp.transform.Position().y;
    Seconds(2.0);
    EXPECT_NEAR(popUp.transform.Position().y - startHeight, 5.8f, 0.3f);
    Seconds(0.6);
    // The pop-up rises for at least 2 s and is gone from its parent by 2.6 s.
    EXPECT_EQ(manager->parentConvas->transform.ChildCount(), 0u);
}

// The pop-up shows the delivery's earning (per-bee earning times the multiplier) in the
// short money form; earnings above 1000 get five leading spaces.
TEST_F(HoneyLineTest, EarningPopUpTextIsTheShortMoneyFormPaddedAboveOneThousand) {
    // Replaces the pop-up with a bare one whose child carries the label, so the text can be read
    // back.
    manager->CoinTextPrefab = [](SceneObject& popUp) {
        popUp.name = "CoinText";
        popUp.GetWorld().Create("Label", &popUp).Add<WorldTextLabel>();
    };
    struct Case {
        int perHeadEarn, multiplier;
        const char* text;
    };
    // The padding goes by the product: 334 * 3 = 1002 is padded, while 500 * 2 = 1000 is not. The
    // unit is chosen before rounding to two decimals, so 999999 reads 1000K and not 1M.
    const Case cases[] = {
        {500, 1, "500"},      {999, 1, "999"},           {1000, 1, "1K"},           {500, 2, "1K"},
        {1001, 1, "     1K"}, {334, 3, "     1K"},       {1500, 1, "     1.5K"},    {1234, 1, "     1.23K"},
        {1000, 2, "     2K"}, {999999, 1, "     1000K"}, {2500000, 1, "     2.5M"}, {250000, 4, "     1M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.perHeadEarn) + " x " + std::to_string(c.multiplier));
        Prefs().SetPerHeadEarn(c.perHeadEarn);
        manager->PerHeadEarnMultiply = c.multiplier;
        // No time passes between cases, so earlier pop-ups stay in place and the new one is the
        // child at this index.
        const size_t before = manager->parentConvas->transform.ChildCount();
        jar->DropEarningText();
        ASSERT_EQ(manager->parentConvas->transform.ChildCount(), before + 1);
        SceneObject& popUp = manager->parentConvas->transform.Child(before)->Object();
        auto* label = popUp.GetInChildren<WorldTextLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, c.text);
    }
}

TEST_F(HoneyLineTest, OtherVolumesInTheJarAreIgnored) {
    SceneObject& stone = world.Create("Stone");
    stone.tag = "Untagged";
    stone.Add<Volume>();
    world.FlushCreated();
    Frames(2);
    // A drop that is taken gets hidden, pays and lowers the level. The stone must show none of
    // these three effects.
    EXPECT_TRUE(stone.ActiveSelf());
    EXPECT_EQ(Money(), "300");
    EXPECT_EQ(jar->HoneyJarFillValue, 3.0f);
}

TEST_F(HoneyLineTest, HiveHoneyRisesDuringTheRestSinksAndIsHiddenOneSecondAfterTheRest) {
    auto* hive = hivePoints[0]->Get<HiveMechanism>();
    hiveObjects[0]->SetActive(true);
    hive->isCreated = true;
    hive->isFilled = true;
    // The argument is the length of the rest, 1 s here. The fill mark is cleared within the call,
    // before the honey has begun to rise.
    hive->FillHoney(1.0f);
    EXPECT_FALSE(hive->isFilled);
    EXPECT_TRUE(hive->Honey->ActiveSelf());
    EXPECT_EQ(hive->Honey->transform.LocalScale().y, 0.0f);
    Seconds(0.9);
    EXPECT_GT(hive->Honey->transform.LocalScale().y, 0.7f);
    // Now 1.8 s in: the honey has nearly sunk but is still shown. It is hidden at 2 s, the rest
    // plus one second, which the 0.3 s below steps over.
    Seconds(0.9);
    EXPECT_TRUE(hive->Honey->ActiveSelf());
    EXPECT_LT(hive->Honey->transform.LocalScale().y, 0.1f);
    Seconds(0.3);
    EXPECT_FALSE(hive->Honey->ActiveSelf());

    // An unbuilt hive shows its honey flat and keeps its fill mark.
    auto* unbuilt = hivePoints[1]->Get<HiveMechanism>();
    hiveObjects[1]->SetActive(true);
    unbuilt->isFilled = true;
    unbuilt->FillHoney(1.0f);
    // Well beyond the 2 s after which a built hive would have hidden its honey.
    Seconds(4.0);
    EXPECT_TRUE(unbuilt->Honey->ActiveSelf());
    EXPECT_EQ(unbuilt->Honey->transform.LocalScale().y, 0.0f);
    EXPECT_TRUE(unbuilt->isFilled);
}

} // namespace
} // namespace buzz::testing
