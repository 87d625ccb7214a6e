// Everything the built game scene asks the renderer for is something the renderer draws:
// each shape name, picture, effect, animator flag and material property on every object, shown or
// hidden, is in the renderer's own tables, so no look is asked for that nothing draws.
#include "ScenarioFixture.h"

#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/ParticleEffect.h"
#include "platform/ShapeRenderer.h"
#include "render/DrawnArts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace buzz {
namespace {

// An exact, case-sensitive match by linear search.
bool Listed(const std::vector<std::string_view>& table, std::string_view name) {
    return std::find(table.begin(), table.end(), name) != table.end();
}

// The walk starts at the object itself, so one that carries the Canvas counts as under it. It ends
// with false when a root has no parent left.
bool UnderCanvas(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (at->Get<Canvas>()) return true;
    return false;
}

// Names of every property the material sets.
std::vector<std::string> PropertiesOf(const Material& material) {
    // Only the names matter here, not the values. A name set in two of the three groups is listed
    // twice, which would at most repeat a line in the report.
    std::vector<std::string> names;
    for (const auto& [name, value] : material.ColorProperties())
        names.push_back(name);
    for (const auto& [name, value] : material.FloatProperties())
        names.push_back(name);
    for (const auto& [name, value] : material.TextureOffsets())
        names.push_back(name);
    return names;
}

// One line per name the object gives that the renderer does not draw.
void Check(SceneObject& object, std::vector<std::string>& unknown) {
    // Check reports and goes on: each mismatch adds a line that begins with this path, so one run
    // shows all of them. Nothing here asks whether the object is active, which is how hidden ones
    // are covered.
    const std::string path = ObjectPath::Of(object);
    // The same flag name can be valid in one table and not in the other, so the table is chosen by
    // where the object stands.
    const auto flag = [&](std::string_view name) {
        const auto& flags = UnderCanvas(object) ? DrawnArts::InterfaceFlags() : DrawnArts::WorldFlags();
        if (!Listed(flags, name)) unknown.push_back(path + ": flag " + std::string(name));
    };
    if (const Animator* animator = object.Get<Animator>()) {
        for (const auto& [name, value] : animator->Bools())
            flag(name);
        for (const std::string& name : animator->Triggers())
            flag(name);
    }
    if (const ShapeRenderer* shape = object.Get<ShapeRenderer>()) {
        // An empty shape name asks for no shape and is passed over. The material is still
        // examined, against the properties listed for that shape name.
        if (!shape->shapeName.empty() && !DrawnArts::KnowsShape(shape->shapeName))
            unknown.push_back(path + ": shape " + shape->shapeName);
        if (const auto material = shape->GetMaterial())
            for (const std::string& name : PropertiesOf(*material))
                if (!Listed(DrawnArts::ShapeProperties(shape->shapeName), name))
                    unknown.push_back(path + ": " + shape->shapeName + " property " + name);
    }
    // Effects have no exception for an empty name, unlike shapes and pictures: the name is looked
    // up whatever it is.
    if (const ParticleEffect* effect = object.Get<ParticleEffect>();
        effect && !Listed(DrawnArts::Effects(), effect->name))
        unknown.push_back(path + ": effect " + effect->name);
    if (const Image* image = object.Get<Image>()) {
        if (!image->picture.empty() && !DrawnArts::KnowsPicture(image->picture))
            unknown.push_back(path + ": picture " + image->picture);
        if (image->material)
            for (const std::string& name : PropertiesOf(*image->material))
                if (!Listed(DrawnArts::ImageProperties(), name))
                    unknown.push_back(path + ": image property " + name);
    }
    // Goes depth first through the children, so a call on a root covers its whole tree.
    for (Transform* child : object.transform.Children())
        Check(child->Object(), unknown);
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

} // namespace

class ArtContractTest : public ScenarioTest {
  protected:
    // Gathers the lines from every root of the world; an empty result means that each name was
    // found.
    std::vector<std::string> Unknown() {
        std::vector<std::string> unknown;
        for (SceneObject* root : GetWorld().Roots())
            Check(*root, unknown);
        return unknown;
    }
};

TEST_F(ArtContractTest, EveryLookTheGameSceneNamesIsOneTheRendererDraws) {
    Start();
    ASSERT_TRUE(EnterGame());
    // The walk in the message runs only when the expectation fails, as gtest evaluates the
    // streamed part only then.
    EXPECT_TRUE(Unknown().empty()) << Lines(Unknown());
    // The second walk is needed for objects made during play and for flags and properties set only
    // while the game runs.
    session->Advance(30.0); // the loading panel gone, bees at work, jars on the belt
    EXPECT_TRUE(Unknown().empty()) << Lines(Unknown());
}

TEST_F(ArtContractTest, TheWalkSeesTheSceneItChecks) {
    Start();
    ASSERT_TRUE(EnterGame());
    // Guards the test above, which would also pass on an empty scene. This walk keeps its own
    // stack and counts names without using Check.
    size_t shapes = 0, pictures = 0, flags = 0;
    std::vector<SceneObject*> open = GetWorld().Roots();
    while (!open.empty()) {
        SceneObject* object = open.back();
        open.pop_back();
        if (const ShapeRenderer* shape = object->Get<ShapeRenderer>(); shape && !shape->shapeName.empty())
            ++shapes;
        if (const Image* image = object->Get<Image>(); image && !image->picture.empty()) ++pictures;
        if (const Animator* animator = object->Get<Animator>()) flags += animator->Bools().size();
        for (Transform* child : object->transform.Children())
            open.push_back(&child->Object());
    }
    // Loose lower bounds, so the scene can change without touching them: 21 shapes are enough,
    // while a walk that misses the children should fall short.
    EXPECT_GT(shapes, 20u);
    EXPECT_GT(pictures, 5u);
    EXPECT_GT(flags, 2u);
}

} // namespace buzz
