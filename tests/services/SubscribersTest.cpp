#include "services/Subscribers.h"

#include <gtest/gtest.h>

#include <string>

namespace buzz {
namespace {

TEST(SubscribersTest, EachSubscriberHearsOnceInOrderAndARemovedOneNoMore) {
    Subscribers list;
    std::string heard;
    int a = 0, b = 0, c = 0;
    list.Add(&a, [&] { heard += 'a'; });
    list.Add(&b, [&] {
        heard += 'b';
        list.Remove(&c); // during the raise: c is not called
    });
    list.Add(&a, [&] { heard += 'A'; }); // already in: not added again
    list.Add(&c, [&] { heard += 'c'; });
    list.Raise();
    list.Remove(&a);
    list.Raise();
    EXPECT_EQ(heard, "abb");
    EXPECT_EQ(list.Count(), 1u);
}

} // namespace
} // namespace buzz
