#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/backends/device_service_table.h"
#include "platform/desktop/desktop_url_opener.h"
#include "platform/fake_opener.h"
#include "platform/temp_dir.h"

namespace {

using platform::DesktopUrlOpener;
using platform_test::FakeOpener;
using platform_test::TempDir;

// The store pages the app is given by its setting.
const platform::StoreWebPages kStorePages = {
    {"market://details?", "https://play.google.com/store/apps/details?"},
    {"market://dev?", "https://play.google.com/store/apps/dev?"},
    {"market://search?", "https://play.google.com/store/search?"},
};

struct UrlCase {
    const char* url;
    const char* opened;  // nullptr: refused
};

TEST(DesktopUrlOpener, AllowsOnlyWebStoreAndMailLinksAndTranslatesStoreLinks) {
    const UrlCase cases[] = {
        {"https://example.com/page?x=1", "https://example.com/page?x=1"},
        {"http://example.com", "http://example.com"},
        {"HTTPS://example.com", "HTTPS://example.com"},
        {"mailto:someone@example.com", "mailto:someone@example.com"},
        {"market://details?id=com.example.app", "https://play.google.com/store/apps/details?id=com.example.app"},
        {"market://dev?id=123456", "https://play.google.com/store/apps/dev?id=123456"},
        {"market://search?q=sing", "https://play.google.com/store/search?q=sing"},
        {"", nullptr},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"intent://scan/#Intent;end", nullptr},
        {"data:text/html,hi", nullptr},
        {"market://launch?id=x", nullptr},
        {"market:", nullptr},
        {"https:", nullptr},
        {"http:/example.com", nullptr},
        {"//example.com", nullptr},
        {"-https://example.com", nullptr},
        {"https://exa mple.com", nullptr},
        {"https://example.com/\n--help", nullptr},
        {"https://example.com/\t", nullptr},
    };
    for (const auto& c : cases) {
        auto opened = DesktopUrlOpener::desktopUrl(c.url, kStorePages);
        if (c.opened) {
            EXPECT_EQ(opened.value_or("<refused>"), c.opened) << c.url;
        } else {
            EXPECT_FALSE(opened) << c.url << " -> " << opened.value_or("");
        }
    }
}

TEST(DesktopUrlOpener, WithoutDisplayLogsAndRecordsButRefusesBadLinks) {
    std::vector<std::pair<int, std::string>> log;
    DesktopUrlOpener opener({.spawn = false,
                             .program = "xdg-open",
                             .log = [&](int level, std::string_view m) { log.emplace_back(level, m); },
                             .storePages = kStorePages});
    EXPECT_TRUE(opener.open("market://details?id=a.b"));
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=a.b"});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].first, platform::LogInfo);
    EXPECT_NE(log[0].second.find("https://play.google.com/store/apps/details?id=a.b"), std::string::npos);
    EXPECT_EQ(log[1].first, platform::LogWarning);
}

TEST(DesktopUrlOpener, RefusesStoreLinksWithoutAWebPageForThem) {
    for (const char* url : {"market://details?id=a.b", "market://dev?id=1"}) {
        EXPECT_FALSE(DesktopUrlOpener::desktopUrl(url, {})) << url;
        EXPECT_FALSE(DesktopUrlOpener::desktopUrl(url, {{"market://search?", "https://store.example/s?"}})) << url;
    }
    EXPECT_EQ(DesktopUrlOpener::desktopUrl("market://details?id=a.b", {{"market://details?", "https://s.example/d?"}}),
              "https://s.example/d?id=a.b");
    EXPECT_EQ(DesktopUrlOpener::desktopUrl("https://example.com", {}), "https://example.com");
}

TEST(DesktopUrlOpener, PassesTheLinkAsOneArgumentWithoutAShell) {
    FakeOpener fake;
    auto marker = fake.dir() / "shell-ran";
    // Shell syntax that is legal in a link: run through a shell it would create the marker.
    std::string url = "https://example.com/?a=1&b=$(touch${IFS}" + marker.string() + ")`touch${IFS}" + marker.string() +
                      "`;x|y>z";
    DesktopUrlOpener opener(
        {.spawn = true, .program = fake.program(), .log = [](int, std::string_view) {}, .storePages = {}});
    ASSERT_TRUE(opener.open(url));
    auto output = fake.waitForOutput();
    ASSERT_TRUE(output) << "the opener program did not run";
    EXPECT_EQ(*output, "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(DesktopUrlOpener, ReportsAMissingOpenerProgram) {
    std::vector<int> levels;
    DesktopUrlOpener opener({.spawn = true,
                             .program = "/nonexistent/xdg-open",
                             .log = [&](int level, std::string_view) { levels.push_back(level); },
                             .storePages = {}});
    EXPECT_FALSE(opener.open("https://example.com"));
    EXPECT_EQ(levels.back(), platform::LogWarning);
}

TEST(DeviceServicesBackends, OnlyTheDesktopBackendWithADisplayStartsTheOpener) {
    struct Case {
        const char* backend;
        bool hasDisplay;
        bool starts;
    };
    for (Case c : {Case{"desktop", true, true}, Case{"desktop", false, false}, Case{"headless", true, false}}) {
        FakeOpener fake;
        platform::DesktopServiceOptions options;
        options.dataDir = fake.dir().path();
        options.hasDisplay = c.hasDisplay;
        options.urlOpenerProgram = fake.program();
        options.log = [](int, std::string_view) {};
        auto services = platform::makeDeviceServices(c.backend, options);
        ASSERT_TRUE(services);
        EXPECT_TRUE(services->urlOpener->open("https://example.com"));
        // When it does not start, give it the time it would have needed.
        auto output = fake.waitForOutput(c.starts ? std::chrono::seconds(10) : std::chrono::milliseconds(300));
        EXPECT_EQ(output.has_value(), c.starts) << c.backend << " display=" << c.hasDisplay;
    }
}

}  // namespace
