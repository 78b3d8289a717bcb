// The character pictures: every character has its list thumbnail, at least
// four pose pictures and four singing pictures, each on a transparent
// background with real content; the poses of one character differ from
// each other, and the characters differ from each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/art_png.h"

namespace {

using art_test::kContent;
using art_test::Picture;

constexpr int kCharacters = 112;

std::filesystem::path character_dir(int c) { return kContent / "1_Karakterler" / std::to_string(c); }

Picture must_load(const std::filesystem::path& path) {
    auto p = art_test::load_png(path);
    EXPECT_TRUE(p.has_value()) << "cannot read " << path;
    return p.value_or(Picture{});
}

struct CharacterPictures {
    Picture thumbnail;
    std::vector<Picture> poses;
    std::vector<Picture> singing;
};

CharacterPictures load_character(int c) {
    CharacterPictures cp;
    cp.thumbnail = must_load(character_dir(c) / "1.png");
    for (const auto& f : art_test::pngs_in(character_dir(c) / "2")) cp.poses.push_back(must_load(f));
    for (int k = 1; k <= 4; ++k)
        cp.singing.push_back(must_load(character_dir(c) / ("2_" + std::to_string(k) + ".png")));
    return cp;
}

// Checks one picture: transparent all round, with a solid figure in it.
void expect_figure(const Picture& p, const std::string& what, double min_opaque) {
    ASSERT_GT(p.width, 0) << what;
    EXPECT_EQ(art_test::border_alpha(p), 0) << what << ": background not transparent or figure cut off at the edge";
    EXPECT_GT(art_test::opaque_fraction(p), min_opaque) << what << ": too little opaque content";
}

TEST(ArtCharacters, EveryCharacterHasThumbnailPosesAndSingingPictures) {
    for (int c = 1; c <= kCharacters; ++c) {
        SCOPED_TRACE("character " + std::to_string(c));
        const CharacterPictures cp = load_character(c);
        EXPECT_EQ(cp.thumbnail.width, cp.thumbnail.height) << "thumbnail is not square";
        expect_figure(cp.thumbnail, "thumbnail", 0.25);
        ASSERT_GE(cp.poses.size(), 4u) << "fewer than four pose pictures";
        for (size_t i = 0; i < cp.poses.size(); ++i) {
            expect_figure(cp.poses[i], "pose " + std::to_string(i), 0.08);
            // The play screen stacks the poses, so they share one size.
            EXPECT_EQ(cp.poses[i].width, cp.poses[0].width);
            EXPECT_EQ(cp.poses[i].height, cp.poses[0].height);
        }
        for (size_t k = 0; k < cp.singing.size(); ++k) {
            expect_figure(cp.singing[k], "singing " + std::to_string(k + 1), 0.08);
            EXPECT_EQ(cp.singing[k].width, cp.poses[0].width) << "singing picture differs in size from the poses";
            EXPECT_EQ(cp.singing[k].height, cp.poses[0].height);
        }
    }
}

// A dance made of identical pictures would not move; singing pictures that
// match would make the arrows indistinguishable.
TEST(ArtCharacters, PosesAndSingingPicturesOfOneCharacterDiffer) {
    for (int c : {1, 5, 9, 28, 63, 112}) {  // one of several body shapes each
        SCOPED_TRACE("character " + std::to_string(c));
        const CharacterPictures cp = load_character(c);
        ASSERT_GE(cp.poses.size(), 4u);
        for (const auto* set : {&cp.poses, &cp.singing}) {
            for (size_t i = 0; i < set->size(); ++i) {
                for (size_t j = i + 1; j < set->size(); ++j) {
                    EXPECT_GT(art_test::differing_fraction((*set)[i], (*set)[j]), 0.01)
                        << "pictures " << i << " and " << j;
                }
            }
        }
    }
}

TEST(ArtCharacters, AllThumbnailsDifferPairwise) {
    std::vector<Picture> thumbs;
    for (int c = 1; c <= kCharacters; ++c) thumbs.push_back(must_load(character_dir(c) / "1.png"));
    double least = 1;
    int least_a = 0, least_b = 0;
    for (int a = 0; a < kCharacters; ++a) {
        for (int b = a + 1; b < kCharacters; ++b) {
            ASSERT_EQ(thumbs[a].width, thumbs[b].width);
            const double d = art_test::differing_fraction(thumbs[a], thumbs[b]);
            if (d < least) {
                least = d;
                least_a = a + 1;
                least_b = b + 1;
            }
        }
    }
    // Two characters that differ only in a small detail would fall well below this.
    EXPECT_GT(least, 0.15) << "characters " << least_a << " and " << least_b << " look alike";
}

}  // namespace
