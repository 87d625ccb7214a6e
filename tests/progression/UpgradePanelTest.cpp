#include "PanelFixture.h"

namespace buzz::testing {
namespace {

TEST_F(PanelTest, ButtonsFollowTheMoney) {
    Start();
    // Prices: earning 1500, speed 1000, hiring 2000, plant 3000, flower 800.
    struct Row {
        const char* money;
        bool speed, earn, hire, plant, flower;
    };
    for (const Row row :
         {Row{"799", false, false, false, false, false}, Row{"800", false, false, false, false, true},
          Row{"1000", true, false, false, false, true}, Row{"2999", true, true, true, false, true},
          Row{"3000", true, true, true, true, true}}) {
        SCOPED_TRACE(row.money);
        SetMoney(row.money);
        EXPECT_EQ(manager->speedBtn->interactable, row.speed);
        EXPECT_EQ(manager->earnBtn->interactable, row.earn);
        EXPECT_EQ(manager->hireBtn->interactable, row.hire);
        for (auto* b : {&manager->plantMainBtn, &manager->plantBuyBtn})
            EXPECT_EQ((*b)->interactable, row.plant);
        for (auto* b : {&manager->flowerMainBtn, &manager->flowerBuyBtn})
            EXPECT_EQ((*b)->interactable, row.flower);
        // No ad is ready here, so the watch-ad buttons stay off whatever the money (the
        // scenario tests show them following the money once an ad is ready).
        EXPECT_FALSE(manager->plantAdButton->interactable);
        EXPECT_FALSE(manager->flowerBuyAdBtn->interactable);
        EXPECT_EQ(manager->PlantShakeImage->ActiveSelf(), row.plant || row.flower);
        Animator* plantAd = manager->plantAdButton->Object().Get<Animator>();
        EXPECT_EQ(plantAd->GetBool("Play"), row.plant);
        EXPECT_EQ(plantAd->GetBool("Stop"), !row.plant);
    }
}

TEST_F(PanelTest, StartShowsTheStoredState) {
    StoreInt("beeCount", 4);
    store.SetFloat("speedLevel0", 1.5f);
    Build();
    EXPECT_EQ(manager->SpeedTextShow->text, "x1.5");
    EXPECT_EQ(manager->HiringTextShow->text, "4 / 10");
    EXPECT_EQ(manager->FlowerTextShow->text, "2");
    EXPECT_EQ(manager->PlantTextShow->text, "2");
    EXPECT_EQ(manager->EarnTextShow->text, "lvl 1");
    EXPECT_FLOAT_EQ(manager->FlowerFillBar->FillAmount(), 2.0f / 54.0f);
    EXPECT_FLOAT_EQ(manager->PlantFillBr->FillAmount(), 2.0f / 18.0f);
    // Defaults until the start sequence sets the sheet's prices.
    EXPECT_EQ(manager->Speedtxt->text, "100");
}

TEST_F(PanelTest, StoredLevelsAtTheirCapsAreDoneFromTheFirstFrame) {
    StoreInt("beeCount", 10);
    StoreInt("plantLevel", 20);
    Build();
    EXPECT_TRUE(manager->HireDone());
    EXPECT_EQ(manager->Hiringtxt->text, "MAX");
    EXPECT_TRUE(manager->PlantDone());
    EXPECT_EQ(Prefs().PlantLevel(), 18); // set back to the cap
    EXPECT_FALSE(manager->SpeedDone());
}

} // namespace
} // namespace buzz::testing
