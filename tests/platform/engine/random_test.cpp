/*
 * Checks that a seed fixes both the game draws and the stream seeds, that taking stream seeds does
 * not shift the draws, and that entropy seeds vary.
 */
#include "platform/engine/random.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace mg {
namespace {

std::vector<int> draws(Random& random, int count) {
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(random.range(0, 1000000));
    return values;
}

TEST(Random, TheSameSeedDrawsTheSameAndStreamsLeaveTheGameDrawsAlone) {
    Random plain, withStreams;
    plain.seed(5);
    withStreams.seed(5);
    const std::uint32_t firstStream = withStreams.streamSeed();
    EXPECT_NE(withStreams.streamSeed(), firstStream);  // each stream its own
    // Two stream seeds were taken from one generator only, so equal draws here show that range and
    // streamSeed advance separate sequences.
    EXPECT_EQ(draws(withStreams, 50), draws(plain, 50));

    // A reseed starts both sequences again.
    withStreams.seed(5);
    EXPECT_EQ(withStreams.streamSeed(), firstStream);
    EXPECT_EQ(withStreams.seedValue(), 5u);
}

TEST(Random, NeighbouringSeedsGiveUnrelatedStreamsAndEntropyVaries) {
    std::set<std::uint32_t> streams, entropy;
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        Random random;
        random.seed(seed);
        streams.insert(random.streamSeed());
        entropy.insert(Random::entropySeed());
    }
    EXPECT_EQ(streams.size(), 100u);
    // Entropy seeds may coincide by chance, so up to nine repeats in 100 pass.
    EXPECT_GT(entropy.size(), 90u);
}

}  // namespace
}  // namespace mg
