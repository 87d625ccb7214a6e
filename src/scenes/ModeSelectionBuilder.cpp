#include "scenes/ModeSelectionBuilder.h"

#include "platform/Animator.h"
#include "platform/ArtNames.h"
#include "platform/Image.h"
#include "platform/StackLayout.h"
#include "platform/TextLabel.h"
#include "platform/UiRect.h"
#include "presentation/LockedModeAnswers.h"
#include "presentation/ModeNameLabel.h"
#include "presentation/ModePlacePicture.h"
#include "progression/ModeDetail.h"
#include "progression/ModeSelectDetail.h"
#include "scenes/AnswerBubble.h"
#include "scenes/GameContent.h"
#include "scenes/InterfacePieces.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

// One mode button, 820 x ModeRowHeight: its card background (the selection screen sets
// the locked or open picture) carries a honeycomb cell with the number on the left; the
// name, bees and their bar in the middle; the finished picture on the right.
constexpr float ModeRowHeight = 150.0f;
constexpr float ModeRowGap = 26.0f;

// Pictures that take no taps, so the whole card is the button.
Image& QuietImage(SceneObject& root, std::string name, const Box& place, Color color) {
    SceneObject& object = UiKit::Panel(root, std::move(name), place, color);
    Image& image = *object.Get<Image>();
    image.raycastTarget = false;
    return image;
}

void BuildModeButton(SceneObject& root, const std::vector<std::string>& names,
                     const std::vector<std::string>& places) {
    root.name = "ModeButton";
    root.Add<UiRect>().SetSizeDelta({0.0f, ModeRowHeight});
    Image& background = root.Add<Image>();
    background.color = Colors::White;
    // The locked card is already greyed; fading it as well would let the window show through.
    root.Add<Button>().disabledTint = Color(0.9f, 0.9f, 0.9f, 1.0f);
    ModeDetail& detail = root.Add<ModeDetail>();
    detail.BGImage = &background;
    constexpr float emblem = ModeRowHeight * 0.55f; // the card's cell sits this far in
    detail.ModeNumberText = &UiKit::Label(
        root, "Number", Box{.anchor = {0.0f, 0.5f}, .offset = {emblem, 4.0f}, .size = {100.0f, 90.0f}}, "",
        56.0f, Ink);
    TextLabel& name =
        UiKit::Label(root, "Name", Box{.offset = {0.0f, 38.0f}, .size = {440.0f, 56.0f}}, "", 44.0f, Ink);
    ModeNameLabel& naming = root.Add<ModeNameLabel>();
    naming.names = names;
    naming.label = &name;
    detail.WorkerText = &UiKit::Label(root, "Workers", Box{.offset = {0.0f, -8.0f}, .size = {440.0f, 40.0f}},
                                      "", MinText, Ink);
    detail.FillBar =
        &UiKit::Bar(root, "FillBar", Box{.offset = {0.0f, -46.0f}, .size = {440.0f, 20.0f}}, Gold);
    // The place's little view on the right; a finished place wears its honeycomb on the corner.
    ModePlacePicture& place = root.Add<ModePlacePicture>();
    place.pictures = places;
    place.image = &QuietImage(
        root, "Place", Box{.anchor = {1.0f, 0.5f}, .offset = {-emblem, 0.0f}, .size = {120.0f, 110.0f}},
        Colors::White);
    detail.ShapeFillBar =
        &QuietImage(root, "ShapeFillBar",
                    Box{.anchor = {1.0f, 0.5f}, .offset = {-emblem + 52.0f, 40.0f}, .size = {56.0f, 56.0f}},
                    Colors::White);
    detail.SelectedImage =
        &QuietImage(
             root, "Selected",
             Box{.anchor = {0.0f, 0.5f}, .offset = {12.0f, 4.0f}, .size = {12.0f, ModeRowHeight * 0.7f}},
             Gold)
             .Object();
    // A locked card shakes and says what unlocks it, where an open one shows its bees.
    root.Add<Animator>();
    AnswerBubble(root, Box{.offset = {0.0f, -28.0f}, .size = {600.0f, 64.0f}});
}

} // namespace

ModeSelection BuildModeSelection(SceneObject& screen, const GameContent& content,
                                 ModeSelectDetail& selector) {
    // Five rows of 150 with gaps of 26 fill its 854 units, clear of the closing cross and
    // 20 units above the window's bottom edge.
    SceneObject& list =
        UiKit::Group(screen, "Content", Box{.offset = {0.0f, -103.0f}, .size = {820.0f, 854.0f}});
    StackLayout& stack = list.Add<StackLayout>();
    stack.rowHeight = ModeRowHeight;
    stack.spacing = ModeRowGap;
    SceneObject& close = CloseButton(screen, SetShown(&screen, false));
    std::vector<std::string> names, places;
    // A finished mode shows a full honeycomb.
    for (const GameContent::Mode& mode : content.modes) {
        selector.modeSelect.push_back(ModeSelect{mode.name, std::string(Picture::Honeycomb)});
        names.push_back(mode.name);
        places.push_back(mode.picture);
    }
    selector.ModeObject = [names = std::move(names), places = std::move(places)](SceneObject& root) {
        BuildModeButton(root, names, places);
    };
    selector.ButtonStep = {0.0f, -(ModeRowHeight + ModeRowGap)};
    selector.canvasPosition = &list;
    LockedModeAnswers& answers = screen.Add<LockedModeAnswers>();
    answers.selector = &selector;
    for (const GameContent::Mode& mode : content.modes)
        answers.names.push_back(mode.name);
    selector.buttonsMade.Add([answers = Ref<LockedModeAnswers>(&answers)] {
        if (answers) answers->WatchButtons();
    });
    // The cards get their listeners as they are made, so they click from then on.
    selector.buttonsMade.Add([made = Ref<ModeSelectDetail>(&selector)] {
        if (!made) return;
        for (const Ref<SceneObject>& card : made->Btn)
            if (Button* button = card ? card->Get<Button>() : nullptr) AddClickSound(*button);
    });
    selector.LockedSprite = Picture::ModeLocked;
    selector.UnlockSprite = Picture::ModeUnlocked;
    return {list, close};
}

} // namespace buzz
