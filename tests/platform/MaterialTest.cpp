// Material properties named by string or by number are the same property; the version
// moves with every change and only with a change, and no two materials share one.
#include "platform/Material.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace buzz {
namespace {

TEST(Material, ANameAndItsNumberAreOneProperty) {
    Material material;
    material.SetFloat(MaterialProperty::FillAmount, 0.25f);
    EXPECT_EQ(material.GetFloat(MaterialProperty::IdOf(MaterialProperty::FillAmount)), 0.25f);
    material.SetColor(MaterialProperty::IdOf(MaterialProperty::HoneyColor), Color(0.5f, 0.4f, 0.3f, 1.0f));
    EXPECT_EQ(material.GetColor(MaterialProperty::HoneyColor), Color(0.5f, 0.4f, 0.3f, 1.0f));
    // A name the game does not know gets a number of its own, the same every time.
    material.SetFloat("_Wobble", 2.0f);
    EXPECT_EQ(MaterialProperty::Intern("_Wobble"), MaterialProperty::Intern("_Wobble"));
    EXPECT_EQ(material.GetFloat(MaterialProperty::Intern("_Wobble")), 2.0f);
    EXPECT_EQ(MaterialProperty::NameOf(MaterialProperty::Intern("_Wobble")), "_Wobble");
    // Reading a name never set gives the default and hands out no number.
    EXPECT_EQ(material.GetFloat("_NeverSet"), 0.0f);
    EXPECT_FALSE(material.HasProperty("_NeverSet"));
    EXPECT_FALSE(MaterialProperty::Lookup("_NeverSet"));
    // The known names keep their own numbers.
    EXPECT_EQ(MaterialProperty::Intern(MaterialProperty::Rails),
              MaterialProperty::IdOf(MaterialProperty::Rails));
    const auto floats = material.FloatProperties();
    EXPECT_EQ(floats.size(), 2u);
    EXPECT_EQ(floats.at("_Wobble"), 2.0f);
    EXPECT_EQ(material.ColorProperties().count(std::string(Material::MainColor)), 1u);
}

TEST(Material, TheVersionMovesWithEveryChangeAndOnlyWithOne) {
    Material material;
    const auto fill = MaterialProperty::IdOf(MaterialProperty::FillAmount);
    uint64_t version = material.Version();
    material.SetFloat(fill, 0.5f); // a new property
    EXPECT_NE(material.Version(), version);
    version = material.Version();
    material.SetFloat(fill, 0.5f); // the value it holds
    material.SetColor(Material::MainColorId, Colors::White);
    EXPECT_EQ(material.Version(), version);
    material.SetFloat(fill, 0.75f);
    EXPECT_NE(material.Version(), version);
    version = material.Version();
    material.SetTextureOffset(Material::MainTextureId, {0.1f, 0.0f});
    EXPECT_NE(material.Version(), version);
    // Materials made one after another where the last was freed never share a version.
    std::set<uint64_t> versions;
    for (int i = 0; i < 50; ++i) {
        auto made = std::make_unique<Material>("m", Color(0.1f, 0.2f, 0.3f, 1.0f));
        made->SetFloat(fill, 0.5f);
        EXPECT_TRUE(versions.insert(made->Version()).second) << i;
    }
}

} // namespace
} // namespace buzz
