// Object paths as the sim and the tests name controls: "UI/MainUI/TopBar/Money", with
// an index for siblings of one name, "UI/ModeSelectScreen/Content/ModeButton[2]"
// (counted from 0). Inactive objects are found too. Roots that share a name read as one:
// "UI/AdScreen" finds the ad screen under the root "UI" that the ad manager keeps across
// scene loads, "UI/MainUI" the game's own interface, whichever root was made first.
#pragma once
#include <string>
#include <string_view>

namespace buzz {

class SceneObject;
class World;

class ObjectPath {
  public:
    /// The object at `path`, or null.
    static SceneObject* Resolve(const World& world, std::string_view path);
    /// The path of `object`, with an index wherever a sibling shares its name.
    static std::string Of(const SceneObject& object);
};

} // namespace buzz
