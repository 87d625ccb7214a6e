#include "scenes/ApiaryBuilder.h"

#include "apiary/BeeController.h"
#include "apiary/EnvBGChangeScript.h"
#include "apiary/EnvColorChangeScript.h"
#include "apiary/FillJarScript.h"
#include "apiary/GizmoDrawScript.h"
#include "apiary/HiveMechanism.h"
#include "apiary/HoneyDropMover.h"
#include "apiary/ObjectMoveLoopScrip.h"
#include "apiary/ParticleClassScript.h"
#include "apiary/ProcessManager.h"
#include "platform/Animator.h"
#include "platform/Body.h"
#include "platform/Camera.h"
#include "platform/Material.h"
#include "platform/ParticleEffect.h"
#include "platform/PathFollower.h"
#include "platform/ShapeRenderer.h"
#include "platform/Volume.h"
#include "platform/World.h"
#include "platform/WorldTextLabel.h"
#include "scenes/GameContent.h"
#include "scenes/GamePlayManagers.h"

#include <memory>
#include <string>

namespace buzz {

namespace {

constexpr Color HoneyColor{1.0f, 0.72f, 0.1f, 1.0f};
constexpr Color BeeColor{1.0f, 0.85f, 0.2f, 1.0f};

std::string Num(size_t i) { return std::to_string(i); }

SceneObject& Marker(World& world, std::string name, SceneObject& parent, const glm::vec3& position) {
    SceneObject& object = world.Create(std::move(name), &parent);
    object.transform.SetPosition(position);
    return object;
}

ShapeRenderer& Draw(SceneObject& object, Shape shape, const glm::vec3& size, std::shared_ptr<Material> material,
                    std::string shapeName = {}) {
    ShapeRenderer& renderer = object.Add<ShapeRenderer>();
    renderer.shape = shape;
    renderer.size = size;
    renderer.shapeName = std::move(shapeName);
    renderer.SetMaterial(std::move(material));
    return renderer;
}

std::shared_ptr<Material> Paint(std::string name, Color color) { return std::make_shared<Material>(std::move(name), color); }

Template EffectTemplate(std::string name, float seconds) {
    return [name, seconds](SceneObject& root) {
        root.name = name;
        ParticleEffect& effect = root.Add<ParticleEffect>();
        effect.name = name;
        effect.duration = seconds;
        effect.removeWhenDone = true;
    };
}

Template BeeTemplate(std::shared_ptr<Material> bodyMaterial) {
    return [bodyMaterial](SceneObject& root) {
        World& world = root.GetWorld();
        root.name = "Bee";
        root.tag = "Bee";
        PathFollower& follower = root.Add<PathFollower>();
        follower.orientToPath = true;
        BeeController& bee = root.Add<BeeController>();
        SceneObject& body = world.Create("Body", &root);
        Draw(body, Shape::Named, glm::vec3(0.8f), bodyMaterial, "bee");
        SceneObject& trail1 = world.Create("TapTrail", &root);
        trail1.Add<ParticleEffect>().name = "TapTrail";
        trail1.Get<ParticleEffect>()->loop = true;
        trail1.SetActive(false);
        SceneObject& trail2 = world.Create("BoostTrail", &root);
        trail2.Add<ParticleEffect>().name = "BoostTrail";
        trail2.Get<ParticleEffect>()->loop = true;
        trail2.SetActive(false);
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
    std::vector<Ref<SceneObject>> out;
    for (size_t i = 0; i < points.size(); ++i) out.emplace_back(&Marker(world, prefix + Num(i), parent, points[i]));
    return out;
}

void BuildModes(World& world, SceneObject& apiary, const GameContent& content, ProcessManager& process,
                EnvColorChangeScript& envColor) {
    SceneObject& environments = world.Create("Environments", &apiary);
    auto hiveMaterial = Paint("Hive", Color(0.95f, 0.7f, 0.3f, 1.0f));
    auto honeyMaterial = Paint("HiveHoney", HoneyColor);
    for (size_t m = 0; m < content.modes.size(); ++m) {
        const GameContent::Mode& mode = content.modes[m];
        SceneObject& root = world.Create(mode.name, &environments);
        root.SetActive(false);
        HivesClass hives;
        hives.EvnObject = &root;
        for (int h = 0; h < mode.hiveCount; ++h) {
            SceneObject& hive = Marker(world, "Hive" + std::to_string(h), root, content.HivePosition(h));
            hive.transform.localScale = glm::vec3(0.3f);
            Draw(hive, Shape::HexagonPrism, glm::vec3(1.2f), hiveMaterial);
            SceneObject& point = world.Create("Point", &hive);
            SceneObject& honey = world.Create("Honey", &point);
            honey.transform.localScale = {0.8f, 0.0f, 0.8f};
            Draw(honey, Shape::Cylinder, glm::vec3(1.0f), honeyMaterial);
            honey.SetActive(false);
            point.Add<HiveMechanism>().Honey = &honey;
            hive.SetActive(false);
            hives.HivePoints.emplace_back(&point);
        }
        process.hiveclass.push_back(std::move(hives));
        process.BeePrefab.push_back(BeeTemplate(Paint("Bee", BeeColor)));
        envColor.envcolor.push_back(EnvColor{Paint(mode.name + " background", mode.background),
                                             Paint(mode.name + " ground", mode.ground),
                                             Paint(mode.name + " plant stand", mode.plantStand),
                                             Paint(mode.name + " hanger", mode.hanger), mode.roller});
    }
}

void BuildPlants(World& world, SceneObject& apiary, const GameContent& content, ProcessManager& process) {
    SceneObject& plants = world.Create("Plants", &apiary);
    auto stem = Paint("Plant", Color(0.3f, 0.65f, 0.25f, 1.0f));
    auto bloom = Paint("Flower", Color(0.95f, 0.45f, 0.65f, 1.0f));
    for (size_t p = 0; p < content.plants.size(); ++p) {
        const GameContent::Plant& plant = content.plants[p];
        SceneObject& object = Marker(world, "Plant" + Num(p), plants, plant.position);
        Draw(object, Shape::Named, glm::vec3(1.0f, 1.5f, 1.0f), stem, "plant");
        PlantClass entry;
        entry.PlantObj = &object;
        for (size_t k = 0; k < content.flowerPlaces.size(); ++k) {
            SceneObject& flower = Marker(world, "Flower" + Num(k), object, plant.position + content.flowerPlaces[k]);
            flower.tag = plant.left ? "LeftFlowers" : "RightFlowers";
            Draw(flower, Shape::Named, glm::vec3(0.6f), bloom, "flower");
            // Place 0 blooms with its plant; places 1 and 2 are the ones a player buys.
            if (k > 0) flower.SetActive(false);
            entry.FlowerObj.emplace_back(&flower);
        }
        object.SetActive(false);
        process.plantClass.push_back(std::move(entry));
    }
}

void BuildPaths(World& world, SceneObject& apiary, const GameContent& content, ProcessManager& process) {
    SceneObject& ways = world.Create("Waypoints", &apiary);
    process.LCenterArr = Points(world, ways, "LeftCenter", content.centers.left);
    process.RCenterArr = Points(world, ways, "RightCenter", content.centers.right);
    process.LBackCenterArr = Points(world, ways, "LeftBackCenter", content.backCenters.left);
    process.RBackCenterArr = Points(world, ways, "RightBackCenter", content.backCenters.right);
    for (size_t r = 0; r < content.routes.size(); ++r) {
        SceneObject& route = world.Create("Route" + Num(r), &ways);
        process.wapPathclass.push_back(WayPathClass{WayPath(Points(world, route, "Point", content.routes[r]))});
    }
}

void BuildQueens(World& world, SceneObject& apiary, const GameContent& content, ProcessManager& process) {
    SceneObject& spawn = world.Create("Spawn", &apiary);
    process.LeftInstantiatePoint = &Marker(world, "Left", spawn, content.spawnPoints.left);
    process.RightInstantiatePoint = &Marker(world, "Right", spawn, content.spawnPoints.right);
    process.NewBeeLeftInstantiatePoint = &Marker(world, "HatchLeft", spawn, content.hatchPoints.left);
    process.NewBeeRightInstantiatePoint = &Marker(world, "HatchRight", spawn, content.hatchPoints.right);
    spawn.Add<GizmoDrawScript>().gizmoColor = {0.2f, 0.6f, 1.0f, 1.0f};

    SceneObject& queens = world.Create("Queens", &apiary);
    auto queenMaterial = Paint("Queen", Color(0.85f, 0.55f, 0.95f, 1.0f));
    auto eggMaterial = Paint("Egg", Color(1.0f, 0.97f, 0.85f, 1.0f));
    auto makeSide = [&](const std::string& side, const glm::vec3& queenAt, const glm::vec3& hatchAt) {
        SceneObject& queen = Marker(world, side + "Queen", queens, queenAt);
        Draw(queen, Shape::Named, glm::vec3(1.4f), queenMaterial, "queen");
        SceneObject& egg = Marker(world, side + "Egg", queens, queenAt);
        Draw(egg, Shape::Sphere, glm::vec3(0.5f, 0.7f, 0.5f), eggMaterial);
        egg.Add<Body>().isKinematic = true;
        egg.SetActive(false);
        SceneObject& effectPoint = Marker(world, side + "HatchEffectPoint", queens, hatchAt);
        return std::tuple<SceneObject*, SceneObject*, SceneObject*>{&queen, &egg, &effectPoint};
    };
    auto [leftQueen, leftEgg, leftPoint] = makeSide("Left", content.queens.left, content.hatchPoints.left);
    auto [rightQueen, rightEgg, rightPoint] = makeSide("Right", content.queens.right, content.hatchPoints.right);
    process.LeftQueenBee = leftQueen;
    process.RightQueenBee = rightQueen;
    process.LeftQueenEge = leftEgg;
    process.RightQueenEge = rightEgg;
    process.LeftQueenParticlePoint = leftPoint;
    process.RightQueenPartilePoint = rightPoint;
    process.NewBeeInstantiateParticle = EffectTemplate("HatchEffect", 1.0f);
}

void BuildJarLine(World& world, SceneObject& apiary, const GameContent& content, ProcessManager& process,
                  EnvColorChangeScript& envColor) {
    const GameContent::JarLine& line = content.jarLine;
    SceneObject& root = world.Create("JarLine", &apiary);
    ObjectMoveLoopScrip& conveyor = root.Add<ObjectMoveLoopScrip>();
    SceneObject& belt = Marker(world, "Conveyor", root, line.fill + glm::vec3(0.0f, -1.2f, 0.0f));
    envColor.RollerMaterial = Paint("Rollers", content.modes.front().roller);
    Draw(belt, Shape::Box, {line.exit.x - line.entry.x + 2.0f, 0.4f, 2.0f}, envColor.RollerMaterial);
    conveyor.BeltAnimator = &belt.Add<Animator>();

    auto honey = Paint("JarHoney", HoneyColor);
    honey->SetFloat("_FillAmount", 3.0f);
    auto makeJar = [&](const std::string& name) -> std::pair<SceneObject*, SceneObject*> {
        SceneObject& jar = Marker(world, name, root, line.entry);
        Draw(jar, Shape::Named, {1.6f, 2.0f, 1.6f}, honey, "jar");
        SceneObject& full = world.Create("Full", &jar);
        full.Add<ParticleEffect>().name = "FullJar";
        full.SetActive(false);
        return {&jar, &full};
    };
    auto [jar1, full1] = makeJar("Jar1");
    auto [jar2, full2] = makeJar("Jar2");
    conveyor.HoneyJar1 = jar1;
    conveyor.HoneyJar2 = jar2;
    conveyor.AlreadyFillJar1 = full1;
    conveyor.AlreadyFillJar2 = full2;
    conveyor.Position1 = &Marker(world, "Entry", root, line.entry);
    conveyor.position2 = &Marker(world, "Fill", root, line.fill);
    conveyor.Position3 = &Marker(world, "Exit", root, line.exit);
    SceneObject& block = Marker(world, "BlockHoney", root, line.fill + glm::vec3(0.0f, 2.0f, 0.0f));
    Draw(block, Shape::Box, {2.0f, 0.3f, 2.0f}, Paint("Block", Color(0.5f, 0.35f, 0.2f, 1.0f)));
    block.SetActive(false);
    conveyor.BlockHoney = &block;
    conveyor.fracJourney = line.fracJourney;

    SceneObject& trigger = Marker(world, "JarTrigger", root, line.fill);
    Volume& volume = trigger.Add<Volume>();
    volume.shape = Volume::Shape::Box;
    volume.size = {2.0f, 2.5f, 2.0f};
    volume.isTrigger = true;
    FillJarScript& jar = trigger.Add<FillJarScript>();
    SceneObject& coins = world.Create("CoinSpawns", &root);
    jar.CoinSpawnPoint = Points(world, coins, "Point", line.coinSpawns);
    jar.objectMoveLoopScript = &conveyor;
    jar.HoneyMaterial = honey;
    SceneObject& sparkle = Marker(world, "FullJarSparkle", root, line.fill);
    sparkle.Add<ParticleEffect>().name = "Sparkle";
    sparkle.SetActive(false);
    jar.FillJarObj = &sparkle;

    SceneObject& popUps = world.Create("PopUps", &apiary);
    process.parentConvas = &popUps;
    process.CoinsSpawn = &Marker(world, "CoinsSpawn", root, line.fill + glm::vec3(0.0f, 2.0f, 0.0f));
    process.CoinTextPrefab = [](SceneObject& popUp) {
        popUp.name = "CoinText";
        WorldTextLabel& label = popUp.Add<WorldTextLabel>();
        label.color = {1.0f, 0.85f, 0.1f, 1.0f};
        label.size = 1.2f;
    };
    process.DropObject = [](SceneObject& drop) { HoneyDropMover::BuildDrop(drop); };
    process.DropParent = &popUps;
}

void BuildSurroundings(World& world, SceneObject& apiary, const GameContent& content, EnvColorChangeScript& envColor,
                       EnvBGChangeScript& backgrounds) {
    const GameContent::Mode& first = content.modes.front();
    SceneObject& background = Marker(world, "Background", apiary, {0.0f, 4.0f, -6.0f});
    envColor.BG_Rend = &Draw(background, Shape::Quad, {40.0f, 60.0f, 1.0f}, Paint("Background", first.background));
    SceneObject& standLeft = Marker(world, "PlantStandLeft", apiary, {-7.0f, 1.5f, -0.8f});
    envColor.PlantStand1_Rend = &Draw(standLeft, Shape::Box, {2.0f, 18.0f, 0.5f}, Paint("PlantStand", first.plantStand));
    SceneObject& standRight = Marker(world, "PlantStandRight", apiary, {7.0f, 1.5f, -0.8f});
    envColor.PlantStand2_Rend = &Draw(standRight, Shape::Box, {2.0f, 18.0f, 0.5f}, standLeft.Get<ShapeRenderer>()->GetMaterial());
    SceneObject& hanger = Marker(world, "Hanger", apiary, {0.0f, 19.5f, -0.5f});
    envColor.Hanger_Rend = &Draw(hanger, Shape::Box, {14.0f, 0.4f, 0.4f}, Paint("Hanger", first.hanger));

    SceneObject& rings = world.Create("Backgrounds", &apiary);
    const char* names[] = {"Day", "Dusk", "Night"};
    const Color tints[] = {{1.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 0.6f, 0.4f, 0.25f}, {0.1f, 0.1f, 0.3f, 0.35f}};
    for (int i = 0; i < 3; ++i) {
        SceneObject& sky = Marker(world, names[i], rings, {0.0f, 4.0f, -5.9f});
        Draw(sky, Shape::Quad, {40.0f, 60.0f, 1.0f}, Paint(names[i], tints[i]));
        sky.SetActive(i == 0);
        backgrounds.EnvBG.emplace_back(&sky);
    }
}

void BuildEffects(World& world, SceneObject& apiary, ParticleClassScript& particles) {
    SceneObject& celebration = world.Create("Celebration", &apiary);
    celebration.transform.SetPosition({0.0f, 6.0f, 2.0f});
    ParticleEffect& confetti = celebration.Add<ParticleEffect>();
    confetti.name = "Confetti";
    confetti.loop = true;
    celebration.SetActive(false);
    particles.particleclass = {
        ParticlesClass{EffectTemplate("CoinBurst", 1.5f), {}, {}, 1.5f},
        ParticlesClass{EffectTemplate("Fireworks", 3.0f), {}, Ref<SceneObject>(&celebration), 3.0f},
        ParticlesClass{EffectTemplate("CashBurst", 1.5f), {}, {}, 1.5f},
    };
}

void BuildCamera(World& world, const GameContent& content) {
    SceneObject& object = world.Create("MainCamera");
    object.tag = "MainCamera";
    object.transform.SetPosition(content.camera.position);
    object.transform.LookAt(content.camera.lookAt);
    object.Add<Camera>().fieldOfView = content.camera.fieldOfView;
}

} // namespace

void ApiaryBuilder::Build(World& world, const GameContent& content, const GamePlayManagers& managers) {
    ProcessManager& process = *managers.process;
    SceneObject& apiary = world.Create("Apiary");
    BuildCamera(world, content);
    BuildSurroundings(world, apiary, content, *managers.envColor, *managers.envBackground);
    BuildModes(world, apiary, content, process, *managers.envColor);
    BuildPlants(world, apiary, content, process);
    BuildPaths(world, apiary, content, process);
    BuildQueens(world, apiary, content, process);
    BuildJarLine(world, apiary, content, process, *managers.envColor);
    BuildEffects(world, apiary, *managers.particles);
    process.BeeParent = &world.Create("Bees", &apiary);
}

} // namespace buzz
