/*
 * Answers the page's questions about the running game as JSON text. The exported C functions at
 * the end call the static methods, which find the game through Application::Current() and read its
 * world without changing it. The finished string goes to js_answer, which copies it into
 * Module.buzzAnswer. The exports return nothing, so a caller reads that property after its call
 * and before the next question overwrites it.
 */
#include "WebInspector.h"

#include "harness/GameState.h"
#include "harness/ObjectPath.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/TapTarget.h"
#include "platform/TextLabel.h"
#include "platform/UiRect.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

namespace buzz {

namespace {

// clang-format off
EM_JS(void, js_answer, (const char* text), {
    Module.buzzAnswer = UTF8ToString(text);
});
// clang-format on

} // namespace

std::string WebInspector::State() {
    Application* app = Application::Current();
    if (!app) return "null";
    World& world = app->GetWorld();
    return GameState::Collect(world, world.Time()).dump();
}

std::string WebInspector::Control(std::string_view path) {
    Application* app = Application::Current();
    if (!app) return "null";
    World& world = app->GetWorld();
    SceneObject* object = ObjectPath::Resolve(world, path);
    if (!object) return "null";
    nlohmann::ordered_json answer;
    answer["path"] = std::string(path);
    answer["active"] = object->ActiveInHierarchy();
    const Button* button = object->Get<Button>();
    // An object without a Button gives false, just like a disabled one. The text and rect keys, by
    // contrast, are left out when there is nothing to put in them.
    answer["interactable"] = button && button->interactable;
    if (const TextLabel* label = object->Get<TextLabel>()) answer["text"] = label->text;
    std::optional<ScreenRect> rect = UiRect::RectOf(*object);
    // A world object that takes taps: where the camera shows it now.
    if (const TapTarget* target = object->Get<TapTarget>(); !rect && target) rect = target->ScreenRectangle();
    if (rect) answer["rect"] = {rect->min.x, rect->min.y, rect->max.x, rect->max.y};
    answer["screen"] = {world.GetInput().screenSize.x, world.GetInput().screenSize.y};
    return answer.dump();
}

} // namespace buzz

extern "C" {

EMSCRIPTEN_KEEPALIVE void buzz_inspect_state() {
    buzz::js_answer(buzz::WebInspector::State().c_str());
}

// A null path is turned into an empty one first, because a string_view cannot be built from a null
// pointer.
EMSCRIPTEN_KEEPALIVE void buzz_inspect_control(const char* path) {
    buzz::js_answer(buzz::WebInspector::Control(path ? path : "").c_str());
}
}
