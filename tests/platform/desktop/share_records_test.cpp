#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/desktop/desktop_native_share.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/temp_dir.h"

namespace {

using nlohmann::json;
using platform_test::entries;
using platform_test::readFile;
using platform_test::TempDir;

struct ShareFixture : ::testing::Test {
    TempDir dir;
    std::vector<std::pair<int, std::string>> log;
    platform::LogSink sink = [this](int level, std::string_view m) { log.emplace_back(level, m); };
    std::filesystem::path shared = dir / "Shared";

    std::filesystem::path screenshot(const std::string& bytes = "PNG-BYTES") {
        auto path = dir / "Screenshot.png";
        platform_test::writeFile(path, bytes);
        return path;
    }
    json record(const std::string& name) { return json::parse(readFile(shared / name)); }
};

TEST_F(ShareFixture, ShareSheetRecordsTextSubjectAndACopyOfTheFile) {
    platform::DesktopShareSheet sheet(dir.path(), sink);
    auto file = screenshot("first");
    ASSERT_TRUE(sheet.share({.text = "I love this\n\nhttps://x", .subject = "Mix", .filePath = file.string()}));
    platform_test::writeFile(file, "second");  // each share overwrites the screenshot
    ASSERT_TRUE(sheet.share({.text = "again", .subject = "Mix", .filePath = file.string()}));

    EXPECT_EQ(entries(shared),
              (std::vector<std::string>{"share-1.json", "share-1.png", "share-2.json", "share-2.png"}));
    json first = record("share-1.json");
    EXPECT_EQ(first["target"], "share sheet");
    EXPECT_EQ(first["text"], "I love this\n\nhttps://x");
    EXPECT_EQ(first["subject"], "Mix");
    EXPECT_EQ(first["file"], "share-1.png");
    EXPECT_EQ(first["sourceFile"], file.string());
    EXPECT_EQ(readFile(shared / "share-1.png"), "first") << "an earlier record keeps its own copy";
    EXPECT_EQ(readFile(shared / "share-2.png"), "second");
}

TEST_F(ShareFixture, ShareWithoutFileRecordsNoFile) {
    platform::DesktopShareSheet sheet(dir.path(), sink);
    ASSERT_TRUE(sheet.share({.text = "just text", .subject = "S", .filePath = std::nullopt}));
    EXPECT_EQ(entries(shared), std::vector<std::string>{"share-1.json"});
    EXPECT_TRUE(record("share-1.json")["file"].is_null());
}

TEST_F(ShareFixture, MissingFileFailsAndWritesNothing) {
    platform::DesktopShareSheet sheet(dir.path(), sink);
    EXPECT_FALSE(sheet.share({.text = "t", .subject = "s", .filePath = (dir / "nope.png").string()}));
    EXPECT_TRUE(entries(shared).empty());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().first, platform::LogError);
}

TEST_F(ShareFixture, NativeSharesAreRecordedWithTheirTargetBesideShareSheetRecords) {
    platform::DesktopShareSheet sheet(dir.path(), sink);
    platform::DesktopNativeShare native(dir.path(), sink);
    auto file = screenshot();
    ASSERT_TRUE(sheet.share({.text = "sheet", .subject = "s", .filePath = file.string()}));
    EXPECT_TRUE(native.shareToTwitter("", file.string()));
    EXPECT_TRUE(native.shareToInstagram("hi", file.string()));
    native.shareToOther(file.string());
    EXPECT_FALSE(native.shareToTwitter("", (dir / "missing.png").string()));

    // Two writers on one folder must not overwrite each other's records.
    std::vector<std::string> targets;
    for (int n = 1; n <= 4; ++n) targets.push_back(record("share-" + std::to_string(n) + ".json")["target"]);
    EXPECT_EQ(targets, (std::vector<std::string>{"share sheet", "twitter", "instagram", "other"}));
    EXPECT_EQ(record("share-3.json")["text"], "hi");
    EXPECT_EQ(entries(shared).size(), 8u);
}

}  // namespace
