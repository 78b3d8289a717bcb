// The desktop's in-app share sheet: what it shows and keeps, copying the text
// to the clipboard, and opening the picture's folder with the opener program
// started directly (the folder's path one argument, never through a shell).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop/desktop_share_sheet.h"
#include "platform/fake_opener.h"

namespace {

using platform::DesktopShareSheet;
using platform::DesktopShareSheetOptions;
using platform::ShareRequest;
using platform_test::FakeOpener;

// Supplies a sheet with a fake opener, a fake clipboard and a log that the tests can read back.
// GoogleTest builds a new fixture for each test, so nothing recorded here carries over.
struct SheetFixture : ::testing::Test {
    FakeOpener fake;
    std::vector<std::pair<int, std::string>> log;
    std::vector<std::string> clipboard;
    // Read at the moment of a copy, not when the options are built, so a test can break the
    // clipboard under an existing sheet.
    bool clipboardWorks = true;

    // The two lambdas capture this, so a sheet made from these options must not be used after the
    // fixture is gone. Starting programs is off by default; a test that wants the opener to run
    // has to turn it on.
    DesktopShareSheetOptions options(const std::filesystem::path& dataDir) {
        return {.dataDir = dataDir,
                .startPrograms = false,
                .openerProgram = fake.program(),
                .clipboard =
                    [this](const std::string& text, std::string& error) {
                        if (!clipboardWorks) {
                            // This text has to turn up in the sheet's warning, which shows that
                            // the reason is passed on and not swallowed.
                            error = "clipboard busy";
                            return false;
                        }
                        clipboard.push_back(text);
                        return true;
                    },
                .log = [this](int level, std::string_view m) { log.emplace_back(level, m); }};
    }
    // Creates the folder and a real file in it, because a share whose file is missing is refused.
    // The content is a placeholder, not a picture.
    std::filesystem::path picture(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        auto path = folder / "Screenshot.png";
        platform_test::writeFile(path, "PNG");
        return path;
    }
};

TEST_F(SheetFixture, ShowsEachShareUntilDismissedAndKeepsTheLast) {
    DesktopShareSheet sheet(options(fake.dir().path()));
    EXPECT_FALSE(sheet.showing());
    ShareRequest first{.text = "one", .subject = "S", .filePath = picture(fake.dir() / "data").string()};
    ASSERT_TRUE(sheet.share(first));
    ASSERT_TRUE(sheet.showing());
    EXPECT_EQ(sheet.showing()->text, "one");
    EXPECT_EQ(sheet.shownCount(), 1u);

    ASSERT_TRUE(sheet.share({.text = "two", .subject = "S", .filePath = std::nullopt}));
    EXPECT_EQ(sheet.showing()->text, "two") << "a new share replaces the one on screen";
    EXPECT_EQ(sheet.shownCount(), 2u);
    // Dismissing clears what is showing but keeps last(), so the two are separate state.
    sheet.dismiss();
    EXPECT_FALSE(sheet.showing());
    ASSERT_TRUE(sheet.last());
    EXPECT_EQ(sheet.last()->text, "two");

    // A share that cannot be recorded shows nothing and changes nothing.
    EXPECT_FALSE(sheet.share({.text = "three", .subject = "S", .filePath = (fake.dir() / "missing.png").string()}));
    EXPECT_FALSE(sheet.showing());
    // The count stays at 2 and last() stays "two": the refused share must fail before any of the
    // sheet's state is touched.
    EXPECT_EQ(sheet.shownCount(), 2u);
    EXPECT_EQ(sheet.last()->text, "two");
}

TEST_F(SheetFixture, CopyPutsTheShownTextOnTheClipboard) {
    DesktopShareSheet sheet(options(fake.dir().path()));
    EXPECT_FALSE(sheet.copyText()) << "nothing shows";
    ASSERT_TRUE(sheet.share({.text = "I love this\n\nhttps://x", .subject = "S", .filePath = std::nullopt}));
    EXPECT_TRUE(sheet.copyText());
    // The blank line and the link arrive unchanged, as one clipboard entry.
    EXPECT_EQ(clipboard, std::vector<std::string>{"I love this\n\nhttps://x"});

    clipboardWorks = false;
    EXPECT_FALSE(sheet.copyText());
    // The failed copy must be the newest log entry, as a warning.
    EXPECT_EQ(log.back().first, platform::LogWarning);
    EXPECT_NE(log.back().second.find("clipboard busy"), std::string::npos);

    // This constructor takes just a folder and a log, so there is no clipboard function to call.
    // Copying must then report failure even though a text is showing.
    DesktopShareSheet withoutClipboard(fake.dir().path(), [](int, std::string_view) {});
    ASSERT_TRUE(withoutClipboard.share({.text = "t", .subject = "S", .filePath = std::nullopt}));
    EXPECT_FALSE(withoutClipboard.copyText());
}

TEST_F(SheetFixture, OpenFolderStartsTheOpenerWithTheFolderAsOneArgument) {
    // A folder name with blanks and shell syntax: through a shell it would create the marker.
    auto marker = fake.dir() / "shell-ran";
    // The blanks would split the path into several arguments, and the $(touch ...) part would
    // create the marker file if a shell expanded it.
    auto folder = fake.dir() / ("my data $(touch " + marker.string() + ");x");
    auto opts = options(fake.dir().path());
    opts.startPrograms = true;
    DesktopShareSheet sheet(opts);
    EXPECT_FALSE(sheet.openFolder()) << "nothing shows";
    ASSERT_TRUE(sheet.share({.text = "t", .subject = "S", .filePath = picture(folder).string()}));
    ASSERT_TRUE(sheet.openFolder());
    // The opener runs as a process of its own, so its output has to be waited for.
    auto output = fake.waitForOutput();
    ASSERT_TRUE(output) << "the opener program did not run";
    // One line with 1, then the whole folder path on the next: the path arrived in one piece, with
    // its blanks and the $(...) text untouched.
    EXPECT_EQ(*output, "1\n" + folder.string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));

    // This share replaces the one with a picture, so the earlier folder must not be remembered and
    // opened.
    ASSERT_TRUE(sheet.share({.text = "t", .subject = "S", .filePath = std::nullopt}));
    EXPECT_FALSE(sheet.openFolder()) << "a share without a file has no folder";
}

// With startPrograms off, openFolder still answers true, so a caller sees the same result as on a
// real desktop; the log is what tells the difference.
TEST_F(SheetFixture, WithoutProgramsOpeningTheFolderIsOnlyLogged) {
    DesktopShareSheet sheet(options(fake.dir().path()));
    ASSERT_TRUE(sheet.share({.text = "t", .subject = "S", .filePath = picture(fake.dir() / "data").string()}));
    EXPECT_TRUE(sheet.openFolder());
    // Nothing signals that a program was not started, so the test waits 300 ms and takes silence
    // as the answer.
    EXPECT_FALSE(fake.waitForOutput(std::chrono::milliseconds(300)));
    EXPECT_NE(log.back().second.find("not opened"), std::string::npos);
}

}  // namespace
