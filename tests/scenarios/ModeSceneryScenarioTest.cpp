// Every apiary is its own place: each mode draws the scenery its content names, hung under
// that mode's surroundings, drawn by the cartoon art, and none of another mode's; the mode
// selection's cards show a little view of each place, locked ones too.
#include "ScenarioFixture.h"

#include "platform/Image.h"
#include "progression/ModeSelectDetail.h"
#include "render/CartoonArt.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"

#include <set>
#include <string>

namespace buzz {

namespace {

// The walk starts at the object itself, so a root counts as under itself. It ends at the top of
// the hierarchy, so a null object or a null root gives false.
bool Under(const SceneObject* object, const SceneObject* root) {
    for (; object; object = object->Parent())
        if (object == root) return true;
    return false;
}

} // namespace

TEST_F(ScenarioTest, EveryModeDrawsItsOwnSceneryAndNoneOfAnothers) {
    const GameContent content = ShippedContent();
    // Indexed like content.modes: own[i] holds the art names of mode i, and a name its content
    // lists twice counts once.
    std::vector<std::set<std::string>> own;
    for (const GameContent::Mode& mode : content.modes) {
        own.emplace_back();
        for (const GameContent::Scenery& piece : mode.scenery)
            own.back().insert(piece.art);
    }
    // Each place has a piece no other place has.
    for (size_t i = 0; i < own.size(); ++i) {
        // All the art of the other places together. Places may share pieces: {a, b} and {b, c}
        // pass, while {a, b} beside {a, b, c} fails for the first, which has nothing of its own.
        std::set<std::string> others;
        for (size_t j = 0; j < own.size(); ++j)
            if (j != i) others.insert(own[j].begin(), own[j].end());
        EXPECT_TRUE(std::any_of(own[i].begin(), own[i].end(), [&](const std::string& art) {
            return !others.count(art);
        })) << content.modes[i].name;
    }

    Start();
    ASSERT_TRUE(EnterGame());
    GlyphAtlas atlas;
    SceneDrawer drawer(atlas);
    for (size_t mode = 0; mode < content.modes.size(); ++mode) {
        // The first start is expected to enter mode 0. Later modes are chosen by calling the
        // selection directly, and the loading scene must be reached before the game can be entered
        // again.
        if (mode > 0) {
            GetWorld().FindComponent<ModeSelectDetail>()->ModeChangeFunction(static_cast<int>(mode));
            ASSERT_TRUE(session->AdvanceUntil([&] { return Scene() == "CLoadingScene"; }, 3.0));
            ASSERT_TRUE(EnterGame());
        }
        // Checked before the mode's surroundings are looked up, so that the drawing is compared
        // with the place really entered.
        ASSERT_EQ(ProcessManager::CurrentMode, static_cast<int>(mode));
        session->Advance(1.0);
        const SceneObject* surroundings = ProcessManager::Instance->hiveclass[mode].EvnObject.Get();
        DrawList list;
        drawer.Build(GetWorld(), list);
        std::set<std::string> drawn;
        for (const DrawItem& item : list.items) {
            // Other world shapes are left out; for a scenery shape the item's text is its art
            // name.
            if (item.kind != DrawKind::WorldShape || !CartoonArt::IsScenery(item.text)) continue;
            drawn.insert(std::string(item.text));
            EXPECT_TRUE(Under(item.source, surroundings)) << content.modes[mode].name << ": " << item.text;
            EXPECT_FALSE(item.rect.IsEmpty()) << content.modes[mode].name << ": " << item.text;
        }
        // Equal sets fail both ways: on a piece the content names but nothing draws, and on one
        // drawn that belongs to another mode.
        EXPECT_EQ(drawn, own[mode]) << content.modes[mode].name;
    }
}

TEST_F(ScenarioTest, EveryModeCardShowsItsPlace) {
    const GameContent content = ShippedContent();
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5); // past the loading panel and the cards' build
    EXPECT_EQ(Tap("UI/MainUI/ModesButton"), "UI/MainUI/ModesButton");
    session->StepFrames(1);
    GlyphAtlas atlas;
    SceneDrawer drawer(atlas);
    DrawList list;
    drawer.Build(GetWorld(), list);
    std::set<std::string> pictures;
    for (size_t mode = 0; mode < content.modes.size(); ++mode) {
        const std::string card = "UI/ModeSelectScreen/Content/ModeButton[" + std::to_string(mode) + "]/Place";
        SceneObject* place = At(card);
        ASSERT_NE(place, nullptr) << card;
        // The component's picture and the drawn item are checked apart, since a card could hold
        // the right picture and still not draw it.
        EXPECT_EQ(place->Get<Image>()->picture, content.modes[mode].picture) << card;
        const DrawItem* drawn = list.FirstOf(*place, DrawKind::Image);
        ASSERT_NE(drawn, nullptr) << card << " (mode 1 and later are locked)";
        EXPECT_EQ(drawn->text, content.modes[mode].picture);
        pictures.insert(content.modes[mode].picture);
    }
    // The set drops repeats, so the sizes match only if no two modes share a picture.
    EXPECT_EQ(pictures.size(), content.modes.size());
}

} // namespace buzz
