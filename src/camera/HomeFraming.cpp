#include "camera/HomeFraming.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace buzz {

namespace {

constexpr float kMinHalfTan = 1e-4f;
constexpr float kMaxHalfTan = 4.0f;
// A few steps settle the perspective's small differences from a straight scale.
constexpr int kSteps = 8;

} // namespace

Camera* HomeFraming::OwnCamera() const {
    return Object().Get<Camera>();
}

void HomeFraming::OnStart() {
    Frame();
}

void HomeFraming::AddAbove(SceneObject* piece) {
    above_.emplace_back(piece);
    roomStamp_ = {};
}

void HomeFraming::AddBelow(SceneObject* piece) {
    below_.emplace_back(piece);
    roomStamp_ = {};
}

void HomeFraming::OnLateFrame() {
    const LayoutStamp stamp = LayoutStamp::Of(GetWorld().GetInput());
    if (stamp.Same(roomStamp_)) return;
    bool held = GetWorld().GetInput().screenSize == framedScreen_ && Room() == framedRoom_;
    if (!held) {
        const int before = framings_;
        Frame();
        // No framing without a camera or anything to show: it is tried again next frame.
        held = framings_ != before;
    }
    if (held) roomStamp_ = stamp;
}

ScreenRect HomeFraming::Room() const {
    const glm::vec2 screen(GetWorld().GetInput().screenSize);
    ScreenRect room{glm::vec2(0.0f), screen};
    // The pieces share their parents: one reader works out each parent's frame once.
    UiRect::Reader layout;
    for (const Ref<SceneObject>& piece : above_)
        if (piece)
            if (const auto rect = layout.RectOf(*piece)) room.max.y = std::min(room.max.y, rect->min.y);
    for (const Ref<SceneObject>& piece : below_)
        if (piece)
            if (const auto rect = layout.RectOf(*piece)) room.min.y = std::max(room.min.y, rect->max.y);
    // An interface that leaves almost nothing: the apiary goes behind it, whole.
    if (room.Size().y < screen.y * 0.2f) return {glm::vec2(0.0f), screen};
    return room;
}

void HomeFraming::Frame() {
    Camera* camera = OwnCamera();
    if (!camera || show.empty()) return;
    Transform& at = camera->GetTransform();
    if (!eyeKept_) {
        eye_ = at.Position();
        eyeKept_ = true;
    }
    framedScreen_ = GetWorld().GetInput().screenSize;
    framedRoom_ = Room();
    const glm::vec2 screen(std::max(framedScreen_.x, 1), std::max(framedScreen_.y, 1));
    const glm::vec2 room = framedRoom_.Size() * (1.0f - 2.0f * std::clamp(margin, 0.0f, 0.4f));
    glm::vec3 centre(0.0f);
    for (const glm::vec3& point : show)
        centre += point / static_cast<float>(show.size());
    const float distance = std::max(glm::dot(centre - eye_, at.Forward()), 1e-3f);

    at.SetPosition(eye_);
    // From the last home, not from wherever a zoom left the view.
    if (Framed()) camera->fieldOfView = homeFieldOfView_;
    float halfTan = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    const auto outline = [&] {
        ScreenRect r{glm::vec2(std::numeric_limits<float>::max()),
                     glm::vec2(std::numeric_limits<float>::lowest())};
        for (const glm::vec3& point : show) {
            const glm::vec2 s(camera->WorldToScreenPoint(point));
            r.min = glm::min(r.min, s);
            r.max = glm::max(r.max, s);
        }
        return r;
    };
    for (int step = 0; step < kSteps; ++step) {
        const glm::vec2 size = glm::max(outline().Size(), glm::vec2(1e-3f));
        const float grow = std::max(size.x / std::max(room.x, 1.0f), size.y / std::max(room.y, 1.0f));
        halfTan = std::clamp(halfTan * grow, kMinHalfTan, kMaxHalfTan);
        camera->fieldOfView = glm::degrees(2.0f * std::atan(halfTan));
        // Then the outline's centre moves to the room's centre, at the new scale.
        const float unitsPerPixel = 2.0f * distance * halfTan / screen.y;
        const glm::vec2 shift = framedRoom_.Center() - outline().Center();
        at.SetPosition(at.Position() - (at.Right() * shift.x + at.Up() * shift.y) * unitsPerPixel);
    }
    homePosition_ = at.Position();
    homeFieldOfView_ = camera->fieldOfView;
    focusDistance_ = distance;
    ++framings_;
}

} // namespace buzz
