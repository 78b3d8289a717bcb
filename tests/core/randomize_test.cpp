// The list shuffle and the character record's own copies of its lists.
#include <algorithm>
#include <map>
#include <numeric>
#include <string>

#include "core/core_fixture.h"
#include "core/karakter_bilgi.h"
#include "core/randomize.h"

namespace {

using core::GameInfo;
using coretest::CoreTest;

// The fixed seed makes every run draw the same numbers, so the result is repeatable and the bounds
// cannot fail by chance from one run to the next.
TEST(Randomize, TwoElementsStayOrSwapAboutEquallyOften) {
    engine::Random rng(123);
    int swapped = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        std::vector<int> v = {1, 2};
        core::randomize(v, rng);
        ASSERT_TRUE((v == std::vector<int>{1, 2}) || (v == std::vector<int>{2, 1}));
        // The comparison adds 1 when the 2 has come to the front, which for two elements means a
        // swap.
        swapped += v[0] == 2;
    }
    // Binomial(4000, 0.5): mean 2000, sd ~32; 6 sd either side.
    EXPECT_GT(swapped, 1800);
    EXPECT_LT(swapped, 2200);
}

TEST(Randomize, EveryPermutationOfThreeOccurs) {
    engine::Random rng(5);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v = {0, 1, 2};
        core::randomize(v, rng);
        ++seen[v];
    }
    // The loop below visits only orders that occurred, so the size check is what reports a missing
    // one.
    ASSERT_EQ(seen.size(), 6u);
    // 6000 draws over 3! = 6 orders give 1000 each, with a standard deviation of about 29, so 150
    // is roughly five of them.
    for (auto& [perm, n] : seen) EXPECT_NEAR(n, 1000, 150);
}

TEST(Randomize, KeepsTheElementsAndLeavesShortListsAlone) {
    engine::Random rng(9);
    std::vector<std::string> names(50);
    for (int i = 0; i < 50; ++i) names[i] = "n" + std::to_string(i);
    // Despite its name this copy holds the starting order, which is not yet sorted as text: "n10"
    // sorts before "n2". Both lists are therefore sorted before the final comparison.
    auto sorted = names;
    core::randomize(names, rng);
    EXPECT_NE(names, sorted);
    std::sort(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);

    // Lengths 0 and 1 leave nothing to swap, and must not lead to an index outside the list.
    std::vector<int> empty, one = {7};
    core::randomize(empty, rng);
    core::randomize(one, rng);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST_F(CoreTest, GameInfoRandomizeUsesAFreshGeneratorEachCall) {
    start();
    std::vector<int> base(20);
    std::iota(base.begin(), base.end(), 0);
    auto a = base, b = base;
    // Both lists start out equal, so generators with the same seed would give equal results. With
    // 20! possible orders, a chance match is negligible.
    GameInfo::Randomize(a);
    GameInfo::Randomize(b);
    EXPECT_NE(a, b) << "two calls draw from two different generators";
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, base);
}

TEST(KarakterBilgi, CopiesTheListsItIsGiven) {
    std::vector<int> sets = {57, 101}, music = {1, 2, 3};
    core::KarakterBilgi k(7, "Fıstık", sets, music);
    // The caller's lists are appended to, overwritten and cleared after construction. A record
    // that shared them would show 1 in place of 57 and no music at all.
    sets.push_back(9);
    sets[0] = 1;
    music.clear();
    EXPECT_EQ(k.ResimNo, 7);
    EXPECT_EQ(k.KarakterAdi, "Fıstık");
    EXPECT_EQ(k.SesBaslangicNumaralari, (std::vector<int>{57, 101}));
    EXPECT_EQ(k.MusicNumaralari, (std::vector<int>{1, 2, 3}));
}

}  // namespace
