/*
 * Hands the world a function that builds a scene from the renderer's own name lists. The shapes of
 * CartoonArt stand on a grid in the world, with the background shape as the backdrop, and the
 * pictures of PictureArt stand in a row on a canvas. NamedShape makes the world objects and
 * Control the interface ones. Places are worked out from each name's position in its list, so a
 * name added there shows up without a change here.
 */
#include "GalleryScene.h"

#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/ArtNames.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/MaterialProperties.h"
#include "platform/ShapeRenderer.h"
#include "platform/TextLabel.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "platform/WorldTextLabel.h"
#include "render/CartoonArt.h"
#include "render/PictureArt.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace buzz {
namespace {

// One name serves the object, the shape and the material. Each call makes a material of its own,
// so a colour or fill set on one shape leaves the others as they are.
SceneObject& NamedShape(World& w, std::string_view name, glm::vec3 at, glm::vec3 size) {
    SceneObject& object = w.Create(std::string(name));
    object.transform.SetLocalPosition(at);
    auto& shape = object.Add<ShapeRenderer>();
    shape.shape = Shape::Named;
    shape.shapeName = std::string(name);
    shape.size = size;
    shape.SetMaterial(std::make_shared<Material>(std::string(name)));
    return object;
}

// The object comes back with only its rect, so the caller adds the image, label or button it is to
// show.
SceneObject& Control(World& w, SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 at,
                     glm::vec2 size) {
    SceneObject& object = w.Create(std::move(name), &parent);
    object.Add<UiRect>().Place(anchor, at, size);
    return object;
}

} // namespace

void GalleryScene::Register(World& world) {
    world.RegisterScene(std::string(Name), [](World& w) {
        SceneObject& eye = w.Create("Main Camera");
        eye.tag = "MainCamera";
        // A first distance only: the camera is placed again below, once the height of the grid is
        // known.
        eye.transform.SetLocalPosition({0.0f, 0.0f, -12.0f});
        eye.Add<Camera>().fieldOfView = 60.0f;

        // Stands 8 units behind the grid, which lies at z 0. From the nearest camera distance of
        // 12 it is 20 units away, where the view is about 23 units high, so its 160 units reach
        // well past the edges.
        SceneObject& back = NamedShape(w, ShapeName::Background, {0, 0, 8}, {160, 160, 1});
        auto backMaterial = back.Get<ShapeRenderer>()->GetMaterial();
        backMaterial->SetColor(MaterialProperty::Color, {0.56f, 0.83f, 1.0f, 1.0f});
        backMaterial->SetColor(MaterialProperty::GroundColor, {0.44f, 0.75f, 0.29f, 1.0f});
        backMaterial->SetFloat(MaterialProperty::GroundLevel, -0.15f);

        // The first shapes have sizes that show them as the apiary does; scenery and later shapes
        // show in a unit box. The grid grows with the list and the camera steps back to see it all.
        constexpr glm::vec3 knownSizes[] = {
            {0.8f, 0.5f, 1.1f}, {1.1f, 0.7f, 1.5f}, {1.8f, 1.8f, 1}, {1.6f, 2.0f, 1}, {1.0f, 1.6f, 1},
            {0.5f, 0.7f, 1},    {0.5f, 0.7f, 1},    {1.2f, 1.6f, 1}, {4.0f, 0.6f, 1}, {0.6f, 0.6f, 1}};
        constexpr int columns = 5;
        constexpr float columnStep = 3.0f;
        constexpr float rowStep = 2.6f;
        // Counts the background as well if it is listed, though the loop below skips it, so the
        // grid may be measured one cell too large.
        const int shapes = static_cast<int>(CartoonArt::Names().size());
        // Rounds up: 11 shapes in 5 columns take (11 + 4) / 5 = 3 rows.
        const int rows = (shapes + columns - 1) / columns;
        // Three rows are 7.8 units high, which with the margin of 2 needs a distance of about 8.5,
        // so the camera stays at 12. Six rows are 15.6 units high and move it back to about 15.2.
        const float gridHeight = rowStep * static_cast<float>(rows);
        // A 60 degree field of view sees 2 tan(30) = 1.155 units of height per unit of distance.
        eye.transform.SetLocalPosition({0.0f, 0.0f, -std::max(12.0f, (gridHeight + 2.0f) / 1.155f)});
        int i = 0;
        for (std::string_view name : CartoonArt::Names()) {
            // Skipped before i is counted up, so it leaves no hole in the grid and does not shift
            // the known sizes against the shapes.
            if (name == ShapeName::Background) continue;
            // Centres the five columns on x 0, at -6, -3, 0, 3 and 6.
            const float x = columnStep * (static_cast<float>(i % columns) - 0.5f * (columns - 1));
            // Rows run downwards from the top, each centred in its step: three rows lie at 2.6, 0
            // and -2.6.
            const float y = 0.5f * gridHeight - rowStep * (static_cast<float>(i / columns) + 0.5f);
            const glm::vec3 size =
                i < static_cast<int>(std::size(knownSizes)) ? knownSizes[i] : glm::vec3(1.0f);
            SceneObject& object = NamedShape(w, name, {x, y, 0}, size);
            if (name == ShapeName::Hive || name == ShapeName::Jar)
                object.Get<ShapeRenderer>()->GetMaterial()->SetFloat(MaterialProperty::FillAmount, 0.6f);
            // The target is taken from the object's own place, so both turn the same way, mostly
            // sideways and a little up, whichever cell they are in.
            if (name == ShapeName::Bee || name == ShapeName::Queen)
                object.transform.LookAt(object.transform.LocalPosition() + glm::vec3(1, 0.3f, 0));
            // An object of its own rather than a child, so the turn given to a bee does not turn
            // its name. At 1.15 below the centre it stays within the cell's half height of 1.3.
            SceneObject& label = w.Create(std::string(name) + " name");
            label.transform.SetLocalPosition({x, y - 1.15f, 0});
            auto& text = label.Add<WorldTextLabel>();
            text.text = std::string(name);
            text.size = 0.4f;
            text.color = {0.25f, 0.16f, 0.08f, 1.0f};
            ++i;
        }

        SceneObject& canvasObject = w.Create("Canvas");
        canvasObject.Add<Canvas>();
        SceneObject& bar = Control(w, canvasObject, "TopBar", {0.5f, 1.0f}, {0, -70}, {1040, 120});
        bar.Add<Image>().color = {1.0f, 0.97f, 0.88f, 0.95f};
        Control(w, bar, "Coin", {0, 0.5f}, {70, 0}, {80, 80}).Add<Image>().picture =
            std::string(Picture::Coin);
        auto& money = Control(w, bar, "Money", {0, 0.5f}, {260, 0}, {280, 80}).Add<TextLabel>();
        money.text = "12.5K";
        money.fontSize = 60;
        money.color = {0.35f, 0.2f, 0.05f, 1};
        Control(w, bar, "Cash", {0.5f, 0.5f}, {90, 0}, {80, 80}).Add<Image>().picture =
            std::string(Picture::Cash);
        auto& cash = Control(w, bar, "CashText", {0.5f, 0.5f}, {230, 0}, {180, 80}).Add<TextLabel>();
        cash.text = "250";
        cash.fontSize = 60;
        cash.color = {0.35f, 0.2f, 0.05f, 1};
        SceneObject& track = Control(w, canvasObject, "Level", {0.5f, 1.0f}, {0, -175}, {700, 44});
        track.Add<Image>().color = {0.3f, 0.2f, 0.1f, 0.35f};
        SceneObject& fill = w.Create("Fill", &track);
        // Covers the whole track less a margin of 4 on each side, so the fill amount below is a
        // share of the track's inner width.
        fill.Add<UiRect>().Stretch({0, 0}, {1, 1}, {4, 4}, {-4, -4});
        auto& fillImage = fill.Add<Image>();
        fillImage.color = {1.0f, 0.75f, 0.15f, 1};
        fillImage.fillMethod = FillMethod::Horizontal;
        fillImage.SetFillAmount(0.6f);

        int k = 0;
        for (std::string_view picture : PictureArt::Names()) {
            // Steps of 80 from the left put the first picture at -480 and the seventh at 0; at 70
            // wide they stay 10 apart.
            const float x = -480.0f + 80.0f * static_cast<float>(k++);
            Control(w, canvasObject, std::string(picture), {0.5f, 0.0f}, {x + 0.0f, 420}, {70, 70})
                .Add<Image>()
                .picture = std::string(picture);
        }
        const auto makeButton = [&](std::string name, float x, std::string caption,
                                    bool interactable) -> SceneObject& {
            SceneObject& object =
                Control(w, canvasObject, std::move(name), {0.5f, 0.0f}, {x, 230}, {440, 180});
            object.Add<Image>().color = {0.36f, 0.74f, 0.3f, 1};
            object.Add<Button>().interactable = interactable;
            auto& label = Control(w, object, "Label", {0.5f, 0.5f}, {0, 0}, {400, 160}).Add<TextLabel>();
            label.text = std::move(caption);
            label.fontSize = 56;
            return object;
        };
        // The two buttons differ in interactable, to show both looks. At 440 wide and centred on
        // -240 and 240 they leave a gap of 40.
        makeButton("Buy", -240, "BUY\n1.2K", true).Add<Animator>().SetBool(AnimatorFlag::Play, true);
        makeButton("Locked", 240, "MAX", false);
    });
}

} // namespace buzz
