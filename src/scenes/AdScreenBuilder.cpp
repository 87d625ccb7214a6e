/*
 * Creates a root object "UI" with an ad manager filled from the settings and, when no manager
 * existed before, a canvas with the ad screen on the same object. The screen starts hidden; its
 * script receives the screen, the countdown and both buttons, and works them from then on.
 */
#include "scenes/AdScreenBuilder.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/UiKit.h"
#include "platform/World.h"
#include "scenes/InterfacePlace.h"
#include "scenes/InterfaceStyle.h"
#include "services/AdScreenScript.h"
#include "services/AdServiceManager.h"

namespace buzz {

namespace {

void FillSettings(AdServiceManager& manager, const AdSettings& settings) {
    manager.adServiceKey = settings.sdkKey;
    manager.moreFun = settings.moreGamesUrl;
    manager.interstitialUnitID = settings.interstitialUnitId;
    manager.rewardedUnitID = settings.rewardedUnitId;
    manager.storeHost = settings.storeHost;
    manager.applicationId = settings.applicationId;
}

constexpr Color HouseAdColor{0.98f, 0.78f, 0.22f, 1.0f};

// The house ad: the game's name and a line about it, the countdown, and the close and skip
// buttons in the top corner, one at a time.
void BuildScreen(SceneObject& canvas, AdScreenScript& script) {
    using namespace InterfaceStyle;
    SceneObject& screen = UiKit::Panel(canvas, "AdScreen", Stretch{}, HouseAdColor);
    UiKit::Label(screen, "Title", Box{.offset = {0.0f, 300.0f}, .size = {900.0f, 200.0f}}, "Buzzwork", 140.0f,
                 Ink);
    UiKit::Label(screen, "Tagline", Box{.offset = {0.0f, 80.0f}, .size = {900.0f, 160.0f}},
                 "Grow the busiest bee farm!", 60.0f, Ink);
    TextLabel& countdown = UiKit::Label(
        screen, "Countdown", Box{.offset = {0.0f, -200.0f}, .size = {900.0f, 120.0f}}, "", 72.0f, Ink);
    const Box corner{
        .anchor = {1.0f, 1.0f}, .offset = {-130.0f, -130.0f}, .size = {MinTouch + 48.0f, MinTouch}};
    Button& close = UiKit::MakeButton(screen, "CloseButton", corner, "X", CloseColor);
    Button& skip = UiKit::MakeButton(screen, "SkipButton", corner, "Skip", PanelColor);
    // The listeners outlive this function, so they capture a Ref by value instead of the
    // parameter. Both buttons call the same function: here they differ in text and colour alone.
    const Ref<AdScreenScript> handle(script);
    close.AddListener([handle] { handle->CloseFunction(); });
    skip.AddListener([handle] { handle->CloseFunction(); });
    screen.SetActive(false);
    script.screen = &screen;
    script.countdown = &countdown;
    script.closeButton = &close.Object();
    script.skipButton = &skip.Object();
}

} // namespace

void AdScreenBuilder::Build(World& world, const AdSettings& settings) {
    // Asked before the manager is added, because the new one may register itself as the instance;
    // asked afterwards, the first build could pass for a later one.
    const bool first = AdServiceManager::Instance() == nullptr;
    SceneObject& root = world.Create("UI");
    // A later manager is filled as well, before the early return, so it holds valid settings
    // however briefly it lives.
    FillSettings(root.Add<AdServiceManager>(), settings);
    if (!first) return;
    root.Add<Canvas>().SetSortOrder(SortOrder);
    BuildScreen(root, root.Add<AdScreenScript>());
}

} // namespace buzz
