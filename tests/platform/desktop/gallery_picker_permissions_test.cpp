#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "platform/backends/device_service_table.h"

#include "platform/desktop/desktop_native_gallery.h"
#include "platform/desktop/desktop_native_image_picker.h"
#include "platform/desktop/desktop_native_permissions.h"
#include "platform/temp_dir.h"

namespace {

using platform::DesktopNativeGallery;
using platform_test::entries;
using platform_test::readFile;
using platform_test::TempDir;

// A log sink that drops its messages, for tests that check results and not log lines.
platform::LogSink quiet() {
    return [](int, std::string_view) {};
}

// Covers three ways to a file name: a free title is used as it is, a taken one gets "-2", and an
// empty one falls back to the source's own name.
TEST(DesktopNativeGallery, CopiesPicturesUnderTheirTitleKeepingEarlierOnes) {
    TempDir dir;
    platform_test::writeFile(dir / "share_image.png", "one");
    DesktopNativeGallery gallery(dir / "Gallery", quiet());
    EXPECT_TRUE(gallery.saveImageToGallery((dir / "share_image.png").string(), "My Picture", "a cat"));
    // The source changes between the saves, so the content of each copy tells which save produced
    // it.
    platform_test::writeFile(dir / "share_image.png", "two");
    EXPECT_TRUE(gallery.saveImageToGallery((dir / "share_image.png").string(), "My Picture", ""));
    EXPECT_TRUE(gallery.saveImageToGallery((dir / "share_image.png").string(), "", ""));

    auto folder = dir / "Gallery";
    // The list is in byte order, in which '-' comes before '.', so the second copy stands ahead of
    // the first.
    EXPECT_EQ(entries(folder), (std::vector<std::string>{"My Picture-2.png", "My Picture.png", "share_image.png"}));
    EXPECT_EQ(readFile(folder / "My Picture.png"), "one");
    EXPECT_EQ(readFile(folder / "My Picture-2.png"), "two");
    EXPECT_EQ(readFile(dir / "share_image.png"), "two") << "the original stays";
}

// The expected stems follow from two steps: separators and other special characters become '_',
// and leading dots are dropped. "../../etc/passwd" turns into ".._.._etc_passwd" and then
// "_.._etc_passwd". A title with nothing left, such as "..", falls back to the source's stem.
// Replacement goes byte by byte, so the two UTF-8 bytes of "Ç" give two underscores.
TEST(DesktopNativeGallery, TitlesNeverEscapeTheGalleryFolder) {
    struct Case {
        const char* title;
        const char* stem;
    };
    const Case cases[] = {
        {"Sunset", "Sunset"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"/abs/path", "_abs_path"},
        {"..", "source"},
        {".hidden", "hidden"},
        {"a\\b:c*?", "a_b_c__"},
        {"Boyama Çizim", "Boyama __izim"},
        {"", "source"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopNativeGallery::fileStem(c.title, "/x/source.png"), c.stem) << c.title;
    }
    // Here the fallback is empty too: the stem of "..png" is ".", which loses its dot, so the
    // fixed name "picture" is used.
    EXPECT_EQ(DesktopNativeGallery::fileStem("", "/x/..png"), "picture");

    TempDir dir;
    platform_test::writeFile(dir / "p.png", "x");
    DesktopNativeGallery gallery(dir / "Gallery", quiet());
    ASSERT_TRUE(gallery.saveImageToGallery((dir / "p.png").string(), "../../escaped", ""));
    EXPECT_EQ(entries(dir / "Gallery"), std::vector<std::string>{"_.._escaped.png"});
    // Listing the parent as well shows that the title's "../" created nothing outside the gallery.
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Gallery", "p.png"}));
}

TEST(DesktopNativeGallery, MissingPictureIsNotSaved) {
    TempDir dir;
    DesktopNativeGallery gallery(dir / "Gallery", quiet());
    EXPECT_FALSE(gallery.saveImageToGallery((dir / "missing.png").string(), "t", ""));
    EXPECT_TRUE(entries(dir / "Gallery").empty());
}

// The order of lookup is the XDG_PICTURES_DIR variable, then user-dirs.dirs in the configuration
// folder, then Pictures under the home folder. Without a home the result is an empty path.
TEST(DesktopNativeGallery, UserPicturesFolderFollowsTheXdgUserDirectories) {
    TempDir dir;
    const std::string home = (dir / "home").string();
    const std::string config = (dir / "config").string();
    std::filesystem::create_directories(dir / "home/.config");
    std::filesystem::create_directories(dir / "config");
    // The comment and the desktop entry stand before the wanted line, so the reader has to skip
    // lines that are not about pictures and also expand $HOME.
    platform_test::writeFile(dir / "home/.config/user-dirs.dirs",
                             "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                             "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // Leading blanks and a Windows line ending must not become part of the path.
    platform_test::writeFile(dir / "config/user-dirs.dirs", "  XDG_PICTURES_DIR=\"/srv/photos\"\r\n");

    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        std::filesystem::path folder;
    };
    // Each row removes or overrides one source of the answer. In the row with the relative name,
    // XDG_CONFIG_HOME points to a folder without the file, so ignoring "pics" leads to ~/Pictures
    // and not to ~/Bilder.
    const Case cases[] = {
        {"the environment first", {{"HOME", home}, {"XDG_PICTURES_DIR", "/data/pics"}}, "/data/pics"},
        {"$HOME in the environment", {{"HOME", home}, {"XDG_PICTURES_DIR", "$HOME/P"}}, home + "/P"},
        {"user-dirs.dirs under ~/.config", {{"HOME", home}}, home + "/Bilder"},
        {"user-dirs.dirs under XDG_CONFIG_HOME", {{"HOME", home}, {"XDG_CONFIG_HOME", config}}, "/srv/photos"},
        {"a relative name is ignored",
         {{"HOME", home}, {"XDG_PICTURES_DIR", "pics"}, {"XDG_CONFIG_HOME", "/none"}},
         home + "/Pictures"},
        {"no file: ~/Pictures", {{"HOME", home}, {"XDG_CONFIG_HOME", (dir / "missing").string()}}, home + "/Pictures"},
        {"no home at all", {}, ""},
    };
    for (const auto& c : cases) {
        // Behaves like getenv, with null for a name that is not set, so the cases do not depend on
        // the environment of the machine. The pointer refers to a string in the case's map, which
        // outlives the call.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DesktopNativeGallery::userPicturesFolder(env), c.folder) << c.what;
    }
}

TEST(DesktopNativeGallery, HeadlessServicesKeepTheGalleryInTheDataFolder) {
    TempDir dir;
    platform::DesktopServiceOptions options;
    options.dataDir = dir.path();
    options.log = quiet();
    auto headless = platform::makeDeviceServices("headless", options);
    ASSERT_TRUE(headless);
    // The cast is unchecked, so it relies on both service tables holding a DesktopNativeGallery.
    // No galleryDir is set at this point, and the folder falls under dataDir.
    EXPECT_EQ(static_cast<DesktopNativeGallery&>(*headless->nativeGallery).folder(), dir / "Gallery");

    options.galleryDir = dir / "chosen";
    auto desktop = platform::makeDeviceServices("desktop", options);
    ASSERT_TRUE(desktop);
    EXPECT_EQ(static_cast<DesktopNativeGallery&>(*desktop->nativeGallery).folder(), dir / "chosen");
}

enum class Source { File, Folder, Missing };

// One row of the picker table. Whether a path is configured and what stands at that path are
// separate, since a configured path may be missing or be a folder.
struct PickerCase {
    const char* what;
    Source source;
    bool configured;
    bool withDestination;
    bool picked;
    const char* failure;              // a part of the reason given when nothing was picked; "" for a cancel
    bool destinationBlocked = false;  // a file stands where the destination's folder should be
};

TEST(DesktopNativeImagePicker, AnswersThroughTheQueueWithTheConfiguredPictureOrCancelledOrWhyNot) {
    const PickerCase cases[] = {
        {"configured, copied to destination", Source::File, true, true, true, ""},
        {"configured, no destination", Source::File, true, false, true, ""},
        {"nothing configured", Source::Missing, false, true, false, ""},
        {"configured file missing", Source::Missing, true, true, false, "not a file that can be read"},
        {"configured path is a folder", Source::Folder, true, true, false, "it is a folder, not a picture"},
        {"the copy cannot be stored", Source::File, true, true, false, "cannot be copied into the app's storage (",
         true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        auto source = dir / "chosen.png";
        if (c.source == Source::File) platform_test::writeFile(source, "PIXELS");
        if (c.source == Source::Folder) std::filesystem::create_directories(source / "inside");
        // The destination is images/picked.png, so a plain file called "images" makes it
        // impossible to create its folder.
        if (c.destinationBlocked) platform_test::writeFile(dir / "images", "a file where the folder should be");
        platform::MainThreadQueue queue;
        // An empty path means that no picture is configured, which counts as a cancel and carries
        // no failure text.
        platform::DesktopNativeImagePicker picker(queue, c.configured ? source : std::filesystem::path(), quiet());
        auto destination = dir / "images" / "picked.png";
        std::optional<platform::ImagePickResult> result;
        // With an empty destination nothing is copied, and the picker returns the path of the
        // source itself.
        picker.showImagePicker(c.withDestination ? destination.string() : "",
                               [&](platform::ImagePickResult r) { result = r; });
        EXPECT_FALSE(result) << c.what << ": answered inside the call";
        queue.drain();
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->picked, c.picked) << c.what;
        // Searching for "" succeeds in any text, so this check says nothing about a cancel or a
        // success; the next one requires their reason to be empty.
        EXPECT_NE(result->failure.find(c.failure), std::string::npos) << c.what << ": " << result->failure;
        EXPECT_EQ(result->failure.empty(), *c.failure == '\0') << c.what << ": " << result->failure;
        if (!c.picked) continue;
        auto expected = c.withDestination ? destination : source;
        EXPECT_EQ(result->path, expected.string()) << c.what;
        EXPECT_EQ(readFile(expected), "PIXELS") << c.what;
    }
}

// A file chooser program is started without a shell: what it prints is the
// picked path, a failing exit is a cancel, and one that cannot be started
// gives way to the next.
TEST(DesktopNativeImagePicker, AsksTheFirstChooserThatStartsAndCopiesWhatItPrints) {
    using Chooser = platform::DesktopNativeImagePicker::Chooser;
    TempDir dir;
    auto source = dir / "my photo; rm -rf ~.png";  // a shell would split and run this
    platform_test::writeFile(source, "PIXELS");
    // Each chooser is a program followed by its arguments. echo plays a user who picks a file,
    // printing the path and a line break that must not end up in the path; false plays a user who
    // cancels by exiting with a failure.
    struct Case {
        const char* what;
        std::vector<Chooser> choosers;
        bool picked;
    };
    // In the cancel row a second chooser stands ready but must not be asked: a chooser that
    // started has given the answer, and only one that cannot start passes the turn on.
    const Case cases[] = {
        {"the first chooser answers", {{"echo", source.string()}}, true},
        {"a missing chooser gives way to the next", {{"no-such-chooser-program"}, {"echo", source.string()}}, true},
        {"the user cancels", {{"false"}, {"echo", source.string()}}, false},
        {"the chosen file is gone", {{"echo", (dir / "gone.png").string()}}, false},
        {"no chooser starts", {{"no-such-chooser-program"}}, false},
    };
    for (const Case& c : cases) {
        platform::MainThreadQueue queue;
        // The configured picture is left empty, so the picker has to turn to the choosers.
        platform::DesktopNativeImagePicker picker(queue, {}, quiet(), c.choosers);
        auto destination = dir / "picked.png";
        // The cases share one folder, and a copy left by an earlier case would let a later one
        // pass without copying.
        std::filesystem::remove(destination);
        std::optional<platform::ImagePickResult> result;
        picker.showImagePicker(destination.string(), [&](platform::ImagePickResult r) { result = r; });
        // The answer depends on another process, so a single drain is not enough. 2000 rounds of 5
        // ms give it about ten seconds before the test fails.
        for (int i = 0; i < 2000 && !result; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            queue.drain();
        }
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->picked, c.picked) << c.what;
        if (!c.picked) continue;
        EXPECT_EQ(result->path, destination.string()) << c.what;
        EXPECT_EQ(readFile(destination), "PIXELS") << c.what;
    }
}

// No prompt exists here, yet a request still answers later and not inside the call, so callers
// meet the same order of events as with a real prompt.
TEST(DesktopNativePermissions, EverythingIsGrantedAndRequestsAnswerThroughTheQueue) {
    platform::MainThreadQueue queue;
    platform::DesktopNativePermissions permissions(queue);
    EXPECT_TRUE(permissions.hasPermission(platform::kWriteExternalStoragePermission));
    EXPECT_TRUE(permissions.hasPermission(platform::kCameraPermission));
    std::optional<bool> answer;
    permissions.requestPermission(platform::kCameraPermission, [&](bool granted) { answer = granted; });
    EXPECT_FALSE(answer);
    queue.drain();
    // Comparing the optional itself also fails when no answer came, so no separate check is
    // needed.
    EXPECT_EQ(answer, true);
}

}  // namespace
