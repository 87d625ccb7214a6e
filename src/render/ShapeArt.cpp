/*
 * Draws plain solids as flat screen shapes, in the material's colour or white. Spheres and
 * capsules become ellipses and capsules fitted to their projected half axes; boxes, cylinders and
 * hexagons go through Prism, which shades the faces turned to the viewer. Those faces need no
 * sorting, because the visible faces of a convex solid don't cover one another. Quads are painted
 * directly.
 */
#include "render/ShapeArt.h"

#include "platform/MaterialProperties.h"
#include "platform/SceneObject.h"
#include "render/Painter.h"
#include "render/PointList.h"
#include "render/WorldProjector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace buzz {
namespace {

// Kept at unit length so that its dot product with a unit normal is the cosine Lit needs.
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.35f, 0.85f, -0.4f));

glm::vec2 ScreenOf(const WorldProjector& projector, const glm::mat4& toWorld, const glm::vec3& local) {
    return projector.Project(glm::vec3(toWorld * glm::vec4(local, 1.0f))).position;
}

void Round(const ShapeRenderer& shape, const glm::mat4& toWorld, const Color& color,
           const WorldProjector& projector, Painter& painter) {
    const glm::vec3 half = shape.size * 0.5f;
    const glm::vec2 c = ScreenOf(projector, toWorld, glm::vec3(0.0f));
    // Screen vectors from the centre to the tip of each half axis. The two longest approximate the
    // outline: lengths 10, 30 and 20 leave 30 and 20.
    std::array<glm::vec2, 3> axes = {ScreenOf(projector, toWorld, {half.x, 0, 0}) - c,
                                     ScreenOf(projector, toWorld, {0, half.y, 0}) - c,
                                     ScreenOf(projector, toWorld, {0, 0, half.z}) - c};
    std::sort(axes.begin(), axes.end(), [](auto& a, auto& b) { return glm::length(a) > glm::length(b); });
    glm::vec2 a = axes[0], b = axes[1];
    if (shape.shape == Shape::Capsule) {
        // The height includes the round ends, so the capsule's end points stop a radius short:
        // with 50 along and a radius of 20, reach is 30. If the height is no more than the radius,
        // reach is zero and a disc remains, which also avoids dividing by zero.
        const glm::vec2 along = ScreenOf(projector, toWorld, {0, half.y, 0}) - c;
        const float radius = std::max(glm::length(ScreenOf(projector, toWorld, {half.x, 0, 0}) - c),
                                      glm::length(ScreenOf(projector, toWorld, {0, 0, half.z}) - c));
        const float len = glm::length(along);
        const glm::vec2 reach = len > radius ? along * ((len - radius) / len) : glm::vec2(0.0f);
        painter.Capsule(c - reach, c + reach, radius, color);
        painter.Capsule(c - reach * 0.8f + glm::vec2(-radius * 0.3f, radius * 0.3f),
                        c + reach * 0.8f + glm::vec2(-radius * 0.3f, radius * 0.3f), radius * 0.25f,
                        Color(1, 1, 1, 0.3f));
        return;
    }
    // Axes that project onto one line would give an ellipse without area. b is then turned square
    // to a at its own length: a (30, 0) and b (20, 0) make b (0, 20).
    if (std::abs(a.x * b.y - a.y * b.x) < 1e-3f)
        b = glm::vec2(-a.y, a.x) * (glm::length(b) / std::max(glm::length(a), 1e-4f));
    // A normal pointing straight down gets no light, so this is the colour at 0.7. The smaller,
    // full-colour ellipse drawn over it leaves a darker rim.
    painter.Ellipse(c, a, b, ShapeArt::Lit(color, glm::vec3(0, -1, 0)));
    painter.Ellipse(c + (a + b) * 0.06f, a * 0.9f, b * 0.9f, color);
    const float r = std::min(glm::length(a), glm::length(b));
    painter.Circle(c + glm::vec2(-0.35f, 0.4f) * r, r * 0.22f, Color(1, 1, 1, 0.45f));
}

} // namespace

Color ShapeArt::Lit(const Color& color, const glm::vec3& normal) {
    // Brightness runs from 0.7 facing away to 1.0 facing the light; a cosine of 0.5 gives 0.85.
    // The normal may have any length but zero, and alpha is left alone.
    const float light = 0.7f + 0.3f * std::max(0.0f, glm::dot(glm::normalize(normal), kLight));
    return {glm::vec3(color) * light, color.w};
}

void ShapeArt::Prism(int sides, const glm::vec3& half, const glm::mat4& toWorld, const Color& color,
                     const WorldProjector& projector, Painter& painter) {
    // Four corners start at 45 degrees and are pushed out by the square root of 2, so they land on
    // the box's corners: cos 45° * half.x * 1.414 is half.x. Other prisms start on the x axis.
    const float start = sides == 4 ? std::numbers::pi_v<float> * 0.25f : 0.0f;
    const float stretch = sides == 4 ? std::numbers::sqrt2_v<float> : 1.0f;
    // The most sides a prism is drawn with (a cylinder's).
    constexpr int MostSides = 24;
    sides = std::clamp(sides, 3, MostSides);
    std::array<glm::vec3, MostSides> top, bottom;
    for (int k = 0; k < sides; ++k) {
        const float a =
            start + 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(sides);
        const glm::vec3 local(std::cos(a) * half.x * stretch, 0.0f, std::sin(a) * half.z * stretch);
        top[k] = glm::vec3(toWorld * glm::vec4(local + glm::vec3(0, half.y, 0), 1.0f));
        bottom[k] = glm::vec3(toWorld * glm::vec4(local - glm::vec3(0, half.y, 0), 1.0f));
    }
    const glm::vec3 centre(toWorld * glm::vec4(0, 0, 0, 1));
    auto face = [&](std::span<const glm::vec3> corners) {
        glm::vec3 mid(0.0f);
        for (const auto& p : corners)
            mid += p;
        mid /= static_cast<float>(corners.size());
        glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        // The normal is flipped to point away from the solid's centre, so the corners' winding
        // doesn't matter, even under a mirroring transform.
        if (glm::dot(normal, mid - centre) < 0.0f) normal = -normal;
        // A face without area, as when a size is zero, has to be dropped here, before Lit
        // normalises its normal.
        if (glm::length(normal) < 1e-9f || !projector.Faces(mid, normal)) return;
        PointList screen;
        for (const auto& p : corners)
            screen.push_back(projector.Project(p).position);
        painter.Polygon(screen, Lit(color, normal));
    };
    for (int k = 0; k < sides; ++k) {
        // Wraps round so that the last side joins back to corner 0.
        const int n = (k + 1) % sides;
        const glm::vec3 side[] = {bottom[k], bottom[n], top[n], top[k]};
        face(side);
    }
    // The caps pass just the first `sides` entries, since the arrays are sized for the largest
    // prism.
    face({top.data(), static_cast<std::size_t>(sides)});
    face({bottom.data(), static_cast<std::size_t>(sides)});
}

const std::vector<std::string_view>& ShapeArt::Properties() {
    static const std::vector<std::string_view> properties = {MaterialProperty::Color};
    return properties;
}

void ShapeArt::Draw(const ShapeRenderer& shape, const WorldProjector& projector, Painter& painter) {
    const Material* material = shape.MainMaterial();
    const Color color = material ? material->GetColor() : Colors::White;
    const glm::mat4 toWorld = shape.GetTransform().LocalToWorld();
    const glm::vec3 half = shape.size * 0.5f;
    switch (shape.shape) {
    case Shape::Sphere:
    case Shape::Capsule:
        return Round(shape, toWorld, color, projector, painter);
    case Shape::Cylinder:
        return Prism(24, half, toWorld, color, projector, painter);
    case Shape::HexagonPrism:
        return Prism(6, half, toWorld, color, projector, painter);
    case Shape::Quad:
        // A quad gets neither shading nor a facing test, so it shows in its plain colour from both
        // sides.
        return painter.Polygon({ScreenOf(projector, toWorld, {-half.x, -half.y, 0}),
                                ScreenOf(projector, toWorld, {half.x, -half.y, 0}),
                                ScreenOf(projector, toWorld, {half.x, half.y, 0}),
                                ScreenOf(projector, toWorld, {-half.x, half.y, 0})},
                               color);
    case Shape::Box:
    // A named shape that reaches this point is drawn as a box of its size.
    case Shape::Named:
        return Prism(4, half, toWorld, color, projector, painter);
    }
}

} // namespace buzz
