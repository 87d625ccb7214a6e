/*
 * Answers what can be drawn by passing each question to the class that does that drawing, so
 * whoever checks a scene and the renderer go by the same tables.
 */
#include "render/DrawnArts.h"

#include "render/CartoonArt.h"
#include "render/InterfaceDrawer.h"
#include "render/PictureArt.h"
#include "render/SceneDrawer.h"
#include "render/ShapeArt.h"

namespace buzz {

bool DrawnArts::KnowsShape(std::string_view shapeName) {
    return CartoonArt::Knows(shapeName);
}

const std::vector<std::string_view>& DrawnArts::ShapeProperties(std::string_view shapeName) {
    // The art's table is empty for an unknown name, so the name is tested first and a shape
    // without art of its own reports the plain shape's properties.
    return CartoonArt::Knows(shapeName) ? CartoonArt::PropertiesOf(shapeName) : ShapeArt::Properties();
}

bool DrawnArts::KnowsPicture(std::string_view picture) {
    return PictureArt::Knows(picture);
}

const std::vector<std::string_view>& DrawnArts::InterfaceFlags() {
    return InterfaceDrawer::Flags();
}

const std::vector<std::string_view>& DrawnArts::WorldFlags() {
    return SceneDrawer::Flags();
}

const std::vector<std::string_view>& DrawnArts::Effects() {
    return SceneDrawer::Effects();
}

const std::vector<std::string_view>& DrawnArts::ImageProperties() {
    return InterfaceDrawer::ImageProperties();
}

} // namespace buzz
