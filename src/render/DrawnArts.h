// What the renderer gives a look to, read from the very tables it draws by: the named
// world shapes and the material properties each reads, the interface pictures, the
// animator flags of the interface and of the world, the world effects, and the properties of an interface
// image's material. A scene naming anything else asks for a look nothing draws.
#pragma once
#include <string_view>
#include <vector>

namespace buzz {

class DrawnArts {
  public:
    static bool KnowsShape(std::string_view shapeName);
    /// The properties a shape's material is read for: its art's, or the main colour alone
    /// for a shape without a name.
    static const std::vector<std::string_view>& ShapeProperties(std::string_view shapeName);
    /// Whether `picture` (in any case) is a picture the interface draws.
    static bool KnowsPicture(std::string_view picture);
    static const std::vector<std::string_view>& InterfaceFlags();
    static const std::vector<std::string_view>& WorldFlags();
    static const std::vector<std::string_view>& Effects();
    static const std::vector<std::string_view>& ImageProperties();
};

} // namespace buzz
