// The app's own pictures and the label font are in the content folder with
// the sizes the screens are laid out for.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <string>
#include <string_view>

#include "tools/art_png.h"

namespace {

using art_test::kContent;

// Checks the app's pictures and label font straight from the content folder, without starting the
// app. A table row gives a path below kContent, the exact pixel size and whether the picture must
// cover its whole area; the first test loads each row and compares. The second compares the idle
// and active picture of each arrow, and the third opens the font through SDL_ttf and asks for
// single letters. The tests share just constants, so they can run in any order.
struct AppArt {
    const char* path;
    int width, height;
    bool opaque;  // full-screen backgrounds cover everything; the rest is cut out
};

// The test walks this table, not the folder, so a new picture is covered once it has a row here.
// Sizes are matched exactly: a button 479 pixels wide fails against 480.
constexpr AppArt kAppArt[] = {
    {"Sprites/Yildiz/Yildiz1.png", 160, 160, false},
    {"Sprites/Yildiz/Yildiz2.png", 160, 160, false},
    {"Ortak/uygulamaCikisReklamlar/yeniReklam0.png", 1000, 600, false},
    {"Ortak/uygulamaCikisReklamlar/yeniReklam1.png", 1000, 600, false},
    {"Ortak/uygulamaCikisReklamlar/yeniReklam2.png", 1000, 600, false},
    {"Ortak/digerUygulamalar/0.png", 600, 600, false},
    {"Ortak/digerUygulamalar/1.png", 600, 600, false},
    {"Ortak/digerUygulamalar/2.png", 600, 600, false},
    {"UI/Arrows/Up_Idle.png", 220, 220, false},
    {"UI/Arrows/Up_Active.png", 220, 220, false},
    {"UI/Arrows/Down_Idle.png", 220, 220, false},
    {"UI/Arrows/Down_Active.png", 220, 220, false},
    {"UI/Arrows/Left_Idle.png", 220, 220, false},
    {"UI/Arrows/Left_Active.png", 220, 220, false},
    {"UI/Arrows/Right_Idle.png", 220, 220, false},
    {"UI/Arrows/Right_Active.png", 220, 220, false},
    {"UI/Buttons/Green.png", 480, 160, false},
    {"UI/Buttons/Blue.png", 480, 160, false},
    {"UI/Buttons/Orange.png", 480, 160, false},
    {"UI/Buttons/Pink.png", 480, 160, false},
    {"UI/Buttons/Purple.png", 480, 160, false},
    {"UI/Buttons/Red.png", 480, 160, false},
    {"UI/Buttons/Yellow.png", 480, 160, false},
    {"UI/Buttons/White.png", 480, 160, false},
    {"UI/Buttons/Card.png", 300, 300, false},
    {"UI/Icons/Back.png", 180, 180, false},
    {"UI/Icons/Settings.png", 180, 180, false},
    {"UI/Icons/Home.png", 180, 180, false},
    {"UI/Icons/Share.png", 180, 180, false},
    {"UI/Icons/MusicOn.png", 180, 180, false},
    {"UI/Icons/MusicOff.png", 180, 180, false},
    {"UI/Icons/LongSoundOn.png", 180, 180, false},
    {"UI/Icons/LongSoundOff.png", 180, 180, false},
    {"UI/Icons/Close.png", 180, 180, false},
    {"UI/Icons/Play.png", 180, 180, false},
    {"UI/Icons/Rate.png", 180, 180, false},
    {"UI/Icons/MoreGames.png", 180, 180, false},
    {"UI/VideoLock.png", 160, 160, false},
    {"UI/Popup/Frame.png", 900, 1100, false},
    {"UI/Popup/Ribbon.png", 800, 180, false},
    {"UI/Progress/Frame.png", 820, 90, false},
    {"UI/Progress/Fill.png", 790, 60, false},
    {"UI/Logo.png", 1000, 560, false},
    {"UI/Backgrounds/Home.png", 1080, 1920, true},
    {"UI/Backgrounds/List.png", 1080, 1920, true},
    {"UI/Backgrounds/Play.png", 1080, 1920, true},
    {"UI/Backgrounds/Loading.png", 1080, 1920, true},
};

TEST(ArtApp, EveryAppPictureExistsWithItsSizeAndBackground) {
    for (const AppArt& a : kAppArt) {
        SCOPED_TRACE(a.path);
        const auto p = art_test::load_png(kContent / a.path);
        // Has to be an ASSERT because p is dereferenced below. It ends the whole test, so rows
        // after the first unreadable picture are not checked in that run.
        ASSERT_TRUE(p.has_value()) << "missing or unreadable";
        EXPECT_EQ(p->width, a.width);
        EXPECT_EQ(p->height, a.height);
        if (a.opaque) {
            EXPECT_EQ(art_test::opaque_fraction(*p), 1.0);
        } else {
            EXPECT_EQ(p->alpha(0, 0), 0) << "corner is not transparent";
            // A completely empty picture would pass the corner check, so a minimum share of opaque
            // content is required as well.
            EXPECT_GT(art_test::opaque_fraction(*p), 0.2);
        }
    }
}

// Idle and active arrows must be told apart at a glance.
TEST(ArtApp, ActiveArrowsDifferFromIdleOnes) {
    for (const char* dir : {"Up", "Down", "Left", "Right"}) {
        const auto idle = art_test::load_png(kContent / "UI/Arrows" / (std::string(dir) + "_Idle.png"));
        const auto active = art_test::load_png(kContent / "UI/Arrows" / (std::string(dir) + "_Active.png"));
        ASSERT_TRUE(idle && active) << dir;
        EXPECT_GT(art_test::differing_fraction(*idle, *active, 20), 0.2) << dir;
    }
}

TEST(ArtApp, LabelFontHasEveryTurkishLetter) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont((kContent / "Fonts/Main.ttf").c_str(), 24);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // A char32_t string yields one code point per step, so ğ is looked up whole and not as two
    // UTF-8 bytes. A miss is printed in hex, for ğ as U+11f, and the loop goes on to list the
    // others.
    for (char32_t ch : std::u32string_view(U"ÇçĞğİıÖöŞşÜüAZaz09!?")) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, ch)) << "missing U+" << std::hex << static_cast<unsigned>(ch);
    }
    // Fonts have to be closed while SDL_ttf is still initialised, so this comes before TTF_Quit.
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
