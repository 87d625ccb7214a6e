/*
 * Checks the state that images, animators, materials and particle effects keep and report, without
 * looking at anything drawn. The particle tests depend on order: the effect's fields are set
 * first, FlushCreated then starts an effect that plays on activation, and stepped seconds run it
 * on. The other tests read back right after a write and step no time.
 */
#include "WorldFixture.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/ParticleEffect.h"
#include "platform/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace buzz {
namespace {

using testing::SteppedWorld;

TEST(UiImageTest, FillAmountStaysWithinZeroAndOne) {
    SteppedWorld w;
    Image& bar = w.world.Create("Bar").Add<Image>();
    EXPECT_EQ(bar.FillAmount(), 1.0f);
    struct Case {
        float set, read;
    };
    for (const Case& c : std::vector<Case>{{0.3f, 0.3f}, {-0.5f, 0.0f}, {1.0025f, 1.0f}, {0.0f, 0.0f}}) {
        bar.SetFillAmount(c.set);
        EXPECT_EQ(bar.FillAmount(), c.read) << c.set;
    }
    LogCapture log;
    // NaN compares false with both limits, so an ordinary clamp could let it through. It has to
    // end as 0 with a single warning, and the capture must exist before the call to count it.
    bar.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar.FillAmount(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(UiAnimatorTest, FlagsReadAsSetAndCountOnlyRealChanges) {
    SteppedWorld w;
    Animator& anim = w.world.Create("Belt").Add<Animator>();
    EXPECT_FALSE(anim.GetBool("Move"));
    anim.SetBool("Move", true);
    anim.SetBool("Stay", false);
    // Taken after both writes, which leaves open whether writing false to an unset flag counts as
    // a change.
    const uint64_t afterSet = anim.ChangeCount();
    anim.SetBool("Move", true);
    EXPECT_EQ(anim.ChangeCount(), afterSet);
    EXPECT_TRUE(anim.GetBool("Move"));
    EXPECT_FALSE(anim.GetBool("Stay"));
    anim.SetBool("Move", false);
    EXPECT_FALSE(anim.GetBool("Move"));
    EXPECT_GT(anim.ChangeCount(), afterSet);
}

TEST(UiAnimatorTest, TriggerHoldsUntilConsumedOrReset) {
    SteppedWorld w;
    Animator& anim = w.world.Create("Coin").Add<Animator>();
    anim.SetTrigger("Pulse");
    // Setting it twice before it is consumed leaves one trigger, not two: the second
    // ConsumeTrigger below finds nothing.
    anim.SetTrigger("Pulse");
    EXPECT_TRUE(anim.IsTriggerSet("Pulse"));
    EXPECT_TRUE(anim.ConsumeTrigger("Pulse"));
    EXPECT_FALSE(anim.ConsumeTrigger("Pulse"));
    anim.SetTrigger("Shake");
    anim.ResetTrigger("Shake");
    EXPECT_FALSE(anim.IsTriggerSet("Shake"));
    EXPECT_FALSE(anim.GetBool("Pulse"));
}

TEST(MaterialTest, SharedMaterialChangesEveryRendererThatHoldsIt) {
    SteppedWorld w;
    auto roller = std::make_shared<Material>("Roller");
    ShapeRenderer& left = w.world.Create("Left").Add<ShapeRenderer>();
    ShapeRenderer& right = w.world.Create("Right").Add<ShapeRenderer>();
    left.SetMaterial(roller);
    right.materials = {std::make_shared<Material>("Frame"), roller};
    // The color is set after both renderers took the material, so they see it only by sharing the
    // object. GetMaterial gives the first entry, which for the right one is the untouched Frame.
    roller->SetColor(Material::MainColor, Colors::Red);
    EXPECT_EQ(left.GetMaterial()->GetColor(), Colors::Red);
    EXPECT_EQ(right.materials[1]->GetColor(), Colors::Red);
    EXPECT_EQ(right.GetMaterial()->GetColor(), Colors::White);
    auto background = std::make_shared<Material>("Background");
    left.SetMaterial(background);
    // SetMaterial replaces the first entry instead of adding one.
    EXPECT_EQ(left.materials.size(), 1u);
    EXPECT_EQ(left.GetMaterial(), background);
}

TEST(MaterialTest, PropertiesReadBackAndUnsetOnesGiveDefaults) {
    Material honey("Honey");
    EXPECT_EQ(honey.GetColor("_TopColor"), Colors::White);
    EXPECT_EQ(honey.GetFloat("_FillAmount"), 0.0f);
    EXPECT_EQ(honey.GetTextureOffset(), glm::vec2(0.0f));
    // The reads above must not create the property they asked for.
    EXPECT_FALSE(honey.HasProperty("_FillAmount"));
    const uint64_t before = honey.Version();
    honey.SetFloat("_FillAmount", 2.6f);
    honey.SetColor("_TopColor", Colors::Black);
    honey.SetTextureOffset(Material::MainTexture, {0.6f, 0.0f});
    EXPECT_EQ(honey.GetFloat("_FillAmount"), 2.6f);
    EXPECT_EQ(honey.GetColor("_TopColor"), Colors::Black);
    EXPECT_EQ(honey.GetTextureOffset(), glm::vec2(0.6f, 0.0f));
    EXPECT_TRUE(honey.HasProperty("_FillAmount"));
    // Each of the three writes raises the version by one.
    EXPECT_EQ(honey.Version(), before + 3);
}

TEST(ParticleEffectTest, OneShotPlaysForItsDurationThenRemovesItselfWhenAsked) {
    SteppedWorld w;
    SceneObject& burst = w.world.Create("Burst");
    ParticleEffect& effect = burst.Add<ParticleEffect>();
    // Set before FlushCreated, because that is where the effect starts.
    effect.duration = 0.5f;
    effect.removeWhenDone = true;
    w.world.FlushCreated();
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(effect.PlayCount(), 1u);
    w.Seconds(0.4);
    EXPECT_TRUE(effect.IsPlaying());
    w.Seconds(0.2);
    // At 0.6 s the half second is over and the object is removed, so it is looked up by name
    // instead of through the references above.
    EXPECT_EQ(w.world.Find("Burst"), nullptr);
}

TEST(ParticleEffectTest, AnEffectThatHidesWhenDonePlaysAgainAtEveryShow) {
    SteppedWorld w;
    SceneObject& sparkle = w.world.Create("Sparkle");
    ParticleEffect& effect = sparkle.Add<ParticleEffect>();
    effect.duration = 0.5f;
    effect.hideWhenDone = true;
    w.world.FlushCreated();
    w.Seconds(0.6);
    EXPECT_FALSE(sparkle.ActiveSelf());
    sparkle.SetActive(true);
    EXPECT_TRUE(effect.IsPlaying());
    // FlushCreated gave the first play and SetActive the second. Hiding keeps the object, so the
    // references stay usable.
    EXPECT_EQ(effect.PlayCount(), 2u);
}

TEST(ParticleEffectTest, LoopingEffectPlaysUntilStopped) {
    SteppedWorld w;
    SceneObject& sparkle = w.world.Create("Sparkle");
    ParticleEffect& effect = sparkle.Add<ParticleEffect>();
    effect.loop = true;
    // With this off, FlushCreated leaves the effect idle until Play is called.
    effect.playOnActivate = false;
    w.world.FlushCreated();
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    w.Seconds(3.0);
    EXPECT_TRUE(effect.IsPlaying());
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_NE(w.world.Find("Sparkle"), nullptr);
}

} // namespace
} // namespace buzz
