/*
 * Builds the window for a finished apiary and connects it to the CurrencyManager, which receives
 * the window and its three value labels. The values start empty. The button asks for the
 * interstitial and then calls the ProcessManager's step to the next apiary.
 */
#include "scenes/NextModeBuilder.h"

#include "apiary/ProcessManager.h"
#include "platform/TextLabel.h"
#include "progression/CurrencyManager.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"
#include "services/JustInterstitialAd.h"

namespace buzz {

using namespace InterfaceStyle;

NextMode BuildNextMode(SceneObject& canvas, const GamePlayManagers& m) {
    SceneObject& next = Modal(canvas, "NextModePanel", "Apiary Complete!");
    CurrencyManager& currency = *m.currency;
    // What the finished apiary achieved: a caption on the left, the game's value on the right.
    struct Achievement {
        const char* name;
        const char* caption;
        float y;
        // A reference to the CurrencyManager's own field, so assigning through it in the loop
        // below fills that field, not a copy.
        Ref<TextLabel>& value;
        Color color;
    };
    // A new row needs an entry here and a label field in the CurrencyManager. Rows are 100 units
    // apart and 80 high. Captions span x -340 to 0 and values 0 to 340, so they meet at the
    // centre.
    const Achievement achievements[] = {
        {"Bees", "Bees", 250.0f, currency.NextModeBeeRequirementText, Colors::White},
        {"Level", "Level", 150.0f, currency.NextModeLevelRequirementText, Colors::White},
        {"Amount", "Money", 50.0f, currency.NextModeAmountRequirementText, Gold},
    };
    for (const Achievement& a : achievements)
        UiKit::Label(next, std::string(a.name) + "Caption",
                     Box{.offset = {-170.0f, a.y}, .size = {340.0f, 80.0f}}, a.caption, 44.0f);
    for (const Achievement& a : achievements)
        a.value = &UiKit::Label(next, a.name, Box{.offset = {170.0f, a.y}, .size = {340.0f, 80.0f}}, "",
                                48.0f, a.color);
    SceneObject& button =
        Action(next, "NextButton", Box{.offset = {0.0f, -200.0f}, .size = {500.0f, 140.0f}}, "NEXT", BuyColor,
               [interstitial =
                    Call(Ref<JustInterstitialAd>(m.interstitial), &JustInterstitialAd::ShowInterstitialAd),
                move = Call(Ref<ProcessManager>(m.process), &ProcessManager::NextButtonFunction)] {
                   interstitial();
                   move();
               })
            .Object();
    currency.NextModePanel = &next;
    return {next, button};
}

} // namespace buzz
