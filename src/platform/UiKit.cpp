/*
 * Builds interface objects in one call each. The builders go through Group, which creates the
 * object under its parent and lays out its rectangle from a UiPlace; Panel adds an image to that
 * and Label a text, while Bar, MakeButton and LoadingScreen combine these. Nothing is kept here:
 * the returned reference is the caller's way to change the object later.
 */
#include "platform/UiKit.h"

#include "platform/ArtNames.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace buzz {

UiPlace UiPlace::At(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    UiPlace place;
    place.anchorMin = place.anchorMax = anchor;
    place.offset = offset;
    place.size = size;
    return place;
}

UiPlace UiPlace::Fill(glm::vec2 min, glm::vec2 max, glm::vec2 insetMin, glm::vec2 insetMax) {
    UiPlace place;
    place.anchorMin = min;
    place.anchorMax = max;
    place.stretch = true;
    place.insetMin = insetMin;
    place.insetMax = insetMax;
    return place;
}

UiRect& UiKit::RectOf(SceneObject& object) {
    UiRect* rect = object.Get<UiRect>();
    return rect ? *rect : object.Add<UiRect>();
}

SceneObject& UiKit::Group(SceneObject& parent, std::string name, const UiPlace& place) {
    SceneObject& object = parent.GetWorld().Create(std::move(name), &parent);
    UiRect& rect = object.Add<UiRect>();
    // Insets count inwards on both sides, so the one at the max corner changes sign: 4 and 4 reach
    // Stretch as 4 and -4.
    if (place.stretch)
        rect.Stretch(place.anchorMin, place.anchorMax, place.insetMin, -place.insetMax);
    else
        rect.Place(place.anchorMin, place.offset, place.size);
    return object;
}

SceneObject& UiKit::Panel(SceneObject& parent, std::string name, const UiPlace& place, Color color,
                          std::string picture) {
    SceneObject& object = Group(parent, std::move(name), place);
    Image& image = object.Add<Image>();
    image.color = color;
    image.picture = std::move(picture);
    return object;
}

TextLabel& UiKit::Label(SceneObject& parent, std::string name, const UiPlace& place, std::string text,
                        float fontSize, Color color) {
    SceneObject& object = Group(parent, std::move(name), place);
    TextLabel& label = object.Add<TextLabel>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

// Returns the image of the fill, not of the back, so the caller can go on setting its amount.
Image& UiKit::Bar(SceneObject& parent, std::string name, const UiPlace& place, Color color, float fill) {
    SceneObject& back = Panel(parent, std::move(name), place, Color(0.1f, 0.1f, 0.1f, 0.6f));
    // With both pictures out of the hit test, a tap on the bar goes to whatever lies below it.
    back.Get<Image>()->raycastTarget = false;
    // A child of the back, so drawn over it; the insets leave 4 units of the back showing as a
    // border.
    SceneObject& fillObject =
        Panel(back, "Fill", UiPlace::Fill(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(4.0f), glm::vec2(4.0f)),
              color);
    Image& image = *fillObject.Get<Image>();
    image.raycastTarget = false;
    image.fillMethod = FillMethod::Horizontal;
    image.SetFillAmount(fill);
    return image;
}

// The caption is a child of the button, so a tap on it climbs to the button in
// UiEvents::HandlerOf.
Button& UiKit::MakeButton(SceneObject& parent, std::string name, const UiPlace& place, std::string caption,
                          Color color) {
    SceneObject& object = Panel(parent, std::move(name), place, color);
    Button& button = object.Add<Button>();
    Label(object, "Label", UiPlace::Fill(), std::move(caption), 40.0f);
    return button;
}

// The canvas is created without a parent, and the panel is what comes back, so a caller reaches
// the canvas as the panel's parent.
SceneObject& UiKit::LoadingScreen(World& world, std::string title, float titleY, float fontSize) {
    SceneObject& canvas = world.Create("UI");
    canvas.Add<Canvas>().SetFitInside(true);
    SceneObject& panel = Panel(canvas, "LoadingPanel", UiPlace::Fill(), Color(0.98f, 0.85f, 0.4f, 1.0f),
                               std::string(Picture::Loading));
    Label(panel, "Title", UiPlace::At({0.5f, 0.5f}, {0.0f, titleY}, {900.0f, 120.0f}), std::move(title),
          fontSize, Color(0.25f, 0.15f, 0.05f, 1.0f));
    return panel;
}

} // namespace buzz
