/*
 * Makes two loading panels of the same build and shares them out: one to the ProcessManager and
 * the ModeSelectDetail together, the other to the game's own loading script. Both are made hidden,
 * and only the game's is shown again at once.
 */
#include "scenes/LoadingPanelBuilder.h"

#include "apiary/ProcessManager.h"
#include "platform/ArtNames.h"
#include "platform/Image.h"
#include "presentation/GamePlayLoadingPanelScript.h"
#include "progression/ModeSelectDetail.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

// Horizontal filling lets the bar grow along its width as its fill amount changes. Both bars of a
// panel are named "Image", so only the parent tells them apart.
Image& HorizontalBar(SceneObject& parent, const UiPlace& place) {
    Image& bar = *UiKit::Panel(parent, "Image", place, Gold).Get<Image>();
    bar.fillMethod = FillMethod::Horizontal;
    return bar;
}

LoadingPanel BuildLoadingPanel(SceneObject& canvas, std::string name) {
    SceneObject& panel = UiKit::Panel(canvas, std::move(name), Stretch{}, Color(0.98f, 0.85f, 0.4f, 1.0f),
                                      std::string(Picture::Loading));
    UiKit::Label(panel, "Title", Box{.offset = {0.0f, 200.0f}, .size = {900.0f, 120.0f}}, "Buzzwork", 96.0f,
                 Ink);
    SceneObject& background =
        UiKit::Panel(panel, "LoadingBarBG", Box{.anchor = {0.5f, 0.3f}, .size = {800.0f, 60.0f}},
                     Color(0.2f, 0.15f, 0.1f, 1.0f));
    // The 6 unit insets leave a bar of 788 x 48 inside the 800 x 60 background, which shows as a
    // frame around it.
    Image& bar = HorizontalBar(background, Stretch{.insetMin = {6.0f, 6.0f}, .insetMax = {6.0f, 6.0f}});
    Image& directBar =
        HorizontalBar(panel, Box{.anchor = {0.5f, 0.3f}, .offset = {0.0f, -60.0f}, .size = {800.0f, 16.0f}});
    panel.SetActive(false);
    return {panel, bar, directBar};
}

} // namespace

LoadingPanels BuildLoadingPanels(SceneObject& canvas, const GamePlayManagers& m) {
    const LoadingPanel mode = BuildLoadingPanel(canvas, "ModeLoadingPanel");
    // Both managers point at the same panel, so either one hiding it hides it for the other.
    m.process->LoadingPanel = &mode.panel;
    m.modeSelect->LoadingPanel = &mode.panel;
    // The game's panel is open from the scene's first drawn frame, not only once its
    // script starts a frame later.
    const LoadingPanel game = BuildLoadingPanel(canvas, "GameLoadingPanel");
    game.panel.SetActive(true);
    game.bar.SetFillAmount(GamePlayLoadingPanelScript::OpeningFill);
    m.loadingPanel->LoadingPanel = &game.panel;
    m.loadingPanel->FillBar = &game.bar;
    return {mode, game};
}

} // namespace buzz
