#include "scenes/SaveNoticeBuilder.h"

#include "platform/Canvas.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/UiKit.h"
#include "platform/World.h"
#include "presentation/SaveNoticeScript.h"

namespace buzz {

void SaveNoticeBuilder::Build(World& world) {
    SceneObject& canvas = world.Create("SaveNotice");
    Canvas& layout = canvas.Add<Canvas>();
    layout.SetSortOrder(SortOrder);
    // Laid out like the game's interface, so the band keeps to the screen on any shape.
    layout.SetFitInside(true);
    // A band under the top bar and the goal, so the money stays in view; the rest of the
    // screen still takes taps.
    SceneObject& panel =
        UiKit::Panel(canvas, "Panel", UiPlace::At({0.5f, 1.0f}, {0.0f, -580.0f}, {1040.0f, 110.0f}),
                     Color(0.6f, 0.08f, 0.05f, 0.95f));
    TextLabel& text = UiKit::Label(
        panel, "Text", UiPlace::Fill({0.0f, 0.0f}, {1.0f, 1.0f}, {30.0f, 10.0f}, {30.0f, 10.0f}), "", 40.0f);
    panel.SetActive(false);
    SaveNoticeScript& script = canvas.Add<SaveNoticeScript>();
    script.panel = &panel;
    script.label = &text;
}

} // namespace buzz
