/*
 * Checks that one seed gives the run and each named subsystem its own sequence of draws. The run's
 * stream is held against a plain generator with the same seed, the named streams against a second
 * set with the same seed and a third with another. Fixed values for seed 1 then pin how a name and
 * a seed become a sequence.
 */
#include "platform/RandomStreams.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace buzz {
namespace {

// Advances the caller's generator, so a second call on the same one continues the sequence instead
// of repeating it.
std::vector<uint32_t> Draw(Random& random, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.Next());
    return values;
}

TEST(RandomStreamsTest, TheRunStreamIsTheSeedsOwnSequenceWhateverElseDraws) {
    Random plain(9);
    const std::vector<uint32_t> expected = Draw(plain, 40);
    RandomStreams streams(9);
    std::vector<uint32_t> run;
    for (int i = 0; i < 40; ++i) {
        // Other subsystems draw between the run's draws, and start streams midway.
        streams.Stream(RandomStream::Ads).Next();
        if (i % 3 == 0) streams.Stream(RandomStream::Wheel).Range(0, 8);
        // The first request for this stream comes after twenty run draws, so creating a stream
        // must not disturb the run either.
        if (i == 20) streams.Stream(RandomStream::Queens).Range(0.0f, 1.0f);
        run.push_back(streams.Run().Next());
    }
    EXPECT_EQ(run, expected);
}

TEST(RandomStreamsTest, EachStreamIsRepeatableAndApartFromTheOthers) {
    const std::vector<std::string_view> names{RandomStream::Ads, RandomStream::Boosters, RandomStream::Wheel,
                                              RandomStream::Queens, RandomStream::PowerUps};
    RandomStreams first(3), again(3), otherSeed(4);
    // The run's own draws go in first, so the pairwise check below also compares them with the
    // named streams.
    std::vector<std::vector<uint32_t>> sequences{Draw(first.Run(), 8)};
    for (std::string_view name : names) {
        const std::vector<uint32_t> values = Draw(first.Stream(name), 8);
        EXPECT_EQ(Draw(again.Stream(name), 8), values) << name;
        EXPECT_NE(Draw(otherSeed.Stream(name), 8), values) << name;
        sequences.push_back(values);
    }
    for (size_t i = 0; i < sequences.size(); ++i)
        for (size_t j = i + 1; j < sequences.size(); ++j)
            EXPECT_NE(sequences[i], sequences[j]) << i << " and " << j;
    // A stream handed out earlier keeps its place while others are added.
    Random& ads = first.Stream(RandomStream::Ads);
    // Callers may hold the reference across this insertion, so the address must not change.
    first.Stream("later");
    EXPECT_EQ(&ads, &first.Stream(RandomStream::Ads));
}

TEST(RandomStreamsTest, StreamsAreTheSameOnEveryPlatform) {
    // Reference draws: a change here moves every seeded draw of the subsystems.
    RandomStreams streams(1);
    EXPECT_EQ(streams.Stream(RandomStream::Ads).Next(), 0x7c8e267bu);
    EXPECT_EQ(streams.Stream(RandomStream::Wheel).Next(), 0xce64df7cu);
}

} // namespace
} // namespace buzz
