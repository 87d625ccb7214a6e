/*
 * Builds the apiary scene from the content tables and hands its parts to the managers that run the
 * game. The camera comes first: the room the interface leaves decides where the eye stands, and
 * the eye decides the turn that flat pictures take. The looks come next, because later builders
 * read the current one through CurrentLook. Many pictures sit on a "Look" child, which leaves the
 * owner's own place and turn to the game code. At the end the corners of the pictures are
 * collected for the camera's home framing.
 */
#include "scenes/ApiaryBuilder.h"

#include "apiary/BeeController.h"
#include "apiary/EnvBGChangeScript.h"
#include "apiary/EnvColorChangeScript.h"
#include "apiary/ExtraQueenBee.h"
#include "apiary/FillJarScript.h"
#include "apiary/GizmoDrawScript.h"
#include "apiary/HiveMechanism.h"
#include "apiary/HoneyDropMover.h"
#include "apiary/ObjectMoveLoopScrip.h"
#include "apiary/ParticleClassScript.h"
#include "apiary/ProcessManager.h"
#include "apiary/QueenBeeController.h"
#include "boosters/HoneyColorScript.h"
#include "camera/CameraHandler.h"
#include "camera/HomeFraming.h"
#include "money/IncomeRate.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/ArtNames.h"
#include "platform/Assert.h"
#include "platform/Body.h"
#include "platform/Camera.h"
#include "platform/Material.h"
#include "platform/MaterialProperties.h"
#include "platform/ParticleEffect.h"
#include "platform/PathFollower.h"
#include "platform/ShapeRenderer.h"
#include "platform/TapTarget.h"
#include "platform/Volume.h"
#include "platform/World.h"
#include "platform/WorldTextLabel.h"
#include "presentation/HiveHoneyLook.h"
#include "presentation/JarHoneyLook.h"
#include "presentation/LargeTextScript.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "scenes/GameContent.h"
#include "scenes/GamePlayManagers.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace buzz {

namespace {

constexpr Color HoneyColor{1.0f, 0.72f, 0.1f, 1.0f};
constexpr Color BeeColor{1.0f, 0.85f, 0.2f, 1.0f};
/// Ends of the jar honey level the game counts with (it counts down as the jar fills).
constexpr float JarEmptyLevel = 3.0f;
constexpr float JarFullLevel = -1.9f;

std::string Num(size_t i) {
    return std::to_string(i);
}

/// Where the camera's eye stands for the room the interface leaves, and what it looks at.
struct View {
    glm::vec3 eye{0.0f}, lookAt{0.0f};

    View(const ScreenRect& room, const GameContent::Camera& camera) : lookAt(camera.lookAt) {
        // The eye depends on the room's width over its height: 400 by 800 gives 0.5. The height
        // counts as at least 1, so a room without height does not divide by zero.
        eye = camera.EyeFor(room.Size().x / std::max(room.Size().y, 1.0f));
    }
    // The eye and the point it looks at must differ, since a zero vector has no direction.
    glm::vec3 ToEye() const { return glm::normalize(eye - lookAt); }
};

/// The camera looks up at the apiary from below, so the tall layout fits a short strip of
/// screen. Flat pictures turn to face it (a turn about X) and keep their proportions.
struct Facing {
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};

    explicit Facing(const View& view) {
        const glm::vec3 toEye = view.eye - view.lookAt;
        // Turning +Z by an angle a about X gives (0, -sin a, cos a), hence the negated y. For
        // toEye = (0, -10, 10) the angle is atan2(10, 10) = 45 degrees, and Up becomes (0, 0.71,
        // 0.71). A sideways offset of the eye is ignored, so pictures never turn about Y.
        turn = glm::angleAxis(std::atan2(-toEye.y, toEye.z), glm::vec3(1.0f, 0.0f, 0.0f));
    }
    glm::vec3 Up() const { return turn * glm::vec3(0.0f, 1.0f, 0.0f); }
    /// Height of a world point on screen, in world units.
    float Height(const glm::vec3& p) const { return glm::dot(p, Up()); }
};

// The position is in world space whatever the parent's place is: a flower under a plant is given
// the plant's position plus its own offset.
SceneObject& Marker(World& world, std::string name, SceneObject& parent, const glm::vec3& position) {
    SceneObject& object = world.Create(std::move(name), &parent);
    object.transform.SetPosition(position);
    return object;
}

// `shapeName` picks the art when the kind is Shape::Named. The size is the full extent, not the
// half; Outline halves it to find the corners.
ShapeRenderer& Draw(SceneObject& object, Shape shape, const glm::vec3& size,
                    std::shared_ptr<Material> material, std::string_view shapeName = {}) {
    ShapeRenderer& renderer = object.Add<ShapeRenderer>();
    renderer.shape = shape;
    renderer.size = size;
    renderer.shapeName = shapeName;
    renderer.SetMaterial(std::move(material));
    return renderer;
}

// The picture of an object on a child facing the camera, `lift` world units up the
// screen from the object, so the object's own place and turn stay the game's. The lift
// runs along the apiary's plane, so the picture keeps the depth of what it stands for.
ShapeRenderer& Look(SceneObject& owner, const Facing& facing, std::string_view art, glm::vec2 size,
                    std::shared_ptr<Material> material, float lift = 0.0f) {
    SceneObject& look = owner.GetWorld().Create("Look", &owner);
    look.transform.SetLocalRotation(facing.turn);
    // Moving by d along Y raises the picture by d * Up().y on screen, so the wanted lift is
    // divided by that: at a 45 degree turn, a lift of 0.5 becomes 0.5 / 0.71 = 0.71. The floor of
    // 0.1 keeps the shift bounded when the view runs almost along Y. The lift is in the owner's
    // local units, so a scaled owner scales it too.
    look.transform.SetLocalPosition({0.0f, lift / std::max(facing.Up().y, 0.1f), 0.0f});
    return Draw(look, Shape::Named, glm::vec3(size, 0.1f), std::move(material), art);
}

// Each call makes a separate material. Shapes that should change their look together have to be
// given the same result, not two calls with equal arguments.
std::shared_ptr<Material> Paint(std::string name, Color color) {
    return std::make_shared<Material>(std::move(name), color);
}

Template EffectTemplate(std::string_view effectName, float seconds) {
    // The recipe runs later, on a new object, so it keeps its own copy of the name; the
    // string_view might no longer be valid by then.
    return [name = std::string(effectName), seconds](SceneObject& root) {
        root.name = name;
        ParticleEffect& effect = root.Add<ParticleEffect>();
        effect.name = name;
        effect.duration = seconds;
        effect.removeWhenDone = true;
    };
}

Template BeeTemplate(std::shared_ptr<Material> bodyMaterial) {
    // Runs for each bee made from the template. The captured pointer keeps the material alive and
    // lets the bees of one template share it, while everything created below belongs to the single
    // bee.
    return [bodyMaterial](SceneObject& root) {
        World& world = root.GetWorld();
        root.name = "Bee";
        root.tag = "Bee";
        PathFollower& follower = root.Add<PathFollower>();
        follower.orientToPath = true;
        BeeController& bee = root.Add<BeeController>();
        SceneObject& body = world.Create("Body", &root);
        Draw(body, Shape::Named, {0.85f, 0.85f, 1.15f}, bodyMaterial, ShapeName::Bee);
        // Both trails loop, so they have no end of their own: whether one shows is decided by
        // switching its object on or off. They start off and reach the controller as TrailObj1 and
        // TrailObj2.
        SceneObject& trail1 = world.Create("TapTrail", &root);
        trail1.Add<ParticleEffect>().name = EffectName::TapTrail;
        trail1.Get<ParticleEffect>()->loop = true;
        trail1.SetActive(false);
        SceneObject& trail2 = world.Create("BoostTrail", &root);
        trail2.Add<ParticleEffect>().name = EffectName::BoostTrail;
        trail2.Get<ParticleEffect>()->loop = true;
        trail2.SetActive(false);
        // Empty children that hold nothing but a direction for the controller: the first and the
        // last keep the bee's own heading, the middle one is turned half round.
        SceneObject& toHive = world.Create("RotateToHive", &root);
        SceneObject& toFlower = world.Create("RotateToFlower", &root);
        toFlower.transform.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        SceneObject& stay = world.Create("RotateStay", &root);
        bee.TrailObj1 = &trail1;
        bee.TrailObj2 = &trail2;
        bee.pathFollower = &follower;
        bee.beeBody = &body;
        bee.beeBodyRotate = &toHive;
        bee.beeBodyRotateplus = &toFlower;
        bee.beeBodyRotateStay = &stay;
    };
}

std::vector<Ref<SceneObject>> Points(World& world, SceneObject& parent, const std::string& prefix,
                                     const std::vector<glm::vec3>& points) {
    // The result keeps the order of `points`, which the paths made from it depend on. The names
    // count from 0, as in "Point0" and "Point1".
    std::vector<Ref<SceneObject>> out;
    for (size_t i = 0; i < points.size(); ++i)
        out.emplace_back(&Marker(world, prefix + Num(i), parent, points[i]));
    return out;
}

/// The mode being entered: its surroundings are drawn from the first frame.
const EnvColor& CurrentLook(const EnvColorChangeScript& envColor) {
    // A mode outside the table falls back to the first look: with three looks, both -1 and 3 give
    // index 0. The table itself must not be empty, so BuildLooks has to run before the first call.
    const int mode = ProcessManager::CurrentMode;
    const size_t index =
        mode >= 0 && static_cast<size_t>(mode) < envColor.envcolor.size() ? static_cast<size_t>(mode) : 0;
    return envColor.envcolor[index];
}

// What stands around this mode's apiary, each piece on its place.
void BuildScenery(World& world, SceneObject& root, const GameContent::Mode& mode, const Facing& facing) {
    if (mode.scenery.empty()) return;
    // The name matters: Outline passes over an object called "Scenery" with everything below it,
    // so renaming it would widen the home view.
    SceneObject& scenery = world.Create("Scenery", &root);
    auto look = Paint(mode.name + " scenery", Colors::White);
    for (size_t i = 0; i < mode.scenery.size(); ++i) {
        const GameContent::Scenery& piece = mode.scenery[i];
        SceneObject& object = Marker(world, piece.art + Num(i), scenery, piece.position);
        // Lifted by half its height, so the piece stands on its position with its foot and not
        // with its centre.
        Look(object, facing, piece.art, piece.size, look, piece.size.y * 0.5f);
    }
}

void BuildModes(World& world, SceneObject& apiary, const GameContent& content, const Facing& facing,
                ProcessManager& process, HoneyColorScript* honeyBooster) {
    // Every mode is built up front with its own root, hives and bee template. `hiveclass` and
    // `BeePrefab` each get one entry per mode in the order of the content, so the same index means
    // the same mode in both.
    SceneObject& environments = world.Create("Environments", &apiary);
    for (size_t m = 0; m < content.modes.size(); ++m) {
        const GameContent::Mode& mode = content.modes[m];
        SceneObject& root = world.Create(mode.name, &environments);
        // Both the mode's root and each hive in it start switched off, so a hive shows once the
        // two are on.
        root.SetActive(false);
        BuildScenery(world, root, mode, facing);
        HivesClass hives;
        hives.EvnObject = &root;
        for (int h = 0; h < mode.hiveCount; ++h) {
            SceneObject& hive = Marker(world, "Hive" + std::to_string(h), root, content.HivePosition(h));
            // The picture is a child and shrinks along: at this starting scale its width of 1.4
            // comes to 0.42 world units.
            hive.transform.SetLocalScale(glm::vec3(0.3f));
            // Each hive fills on its own, so each has its own material.
            auto look = Paint("Hive", Colors::White);
            Look(hive, facing, ShapeName::Hive, {1.4f, 1.05f}, look);
            SceneObject& point = world.Create("Point", &hive);
            SceneObject& honey = world.Create("Honey", &point);
            // This object gets no renderer here. It carries the honey level, starting at height 0,
            // and HiveHoneyLook below is given both it and the material of the hive's picture.
            honey.transform.SetLocalScale({0.8f, 0.0f, 0.8f});
            honey.SetActive(false);
            point.Add<HiveMechanism>().Honey = &honey;
            HiveHoneyLook& level = hive.Add<HiveHoneyLook>();
            level.honey = &honey;
            level.look = look;
            // The booster is optional. When there is one it needs every hive's material, because
            // no two hives share theirs.
            if (honeyBooster) honeyBooster->HoneyMaterial.push_back(look);
            hive.SetActive(false);
            hives.HivePoints.emplace_back(&point);
        }
        process.hiveclass.push_back(std::move(hives));
        // One body material per mode: the bees of a mode share it, and a change to it does not
        // reach the other modes' bees.
        process.BeePrefab.push_back(BeeTemplate(Paint("Bee", BeeColor)));
    }
}

// The stand of one side: a shelf whose boards sit under that side's pots.
void BuildStand(World& world, SceneObject& apiary, const GameContent& content, const Facing& facing,
                bool left, float potDrop, const std::shared_ptr<Material>& material,
                Ref<ShapeRenderer>& renderer) {
    std::vector<glm::vec3> places;
    for (const GameContent::Plant& plant : content.plants)
        if (plant.left == left) places.push_back(plant.position);
    // With fewer than two plants the pitch below would divide by zero or less, so that side gets
    // no stand and `renderer` is left untouched.
    if (places.size() < 2) return;
    // Sorted by height on screen rather than by Y: under the tilted view a place further forward
    // or back also appears higher or lower.
    std::sort(places.begin(), places.end(),
              [&](const glm::vec3& a, const glm::vec3& b) { return facing.Height(a) < facing.Height(b); });
    const float boards = static_cast<float>(places.size());
    // The screen distance between neighbouring boards, taken as even: heights 0, 2 and 4 give 4 /
    // 2 = 2.
    const float pitch = (facing.Height(places.back()) - facing.Height(places.front())) / (boards - 1.0f);
    // Matches the shelf art: boards 0.35 / count thick, spread from the bottom to the top.
    const float thick = 0.35f / boards;
    // The shelf is 2 * halfHeight tall and each board thick * halfHeight, so the board centres
    // span (2 - thick) * halfHeight, which must equal pitch * (boards - 1). Three boards with
    // pitch 2 have thick = 0.117, and halfHeight = 4 / 1.883 = 2.12.
    const float halfHeight = pitch * (boards - 1.0f) / (2.0f - thick);
    const float bottomBoardTop = facing.Height(places.front()) - potDrop;
    // The lowest board's top lies thick * halfHeight above the shelf's bottom edge, and the centre
    // lies halfHeight above that edge. With the lowest plant at height 0 and a potDrop of 0.62,
    // the centre is -0.62 - 0.25 + 2.12 = 1.25.
    const float centre = bottomBoardTop - thick * halfHeight + halfHeight;
    // Placed behind the top plant, so every pot and flower draws over the stand.
    SceneObject& stand = Marker(world, left ? "PlantStandLeft" : "PlantStandRight", apiary,
                                places.back() + glm::vec3(0.0f, 0.0f, -1.0f));
    // Look counts its lift from the stand object, which sits at the top plant for the sake of
    // depth. Subtracting that object's height brings the picture back to the centre worked out
    // above.
    renderer = &Look(stand, facing, ShapeName::Shelf, {2.1f, halfHeight * 2.0f}, material,
                     centre - facing.Height(stand.transform.Position()));
}

// Fills `plantClass` in the order of the content's plants, and each entry's flowers in the order
// of `flowerPlaces`, so the indices match on both levels. The stands come last and take their
// measures from the same plant positions.
void BuildPlants(World& world, SceneObject& apiary, const GameContent& content, const Facing& facing,
                 EnvColorChangeScript& envColor, ProcessManager& process) {
    SceneObject& plants = world.Create("Plants", &apiary);
    // White: the art's own greens and pots, and flowers of five colours.
    auto leaves = Paint("Plant", Colors::White);
    auto bloom = Paint("Flower", Colors::White);
    constexpr glm::vec2 plantSize{1.4f, 1.0f};
    constexpr float plantLift = -0.12f;
    for (size_t p = 0; p < content.plants.size(); ++p) {
        const GameContent::Plant& plant = content.plants[p];
        SceneObject& object = Marker(world, "Plant" + Num(p), plants, plant.position);
        Look(object, facing, ShapeName::Plant, plantSize, leaves, plantLift);
        PlantClass entry;
        entry.PlantObj = &object;
        for (size_t k = 0; k < content.flowerPlaces.size(); ++k) {
            SceneObject& flower =
                Marker(world, "Flower" + Num(k), object, plant.position + content.flowerPlaces[k]);
            flower.tag = plant.left ? "LeftFlowers" : "RightFlowers";
            Look(flower, facing, ShapeName::Flower, {0.85f, 0.85f}, bloom, -0.08f);
            // Place 0 blooms with its plant; places 1 and 2 are the ones a player buys.
            if (k > 0) flower.SetActive(false);
            entry.FlowerObj.emplace_back(&flower);
        }
        // Switching off the plant hides its flowers too. Flower 0 can therefore stay active itself
        // and appears together with the plant.
        object.SetActive(false);
        process.plantClass.push_back(std::move(entry));
    }
    // How far the foot of the picture lies below the plant's place on screen: half the height,
    // 0.5, plus the 0.12 the picture is lowered, gives 0.62. The boards are set at this distance
    // so that the pots stand on them.
    const float potDrop = plantSize.y * 0.5f - plantLift;
    const auto& stand = CurrentLook(envColor).PlantStandMaterial;
    BuildStand(world, apiary, content, facing, true, potDrop, stand, envColor.PlantStand1_Rend);
    BuildStand(world, apiary, content, facing, false, potDrop, stand, envColor.PlantStand2_Rend);
}

void BuildPaths(World& world, SceneObject& apiary, const GameContent& content, ProcessManager& process) {
    // The paths are plain marker objects. Changing the order of points in the content changes the
    // path, and route r of the content becomes entry r of `wapPathclass`.
    SceneObject& ways = world.Create("Waypoints", &apiary);
    process.LCenterArr = Points(world, ways, "LeftCenter", content.centers.left);
    process.RCenterArr = Points(world, ways, "RightCenter", content.centers.right);
    process.LBackCenterArr = Points(world, ways, "LeftBackCenter", content.backCenters.left);
    process.RBackCenterArr = Points(world, ways, "RightBackCenter", content.backCenters.right);
    for (size_t r = 0; r < content.routes.size(); ++r) {
        SceneObject& route = world.Create("Route" + Num(r), &ways);
        process.wapPathclass.push_back(
            WayPathClass{WayPath(Points(world, route, "Point", content.routes[r]))});
    }
}

void BuildQueens(World& world, SceneObject& apiary, const GameContent& content, const Facing& facing,
                 ProcessManager& process) {
    SceneObject& spawn = world.Create("Spawn", &apiary);
    process.LeftInstantiatePoint = &Marker(world, "Left", spawn, content.spawnPoints.left);
    process.RightInstantiatePoint = &Marker(world, "Right", spawn, content.spawnPoints.right);
    process.NewBeeLeftInstantiatePoint = &Marker(world, "HatchLeft", spawn, content.hatchPoints.left);
    process.NewBeeRightInstantiatePoint = &Marker(world, "HatchRight", spawn, content.hatchPoints.right);
    spawn.Add<GizmoDrawScript>().gizmoColor = {0.2f, 0.6f, 1.0f, 1.0f};

    SceneObject& queens = world.Create("Queens", &apiary);
    auto queenMaterial = Paint("Queen", Colors::White);
    auto eggMaterial = Paint("Egg", Color(1.0f, 0.97f, 0.85f, 1.0f));
    // Builds one side and returns its queen, egg and effect point, so that left and right get the
    // same set and differ only in their places and names.
    auto makeSide = [&](const std::string& side, const glm::vec3& queenAt, const glm::vec3& hatchAt) {
        SceneObject& queen = Marker(world, side + "Queen", queens, queenAt);
        // Each queen looks in towards the hives; bee art reads its heading from Forward.
        SceneObject& look = world.Create("Look", &queen);
        // A turn of 90 degrees about Y takes +Z to +X. A queen at x = -4 therefore looks right
        // towards the middle, and one at x = 4 gets -90 and looks left.
        look.transform.SetLocalEulerAngles({0.0f, queenAt.x < 0.0f ? 90.0f : -90.0f, 0.0f});
        Draw(look, Shape::Named, {1.4f, 1.4f, 1.9f}, queenMaterial, ShapeName::Queen);
        // She hovers in a box around her place, so each side keeps its queen.
        QueenBeeController& hover = queen.Add<QueenBeeController>();
        // The reach counts to both sides of her place: x = -4 with a reach of 0.5 lets her hover
        // from -4.5 to -3.5. Build passes the same reach to QueenReach, so the framing covers this
        // box.
        const glm::vec3 low = queenAt - content.queenDrift.reach, high = queenAt + content.queenDrift.reach;
        hover.SRandX = low.x;
        hover.ERandX = high.x;
        hover.SRandY = low.y;
        hover.ERandY = high.y;
        hover.SRandZ = low.z;
        hover.ERandZ = high.z;
        hover.movementDuration = content.queenDrift.seconds;
        hover.waitBeforeMoving = content.queenDrift.pauseSeconds;
        SceneObject& egg = Marker(world, side + "Egg", queens, queenAt);
        Look(egg, facing, ShapeName::Egg, {0.5f, 0.65f}, eggMaterial);
        egg.Add<Body>().isKinematic = true;
        egg.SetActive(false);
        SceneObject& effectPoint = Marker(world, side + "HatchEffectPoint", queens, hatchAt);
        return std::tuple<SceneObject*, SceneObject*, SceneObject*>{&queen, &egg, &effectPoint};
    };
    auto [leftQueen, leftEgg, leftPoint] = makeSide("Left", content.queens.left, content.hatchPoints.left);
    auto [rightQueen, rightEgg, rightPoint] =
        makeSide("Right", content.queens.right, content.hatchPoints.right);
    process.LeftQueenBee = leftQueen;
    process.RightQueenBee = rightQueen;
    process.LeftQueenEge = leftEgg;
    process.RightQueenEge = rightEgg;
    process.LeftQueenParticlePoint = leftPoint;
    process.RightQueenPartilePoint = rightPoint;
    process.NewBeeInstantiateParticle = EffectTemplate(EffectName::HatchEffect, 1.0f);
}

// The bonus bee, out of sight and out of reach until its first flight. It visits the
// world from outside the apiary, so the home view leaves it out of its framing; what
// launches it stays on while the bee itself is switched off between flights.
void BuildExtraBee(World& world, const GameContent::ExtraBee& content, const GamePlayManagers& m) {
    SceneObject& visitors = world.Create("World");
    SceneObject& bee = world.Create("ExtraBee", &visitors);
    bee.tag = "ExtraBee";
    // The bee waits at the start of its route, which must have at least one point, since front()
    // of an empty list is undefined.
    bee.transform.SetPosition(content.route.front());
    SceneObject& route = world.Create("ExtraBeeRoute", &visitors);
    PathFollower& follower = bee.Add<PathFollower>();
    follower.path = WayPath(Points(world, route, "Point", content.route));
    follower.speed = content.speed;
    follower.orientToPath = true;
    SceneObject& body = world.Create("Body", &bee);
    Draw(body, Shape::Named, {1.3f, 1.3f, 1.75f}, Paint("ExtraBee", Color(1.0f, 0.6f, 0.15f, 1.0f)),
         ShapeName::Bee);
    SceneObject& trail = world.Create("Trail", &bee);
    ParticleEffect& sparkle = trail.Add<ParticleEffect>();
    sparkle.name = EffectName::BoostTrail;
    sparkle.loop = true;
    // Wider than the bee, and never smaller than a thumb, so a finger catches it in flight.
    TapTarget& tap = bee.Add<TapTarget>();
    tap.halfSize = glm::vec3(1.2f);
    tap.minScreenSize = glm::vec2(56.0f);
    // The tap target is disabled separately from the bee's object. ExtraQueenBee receives both
    // below, so flight and tapping can be switched apart from each other.
    tap.enabled = false;
    bee.SetActive(false);
    ExtraQueenBee& extra = visitors.Add<ExtraQueenBee>();
    extra.TopBarBlocker = m.currency->TopBarBlocker;
    extra.currencymanager = m.currency;
    extra.pathFollower = &follower;
    extra.ExtraBeeBody = &bee;
    extra.beecollider = &tap;
    extra.TimeRequired = content.everySeconds;
    // The Ref is tested when the tap arrives, so a tap after the script has gone does nothing.
    tap.onTap.Add([self = Ref<ExtraQueenBee>(&extra)] {
        if (self) self->Tapped();
    });
}

void BuildConveyor(World& world, SceneObject& root, const GameContent::JarLine& line, const Facing& facing,
                   ObjectMoveLoopScrip& conveyor, EnvColorChangeScript& envColor) {
    constexpr float jarHalfHeight = 1.0f, beltHeight = 0.6f;
    SceneObject& belt = Marker(world, "Conveyor", root, line.fill);
    // Belt and rollers share this one material, and `envColor` holds it as well, so a single
    // colour change reaches all of them.
    envColor.RollerMaterial = Paint("Rollers", CurrentLook(envColor).RollerColor);
    envColor.RollerMaterial->SetFloat(MaterialProperty::Speed, 1.5f);
    // Reaches 3 units further than the jars travel: an entry at -6 and an exit at 6 give 15. The
    // belt is centred on the filling place, so the surplus is 1.5 at each end when that place lies
    // halfway.
    const float length = line.exit.x - line.entry.x + 3.0f;
    // Puts the belt's top edge at the foot of a jar standing on the line: 1.0 down for half the
    // jar and 0.3 for half the belt gives -1.3.
    const float beltLift = -jarHalfHeight - beltHeight * 0.5f;
    Look(belt, facing, ShapeName::Conveyor, {length, beltHeight}, envColor.RollerMaterial, beltLift);
    const int rollers = 7;
    for (int r = 0; r < rollers; ++r) {
        // Spreads the rollers evenly, the outer ones 0.6 in from the belt's ends: a length of 15
        // gives -6.9, -4.6 and so on in steps of 2.3 up to 6.9.
        const float x =
            -length * 0.5f + 0.6f + (length - 1.2f) * static_cast<float>(r) / static_cast<float>(rollers - 1);
        // The 0.05 in z brings the roller slightly in front of the belt, so it is not hidden by
        // it.
        SceneObject& roller =
            Marker(world, "Roller" + std::to_string(r), belt, line.fill + glm::vec3(x, 0.0f, 0.05f));
        // Half a belt lower than the belt's own lift, so a roller's centre lies on the belt's
        // bottom edge: -1.3 - 0.3 = -1.6.
        Look(roller, facing, ShapeName::Roller, {0.62f, 0.62f}, envColor.RollerMaterial,
             beltLift - beltHeight * 0.5f);
    }
    conveyor.BeltAnimator = &belt.Add<Animator>();
}

void BuildJarLine(World& world, SceneObject& apiary, const GameContent& content, const Facing& facing,
                  ProcessManager& process, EnvColorChangeScript& envColor, EXPLevelScript& exp,
                  IncomeRate* income, HoneyColorScript* honeyBooster) {
    const GameContent::JarLine& line = content.jarLine;
    SceneObject& root = world.Create("JarLine", &apiary);
    ObjectMoveLoopScrip& conveyor = root.Add<ObjectMoveLoopScrip>();
    BuildConveyor(world, root, line, facing, conveyor, envColor);
    conveyor.Position1 = &Marker(world, "Entry", root, line.entry);
    // Has to be set before makeJar runs, because each jar takes `position2` as its filling place.
    conveyor.position2 = &Marker(world, "Fill", root, line.fill);
    conveyor.Position3 = &Marker(world, "Exit", root, line.exit);

    // One material carries the level of whichever jar is being filled: FillJarScript gets it
    // below, and each jar's JarHoneyLook holds it as `filling`. The jars' own pictures use a
    // material each, so a jar that has moved on need not follow the level of the next.
    auto honey = Paint("JarHoney", HoneyColor);
    // The line starts with an empty jar. The level then has to fall by 4.9, from 3.0 to -1.9,
    // until the jar is full.
    honey->SetFloat(MaterialProperty::FillAmount, JarEmptyLevel);
    honey->SetFloat(MaterialProperty::FillEmpty, JarEmptyLevel);
    honey->SetFloat(MaterialProperty::FillFull, JarFullLevel);
    auto makeJar = [&](const std::string& name) -> std::pair<SceneObject*, SceneObject*> {
        SceneObject& jar = Marker(world, name, root, line.entry);
        auto look = Paint(name + "Honey", HoneyColor);
        Look(jar, facing, ShapeName::Jar, {1.6f, 2.0f}, look);
        if (honeyBooster) honeyBooster->HoneyMaterial.push_back(look);
        JarHoneyLook& level = jar.Add<JarHoneyLook>();
        level.fillPlace = conveyor.position2;
        level.filling = honey;
        level.look = look;
        SceneObject& full = world.Create("Full", &jar);
        full.Add<ParticleEffect>().name = EffectName::FullJar;
        full.SetActive(false);
        return {&jar, &full};
    };
    auto [jar1, full1] = makeJar("Jar1");
    auto [jar2, full2] = makeJar("Jar2");
    conveyor.HoneyJar1 = jar1;
    conveyor.HoneyJar2 = jar2;
    conveyor.AlreadyFillJar1 = full1;
    conveyor.AlreadyFillJar2 = full2;
    // A plank over the filling place while the full jar moves on.
    SceneObject& block = Marker(world, "BlockHoney", root, line.fill + glm::vec3(0.0f, 2.0f, 0.0f));
    Look(block, facing, ShapeName::Shelf, {2.2f, 0.3f}, CurrentLook(envColor).HangerMaterial);
    block.SetActive(false);
    conveyor.BlockHoney = &block;
    conveyor.fracJourney = line.fracJourney;

    // The trigger stands still at the filling place and is no child of a jar, so one script serves
    // both jars as they take turns.
    SceneObject& trigger = Marker(world, "JarTrigger", root, line.fill);
    Volume& volume = trigger.Add<Volume>();
    volume.shape = Volume::Shape::Box;
    volume.size = {2.0f, 2.5f, 2.0f};
    volume.isTrigger = true;
    FillJarScript& jar = trigger.Add<FillJarScript>();
    jar.delivered.Add([xp = Ref<EXPLevelScript>(&exp)] {
        BUZZ_ASSERT(xp, "a jar is delivered without the scene's experience manager");
        if (xp) xp->CalculateExpPointFunction(1);
    });
    // Without an income rate the deliveries still give experience, they are just not counted as
    // income. The listener is left out entirely in that case.
    if (income)
        jar.delivered.Add([rate = Ref<IncomeRate>(income)] {
            // The earning is asked for at each delivery and not when the scene is built, so the
            // rate follows what a jar is worth at that moment.
            if (rate) rate->CountDelivery(FillJarScript::DeliveryEarning());
        });
    SceneObject& coins = world.Create("CoinSpawns", &root);
    jar.CoinSpawnPoint = Points(world, coins, "Point", line.coinSpawns);
    jar.objectMoveLoopScript = &conveyor;
    jar.HoneyMaterial = honey;
    SceneObject& sparkle = Marker(world, "FullJarSparkle", root, line.fill);
    ParticleEffect& burst = sparkle.Add<ParticleEffect>();
    burst.name = EffectName::Sparkle;
    // Shown at every full jar: hiding itself afterwards lets the next show play again.
    burst.hideWhenDone = true;
    sparkle.SetActive(false);
    jar.FillJarObj = &sparkle;

    // Coin texts and honey drops both get this parent. It lies under the apiary but holds nothing
    // when the outlines are taken, so it adds nothing to the home view.
    SceneObject& popUps = world.Create("PopUps", &apiary);
    process.parentConvas = &popUps;
    process.CoinsSpawn = &Marker(world, "CoinsSpawn", root, line.fill + glm::vec3(0.0f, 2.0f, 0.0f));
    // Runs for each pop-up, so the text scale is read afresh every time and a changed preference
    // shows from the next pop-up on.
    process.CoinTextPrefab = [](SceneObject& popUp) {
        popUp.name = "CoinText";
        WorldTextLabel& label = popUp.Add<WorldTextLabel>();
        label.color = {1.0f, 0.85f, 0.1f, 1.0f};
        // Money the player reads at a glance: 16 px or more on the smallest phone, and larger
        // for a player who asked for larger text.
        label.size = 1.5f * LargeTextScript::TextScale(Application::Current()->Preferences());
    };
    // Every drop shares one honey, so the honey booster colours them all at once.
    auto dropHoney = Paint("HoneyDrop", Colors::White);
    if (honeyBooster) honeyBooster->DropMaterial = dropHoney;
    // The template is kept by `process` and runs long after this function has returned, so
    // everything it needs is captured by value. The jar script is held as a Ref, which does not
    // keep it alive.
    process.DropObject = [facing, flight = line.dropFlightSeconds, dropHoney,
                          madeFor = Ref<FillJarScript>(jar)](SceneObject& drop) {
        // Must come first: it adds the mover and the round shape that the lines below fetch.
        HoneyDropMover::BuildDrop(drop);
        drop.Get<HoneyDropMover>()->TravelTime = flight;
        drop.Get<HoneyDropMover>()->jar = madeFor;
        // The drop's round shape stays for its size; the picture is an amber drop.
        ShapeRenderer* round = drop.Get<ShapeRenderer>();
        BUZZ_ASSERT(round, "a honey drop is built without its round shape");
        if (round) round->enabled = false;
        Look(drop, facing, ShapeName::HoneyDrop, {0.5f, 0.65f}, dropHoney);
    };
    process.DropParent = &popUps;
}

// Where the ground line of the apiary's plane meets the backdrop, as the backdrop's art
// counts it (-1 its bottom edge, 1 its top): seen from the eye, the two lines coincide.
float GroundLevelOnBackdrop(const View& view, const Facing& facing, float groundLine,
                            const glm::vec3& backdrop, float halfHeight) {
    const glm::vec3 forward = -view.ToEye();
    const glm::vec3 ground(0.0f, groundLine, 0.0f);
    // Kept above zero, so that a ground line level with the eye or behind it neither divides by
    // zero nor flips the ray.
    const float groundDepth = std::max(glm::dot(ground - view.eye, forward), 1e-3f);
    const float backdropDepth = glm::dot(backdrop - view.eye, forward);
    // Follows the ray from the eye through the ground point until it is as deep as the backdrop.
    // An eye at z = 10 looking along -Z at the origin sees ground at y = -4 in depth 10 and a
    // backdrop at z = -30 in depth 40. The factor 4 gives y = -16, and with a half height of 24
    // the level is -0.67.
    const glm::vec3 seen = view.eye + (ground - view.eye) * (backdropDepth / groundDepth);
    return glm::dot(seen - backdrop, facing.Up()) / halfHeight;
}

void BuildLooks(const GameContent& content, const View& view, const Facing& facing,
                EnvColorChangeScript& envColor) {
    // These must agree with the backdrop that BuildSurroundings places: 30 units behind the point
    // looked at and 48 high, twice 24. If one of them changes alone, the painted ground line no
    // longer meets the apiary's.
    constexpr float backdropBehind = 30.0f, backdropHalfHeight = 24.0f;
    const float groundLevel = GroundLevelOnBackdrop(
        view, facing, content.groundLine, view.lookAt - view.ToEye() * backdropBehind, backdropHalfHeight);
    // Counted on the left side alone, although both stands share the material that receives it.
    // The boards fit on the right as well when both sides hold the same number of plants.
    const auto leftPlants = std::count_if(content.plants.begin(), content.plants.end(),
                                          [](const GameContent::Plant& p) { return p.left; });
    for (const GameContent::Mode& mode : content.modes) {
        auto background = Paint(mode.name + " background", mode.background);
        background->SetColor(MaterialProperty::GroundColor, mode.ground);
        background->SetFloat(MaterialProperty::GroundLevel, groundLevel);
        // One look per mode, in the order of the content: CurrentLook uses the mode's number as
        // the index into this list.
        envColor.envcolor.push_back(EnvColor{background, Paint(mode.name + " ground", mode.ground),
                                             Paint(mode.name + " plant stand", mode.plantStand),
                                             Paint(mode.name + " hanger", mode.hanger), mode.roller});
        // The rails and the number of shelves are set on the plant stand's material alone. The
        // beam and the plank over the jar use the same shelf art with the hanger material, which
        // gets neither value.
        envColor.envcolor.back().PlantStandMaterial->SetFloat(MaterialProperty::Rails, 1.0f);
        envColor.envcolor.back().PlantStandMaterial->SetFloat(MaterialProperty::Shelves,
                                                              static_cast<float>(leftPlants));
    }
}

void BuildSurroundings(World& world, SceneObject& apiary, const GameContent& content, const View& view,
                       const Facing& facing, EnvColorChangeScript& envColor, EnvBGChangeScript& backgrounds) {
    const EnvColor& look = CurrentLook(envColor);
    const glm::vec3 toEye = view.ToEye();
    // Placed on the line of sight, so the backdrop is centred on the point the camera looks at
    // however steep the view is.
    SceneObject& background = Marker(world, "Background", apiary, view.lookAt - toEye * 30.0f);
    envColor.BG_Rend =
        &Look(background, facing, ShapeName::Background, {60.0f, 48.0f}, look.BackgroundMaterial);

    // The beam the hives hang under, long enough for a queen on each end.
    float hivesTop = facing.Height(content.queens.left) - 1.0f;
    // Finds the highest hive top on screen, allowing 0.55 above each hive's place. The last mode's
    // count stands for all of them, so no earlier mode may have more hives than it.
    for (int h = 0; h < content.modes.back().hiveCount; ++h)
        hivesTop = std::max(hivesTop, facing.Height(content.HivePosition(h)) + 0.55f);
    // Goes 0.8 beyond each queen: queens at -4 and 4 give 8 + 1.6 = 9.6.
    const float span = std::abs(content.queens.right.x - content.queens.left.x) + 1.6f;
    // Anchored at the queens, a little behind them, so they stand on it.
    const glm::vec3 beamAt(0.0f, content.queens.left.y, -0.5f);
    SceneObject& hanger = Marker(world, "Hanger", apiary, beamAt);
    // The beam is 0.4 high, so its centre goes 0.2 above the hives' top and its lower edge touches
    // that height. The anchor's own height is taken off because the lift counts from there.
    envColor.Hanger_Rend = &Look(hanger, facing, ShapeName::Shelf, {span, 0.4f}, look.HangerMaterial,
                                 hivesTop + 0.2f - facing.Height(beamAt));

    // Times of day: a tint over the backdrop, behind every other shape.
    SceneObject& rings = world.Create("Backgrounds", &apiary);
    const char* names[] = {"Day", "Dusk", "Night"};
    // The fourth number is the strength of the tint: 0 leaves the backdrop as it is by day, while
    // dusk covers a quarter of it and night 35 percent.
    const Color tints[] = {{1.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 0.6f, 0.4f, 0.25f}, {0.1f, 0.1f, 0.3f, 0.35f}};
    for (int i = 0; i < 3; ++i) {
        // One unit nearer to the eye than the backdrop, which stands at 30, so the tint lies over
        // it.
        SceneObject& sky = Marker(world, names[i], rings, view.lookAt - toEye * 29.0f);
        // The quad is drawn on this object itself and not on a "Look" child, so the object has to
        // take the turn towards the camera.
        sky.transform.SetLocalRotation(facing.turn);
        // Wide enough for the widest window the home view frames.
        Draw(sky, Shape::Quad, {400.0f, 200.0f, 1.0f}, Paint(names[i], tints[i]));
        // Day alone starts active. `EnvBG` keeps the order of the names, so index 0 is day, 1 dusk
        // and 2 night.
        sky.SetActive(i == 0);
        backgrounds.EnvBG.emplace_back(&sky);
    }
}

void BuildEffects(World& world, SceneObject& apiary, ParticleClassScript& particles) {
    // Made once and switched off, unlike the bursts below, which are templates for new objects.
    // Its confetti loops, so it lasts as long as the object is on.
    SceneObject& celebration = world.Create("Celebration", &apiary);
    celebration.transform.SetPosition({0.0f, 6.0f, 2.0f});
    ParticleEffect& confetti = celebration.Add<ParticleEffect>();
    confetti.name = EffectName::Confetti;
    confetti.loop = true;
    celebration.SetActive(false);
    // The order gives the effects their index. Each duration is written twice, once for the
    // template that removes itself and once for the entry, and the two have to stay equal.
    particles.particleclass = {
        ParticlesClass{EffectTemplate(EffectName::CoinBurst, 1.5f), {}, {}, 1.5f},
        ParticlesClass{EffectTemplate(EffectName::Fireworks, 3.0f), {}, Ref<SceneObject>(&celebration), 3.0f},
        ParticlesClass{EffectTemplate(EffectName::CashBurst, 1.5f), {}, {}, 1.5f},
    };
}

// The corners of every picture under `object`, shown or not yet, but for the scenery: the
// outline the home view frames.
void Outline(const SceneObject& object, std::vector<glm::vec3>& out) {
    // Returns before looking at the children, so the whole branch is left out.
    if (object.name == "Scenery") return;
    // Shapes of the basic kinds are ignored; an object without a named shape still has its
    // children searched.
    if (const ShapeRenderer* shape = object.Get<ShapeRenderer>(); shape && shape->shape == Shape::Named) {
        const glm::mat4 toWorld = object.transform.LocalToWorld();
        const glm::vec3 half = shape->size * 0.5f;
        // The three bits of the number choose the signs of x, y and z: corner 5 is binary 101 and
        // gives +x, -y, +z.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                  corner & 4 ? half.z : -half.z);
            out.emplace_back(toWorld * glm::vec4(local, 1.0f));
        }
    }
    for (const Transform* child : object.transform.Children())
        Outline(child->Object(), out);
}

// The queens' pictures wherever they hover in their boxes: a queen anywhere in hers stays
// in the home view.
void QueenReach(const ProcessManager& process, const glm::vec3& reach, std::vector<glm::vec3>& out) {
    // Shifts every corner of the queens' pictures to the eight extremes of the hovering box. One
    // picture has 8 corners, so each queen adds 8 * 8 = 64 points, on top of those Outline took
    // with her at rest.
    std::vector<glm::vec3> looks;
    for (const Ref<SceneObject>& queen : {process.LeftQueenBee, process.RightQueenBee})
        if (queen) Outline(*queen, looks);
    for (const glm::vec3& corner : looks)
        for (int side = 0; side < 8; ++side)
            out.push_back(corner + glm::vec3(side & 1 ? reach.x : -reach.x, side & 2 ? reach.y : -reach.y,
                                             side & 4 ? reach.z : -reach.z));
}

// The interface must already exist: its edges are looked up by path here, and Build asks the
// framing for the remaining room straight afterwards.
HomeFraming& BuildCamera(World& world, const GameContent& content, const InterfaceEdges& edges) {
    SceneObject& object = world.Create("MainCamera");
    object.tag = "MainCamera";
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = content.camera.fieldOfView;
    HomeFraming& framing = object.Add<HomeFraming>();
    framing.margin = content.camera.margin;
    // After the framing, so that home is set before the hand moves from it.
    object.Add<CameraHandler>().maxZoom = content.camera.maxZoom;
    for (const std::string& path : edges.above)
        framing.AddAbove(world.Find(path));
    for (const std::string& path : edges.below)
        framing.AddBelow(world.Find(path));
    return framing;
}

void Aim(HomeFraming& framing, const View& view) {
    // The position is set first, because LookAt turns the eye from where it stands at that moment.
    Transform& eye = framing.Object().transform;
    eye.SetPosition(view.eye);
    eye.LookAt(view.lookAt);
}

} // namespace

void ApiaryBuilder::Build(World& world, const GameContent& content, const GamePlayManagers& managers,
                          const InterfaceEdges& edges) {
    // The process, look, background, experience and particle managers are dereferenced here
    // unchecked, and the currency manager in BuildExtraBee, so they must be present. The honey
    // booster and the income rate may be null.
    ProcessManager& process = *managers.process;
    HomeFraming& framing = BuildCamera(world, content, edges);
    const View view(framing.Room(), content.camera);
    Aim(framing, view);
    const Facing facing(view);
    SceneObject& apiary = world.Create("Apiary");
    BuildLooks(content, view, facing, *managers.envColor);
    BuildSurroundings(world, apiary, content, view, facing, *managers.envColor, *managers.envBackground);
    BuildModes(world, apiary, content, facing, process, managers.honey);
    BuildPlants(world, apiary, content, facing, *managers.envColor, process);
    BuildPaths(world, apiary, content, process);
    BuildQueens(world, apiary, content, facing, process);
    BuildJarLine(world, apiary, content, facing, process, *managers.envColor, *managers.exp, managers.income,
                 managers.honey);
    BuildEffects(world, apiary, *managers.particles);
    BuildExtraBee(world, content.extraBee, managers);
    // Every hive, plant, the queens' beam and the jar line; not the backdrop, the scenery or what flies.
    for (const Transform* part : apiary.transform.Children())
        if (part->Object().name != "Background" && part->Object().name != "Backgrounds")
            Outline(part->Object(), framing.show);
    // Added separately because Outline saw the queens at their starting places alone, while the
    // home view has to hold them wherever they drift.
    QueenReach(process, content.queenDrift.reach, framing.show);
    // Made after the outlines are taken, so the bees that live under it have no say in the
    // framing.
    process.BeeParent = &world.Create("Bees", &apiary);
}

} // namespace buzz
