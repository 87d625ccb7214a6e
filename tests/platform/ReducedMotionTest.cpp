/*
 * Checks how the stored preference and the device's setting combine into one answer. The first
 * test passes both in directly; the second uses the form without arguments, which looks them up in
 * the running application.
 */
#include "platform/ReducedMotion.h"

#include "platform/Application.h"
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <optional>

namespace buzz {
namespace {

TEST(ReducedMotion, TheStoredChoiceWinsAndAnythingElseFollowsTheSystem) {
    struct Case {
        std::optional<int> stored; // none: the key is absent
        bool system, on;
    };
    // Only 0 and 1 count as a choice: 0 turns it off although the system has it on, while 2 and -1
    // give the system's answer, as an absent key does.
    const Case cases[] = {{std::nullopt, false, false},
                          {std::nullopt, true, true},
                          {0, true, false},
                          {1, false, true},
                          {2, true, true},
                          {-1, false, false}};
    for (const Case& c : cases) {
        // A new store for each case keeps the absent key truly absent.
        MemoryPreferenceStore store;
        if (c.stored) store.SetInt(ReducedMotion::Key, *c.stored);
        EXPECT_EQ(ReducedMotion::IsOn(store, c.system), c.on)
            << (c.stored ? std::to_string(*c.stored) : "absent") << " with the system " << c.system;
    }
    // A value of another type is no choice either.
    MemoryPreferenceStore store;
    store.SetString(ReducedMotion::Key, "1");
    EXPECT_TRUE(ReducedMotion::IsOn(store, true));
    EXPECT_FALSE(ReducedMotion::IsOn(store, false));
}

TEST(ReducedMotion, TheRunningApplicationAnswersFromItsStoreAndItsDevice) {
    EXPECT_FALSE(ReducedMotion::IsOn()); // nothing runs
    ApplicationSettings settings;
    settings.memoryStorage = true;
    Application app(settings);
    EXPECT_FALSE(ReducedMotion::IsOn());
    app.SetSystemReducedMotion(true);
    EXPECT_TRUE(ReducedMotion::IsOn());
    // The stored 0 outweighs the system setting, which is still on.
    app.Preferences().SetInt(ReducedMotion::Key, 0);
    EXPECT_FALSE(ReducedMotion::IsOn());
}

} // namespace
} // namespace buzz
