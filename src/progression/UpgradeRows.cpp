// The upgrade panel's table of rows and the one wiring of a row's handles.
#include "money/CurrencyData.h"
#include "money/Preferences.h"
#include "platform/Assert.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "progression/CurrencyManager.h"

#include <string>

namespace buzz {

// The rows must stand in the order of the Upgrade enum, because RowOf uses its value as the index.
// The entries are pointers to members, not to one panel's handles, so the same table serves
// whichever panel they are applied to. The three nulls in the first three rows go together:
// HasExtras tests just the watch-ad button and answers for the icon button and the bar too.
const std::array<UpgradeEntry, 5> CurrencyManager::UpgradeRows = {{
    {Upgrade::Speed, "Speed", "Speed", &CurrencyData::SpeedUpgrade, &CurrencyManager::Speedtxt,
     &CurrencyManager::SpeedTextShow, &CurrencyManager::speedBtn, &CurrencyManager::SpeedBtnTickImage,
     nullptr, nullptr, nullptr,
     [](const CurrencyManager& panel) {
         // The level is read from the preferences on each call and the limit from the panel, so
         // the answer follows a purchase without being kept anywhere.
         return !SpeedBelowCap(Preferences::Instance().SpeedLevel(), panel.Requirement().SpeedMaxLevel);
     },
     &CurrencyManager::AddSpeed},
    {Upgrade::Earning, "Earning", "Earning", &CurrencyData::EarningUpgrade, &CurrencyManager::Earningtxt,
     &CurrencyManager::EarnTextShow, &CurrencyManager::earnBtn, &CurrencyManager::EarBtnTickImage, nullptr,
     nullptr, nullptr,
     [](const CurrencyManager& panel) {
         return Preferences::Instance().EarningLevel() >= panel.Requirement().EarningMaxLevel;
     },
     &CurrencyManager::AddEarning},
    {Upgrade::Hiring, "Hiring", "Hire Bee", &CurrencyData::HiringUpgrade, &CurrencyManager::Hiringtxt,
     &CurrencyManager::HiringTextShow, &CurrencyManager::hireBtn, &CurrencyManager::HireBtnTickImage, nullptr,
     nullptr, nullptr,
     [](const CurrencyManager&) { return Preferences::Instance().BeeCount() >= HiveCount() / 2; },
     &CurrencyManager::AddHiring},
    {Upgrade::Plant, "Plant", "Plant", &CurrencyData::PlantPrice, &CurrencyManager::Planttxt,
     &CurrencyManager::PlantTextShow, &CurrencyManager::plantBuyBtn, &CurrencyManager::plantTickImage,
     &CurrencyManager::plantMainBtn, &CurrencyManager::plantAdButton, &CurrencyManager::PlantFillBr,
     [](const CurrencyManager&) { return Preferences::Instance().PlantLevel() >= MaxPlants; },
     &CurrencyManager::AddPlant},
    {Upgrade::Flower, "Flower", "Flower", &CurrencyData::FlowerPrice, &CurrencyManager::Flowertxt,
     &CurrencyManager::FlowerTextShow, &CurrencyManager::flowerBuyBtn, &CurrencyManager::flowerTickImage,
     &CurrencyManager::flowerMainBtn, &CurrencyManager::flowerBuyAdBtn, &CurrencyManager::FlowerFillBar,
     [](const CurrencyManager&) {
         // Plants and flowers share this limit, so buying a plant can also bring the flower row to
         // its cap: 3 flowers and 2 plants count as 5.
         const Preferences prefs = Preferences::Instance();
         return prefs.FlowerLevel() + prefs.PlantLevel() >= MaxFlowerSum;
     },
     &CurrencyManager::AddFlower},
}};

// There is no range check, so `upgrade` has to be one of the five enum values.
const UpgradeEntry& CurrencyManager::RowOf(Upgrade upgrade) {
    return UpgradeRows[static_cast<std::size_t>(upgrade)];
}

// Applies the row's member pointers to this panel, so one function wires any row.
void CurrencyManager::WireUpgradeRow(const UpgradeEntry& row, const UpgradeRowHandles& handles) {
    const std::string name(row.name);
    BUZZ_ASSERT(handles.price && handles.level && handles.buy && handles.tick,
                "upgrade row " + name + " needs its price, level, buy button and tick");
    this->*row.priceLabel = handles.price;
    this->*row.levelLabel = handles.level;
    this->*row.buyButton = handles.buy;
    this->*row.tick = handles.tick;
    // Must come before the extra handles are assigned: these rows hold null member pointers, and
    // applying one is undefined behaviour.
    if (!row.HasExtras()) return;
    BUZZ_ASSERT(handles.main && handles.ad && handles.bar,
                "upgrade row " + name + " needs its icon button, watch-ad button and bar");
    this->*row.mainButton = handles.main;
    this->*row.adButton = handles.ad;
    this->*row.bar = handles.bar;
}

} // namespace buzz
