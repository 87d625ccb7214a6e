// The kinds an object finds without a search (the layout's and the interface drawing's)
// are found as a search finds them: the first of the kind, in the order they were added.
#include "WorldFixture.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/ScrollList.h"
#include "platform/TextLabel.h"
#include "platform/UiRect.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

struct Plain : Component {};

template <class T> T* Searched(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <class T> void ExpectFoundAsSearched(World& world, const char* kind) {
    SCOPED_TRACE(kind);
    SceneObject& object = world.Create(kind);
    EXPECT_EQ(object.Get<T>(), nullptr);
    object.Add<Plain>();
    EXPECT_EQ(object.Get<T>(), nullptr);
    T& first = object.Add<T>();
    object.Add<T>();
    EXPECT_EQ(object.Get<T>(), &first);
    EXPECT_EQ(object.Get<T>(), Searched<T>(object));
}

TEST(SceneObjectLookup, EachKeptKindIsTheFirstOfItsKindAsASearchFindsIt) {
    testing::SteppedWorld w;
    ExpectFoundAsSearched<Canvas>(w.world, "canvas");
    ExpectFoundAsSearched<UiRect>(w.world, "rectangle");
    ExpectFoundAsSearched<Image>(w.world, "image");
    ExpectFoundAsSearched<Button>(w.world, "button");
    ExpectFoundAsSearched<TextLabel>(w.world, "label");
    ExpectFoundAsSearched<ScrollList>(w.world, "scroll list");
    ExpectFoundAsSearched<Animator>(w.world, "animator");
}

} // namespace
} // namespace buzz
