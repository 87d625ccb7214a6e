// A world with one portrait canvas and helpers to place buttons and panels in it, for
// tests of the interface layout and events.
#pragma once
#include "WorldFixture.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/UiRect.h"

#include <gtest/gtest.h>

#include <string>

namespace buzz::testing {

/// Checks a laid-out rectangle against its corners, to a hundredth of a pixel.
inline void ExpectRect(const ScreenRect& actual, glm::vec2 min, glm::vec2 max, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.min.x, min.x, 0.01f);
    EXPECT_NEAR(actual.min.y, min.y, 0.01f);
    EXPECT_NEAR(actual.max.x, max.x, 0.01f);
    EXPECT_NEAR(actual.max.y, max.y, 0.01f);
}

struct UiWorld : SteppedWorld {
    SceneObject& canvasObject = world.Create("Canvas");
    Canvas& canvas = canvasObject.Add<Canvas>();

    UiWorld() { world.GetInput().screenSize = {1080, 1920}; }

    /// A fixed-size control with its lower-left corner at `corner` (design units from the
    /// canvas's lower-left corner; at 1080 x 1920 one unit is one pixel).
    SceneObject& Control(const std::string& name, glm::vec2 corner, glm::vec2 size,
                         SceneObject* parent = nullptr) {
        SceneObject& object = world.Create(name, parent ? parent : &canvasObject);
        UiRect& rect = object.Add<UiRect>();
        rect.SetPivot(glm::vec2(0.0f));
        rect.Place(glm::vec2(0.0f), corner, size);
        return object;
    }
    SceneObject& Panel(const std::string& name, glm::vec2 corner, glm::vec2 size,
                       SceneObject* parent = nullptr) {
        SceneObject& object = Control(name, corner, size, parent);
        object.Add<Image>();
        return object;
    }
    /// A button with its image; each click appends its name to `clicks`.
    Button& MakeButton(const std::string& name, glm::vec2 corner, glm::vec2 size,
                       SceneObject* parent = nullptr) {
        Button& button = Panel(name, corner, size, parent).Add<Button>();
        button.AddListener([this, name] { clicks += name + ";"; });
        return button;
    }

    /// One frame with the mouse going down (or up) at a point.
    void MouseDown(glm::vec2 point) { MouseFrame(point, true); }
    void MouseUp(glm::vec2 point) { MouseFrame(point, false); }
    void MouseClick(glm::vec2 point) {
        MouseDown(point);
        MouseUp(point);
    }
    /// One frame with the mouse held and moved to a point.
    void MouseMove(glm::vec2 point) {
        world.GetInput().pointerPosition = point;
        Frames(1);
        world.GetInput().EndFrame();
    }
    /// Down at `from`, moved there in `steps` frames, up at `to`.
    void MouseDrag(glm::vec2 from, glm::vec2 to, int steps = 4) {
        MouseDown(from);
        for (int i = 1; i <= steps; ++i)
            MouseMove(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        MouseUp(to);
    }

    std::string clicks;

  private:
    void MouseFrame(glm::vec2 point, bool down) {
        Input& input = world.GetInput();
        input.pointerPosition = point;
        if (down)
            input.PressMouse(0);
        else
            input.ReleaseMouse(0);
        Frames(1);
        input.EndFrame();
    }
};

} // namespace buzz::testing
