#include "engine/automation/app_options.h"
#include "engine/automation/script.h"

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/input_limits.h"

TEST(AppOptionsTest, ParsesEveryOption) {
    const char* argv[] = {"singcolor", "--headless", "--size", "720x1600", "--data-dir", "/tmp/x", "--fixed-step",
                          "--now", "2026-03-31T10:05:00", "--network", "off", "--scene", "MainMod", "--log", "l.txt",
                          "--script", "s.txt", "--seed", "99", "--platform", "IPhonePlayer", "--ads", "nofill",
                          "--ad-latency", "2.25"};
    engine::AppOptions o;
    std::string error;
    ASSERT_TRUE(engine::AppOptions::parse(static_cast<int>(std::size(argv)), argv, o, error)) << error;
    EXPECT_EQ(o.backend, "headless");
    EXPECT_EQ(*o.width, 720);
    EXPECT_EQ(*o.height, 1600);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.fixedStep);
    EXPECT_EQ(o.now->day, 31);
    EXPECT_EQ(o.now->minute, 5);
    EXPECT_EQ(o.network, false);
    EXPECT_EQ(o.scene, "MainMod");
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(*o.seed, 99u);
    EXPECT_EQ(o.platform, "IPhonePlayer");
    EXPECT_EQ(o.adFill, platform::AdFill::NoFill);
    EXPECT_DOUBLE_EQ(*o.adLatency, 2.25);
}

TEST(AppOptionsTest, BackendByNameWithHeadlessAsItsShortFormAndTheBackendsDefaultSize) {
    struct Case {
        std::vector<const char*> args;
        std::string backend;
        int width, height;
    };
    const Case cases[] = {
        {{}, "desktop", 540, 960},
        {{"--headless"}, "headless", 1080, 1920},
        {{"--backend", "test"}, "test", 1080, 1920},
        {{"--headless", "--backend", "test", "--size", "360x640"}, "test", 360, 640},  // the last one wins
        {{"--backend", "test", "--headless"}, "headless", 1080, 1920},
        {{"--backend", "phone"}, "phone", 0, 0},  // unknown names are refused at start-up
    };
    for (auto& c : cases) {
        std::vector<const char*> argv = {"singcolor"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        engine::AppOptions o;
        std::string error;
        ASSERT_TRUE(engine::AppOptions::parse(static_cast<int>(argv.size()), argv.data(), o, error)) << error;
        EXPECT_EQ(o.backend, c.backend);
        if (const auto* entry = platform::findBackend(o.backend)) {
            auto bo = o.backendOptions(*entry);
            EXPECT_EQ(bo.width, c.width) << c.backend;
            EXPECT_EQ(bo.height, c.height) << c.backend;
        }
    }
    std::string usage = engine::AppOptions::usage();
    EXPECT_NE(usage.find("--backend NAME"), std::string::npos);
    EXPECT_NE(usage.find("--headless              short for --backend headless"), std::string::npos);
    for (const auto& b : platform::backends())
        EXPECT_NE(usage.find(std::string(b.name) + " "), std::string::npos) << b.name;
}

TEST(AppOptionsTest, RejectsBadValuesNamingTheOption) {
    const std::vector<std::vector<const char*>> cases = {
        {"--size", "1080"}, {"--size", "0x10"}, {"--now", "2026-02-30T10:00:00"}, {"--now", "yesterday"},
        {"--network", "maybe"}, {"--seed", "-1"}, {"--bogus"}, {"--scene"}, {"--backend"},
        {"--ads", "always"}, {"--ad-latency", "-1"}, {"--ad-latency", "1s"}, {"--ad-latency", "nan"},
        {"--data-dir", ""}, {"--resources", "/nonexistent/resources"}, {"--resources", ""}};
    for (auto& c : cases) {
        std::vector<const char*> argv = {"singcolor"};
        argv.insert(argv.end(), c.begin(), c.end());
        engine::AppOptions o;
        std::string error;
        EXPECT_FALSE(engine::AppOptions::parse(static_cast<int>(argv.size()), argv.data(), o, error)) << c[0];
        EXPECT_NE(error.find(c[0]), std::string::npos) << error;
    }
}

TEST(AppOptionsTest, ScreenSizesOverTheLimitsAreRefusedNamingTheLimit) {
    namespace limits = engine::limits;
    const std::string side = std::to_string(limits::kScreenSide.value);
    const struct {
        std::string size;
        const char* limit;  // nullptr: accepted
    } cases[] = {
        {"16384x16384", "maxScreenSide"},
        {side + "x100", nullptr},
        {std::to_string(limits::kScreenSide.value + 1) + "x100", "maxScreenSide"},
        {"100x" + std::to_string(limits::kScreenSide.value + 1), "maxScreenSide"},
        {side + "x" + side, "maxScreenPixels"},
        {"7680x4320", nullptr},
    };
    for (auto& c : cases) {
        const char* argv[] = {"singcolor", "--size", c.size.c_str()};
        engine::AppOptions o;
        std::string error;
        bool ok = engine::AppOptions::parse(3, argv, o, error);
        EXPECT_EQ(ok, c.limit == nullptr) << c.size << ": " << error;
        if (c.limit) {
            EXPECT_NE(error.find(c.limit), std::string::npos) << error;
        }
    }
}

TEST(ScriptTest, ParsesEveryCommand) {
    engine::Script s;
    std::string error;
    ASSERT_TRUE(engine::Script::parse("# tour\nframes 3\nseconds 1.5\ntap 10 20\ndown 1 5 6\nmove 1 7 8\nup 1 9 10\n"
                                      "click ResimButon12\nback\npause\nresume\nnetwork off\nlowmemory\n"
                                      "screenshot out/a b.png\ndump d.json\nquit\nwheel 30 40 -2.5\nads nofill\nads fill\n",
                                      "t.txt", s, error))
        << error;
    ASSERT_EQ(s.lines.size(), 18u);
    EXPECT_EQ(s.lines[0].count, 3);
    EXPECT_EQ(s.lines[0].number, 2);
    EXPECT_DOUBLE_EQ(s.lines[1].seconds, 1.5);
    EXPECT_EQ(s.lines[2].x, 10);
    EXPECT_EQ(s.lines[2].y, 20);
    EXPECT_EQ(s.lines[3].pointer, 1);
    EXPECT_EQ(s.lines[3].x, 5);
    EXPECT_EQ(s.lines[3].y, 6);
    EXPECT_EQ(s.lines[6].argument, "ResimButon12");
    EXPECT_FALSE(s.lines[10].on);
    EXPECT_EQ(s.lines[12].argument, "out/a b.png");
    EXPECT_EQ(s.lines[15].x, 30);
    EXPECT_EQ(s.lines[15].y, 40);
    EXPECT_FLOAT_EQ(s.lines[15].wheel, -2.5f);
    EXPECT_EQ(s.lines[16].op, engine::ScriptLine::Op::Ads);
    EXPECT_FALSE(s.lines[16].on);
    EXPECT_TRUE(s.lines[17].on);
}

TEST(ScriptTest, ABadLineIsReportedWithFileAndLineNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"frames 2\njump 3\n", "t.txt:2"}, {"frames\n", "t.txt:1"}, {"frames -1\n", "t.txt:1"},
        {"tap 10\n", "t.txt:1"}, {"tap 1 2 3\n", "t.txt:1"}, {"network maybe\n", "t.txt:1"},
        {"\n\ndump\n", "t.txt:3"}, {"seconds nan\n", "t.txt:1"}, {"down 99 1 1\n", "t.txt:1"},
        {"wheel 1 2 inf\n", "t.txt:1"}, {"wheel 1 2\n", "t.txt:1"}, {"ads slow\n", "t.txt:1"},
        {"ads\n", "t.txt:1"}};
    for (auto& [text, where] : cases) {
        engine::Script s;
        std::string error;
        EXPECT_FALSE(engine::Script::parse(text, "t.txt", s, error)) << text;
        EXPECT_EQ(error.rfind(where + ":", 0), 0u) << error;
    }
}

TEST(ScriptTest, LinesOverALimitAreRefusedNamingTheLimit) {
    namespace limits = engine::limits;
    const struct {
        std::string text;
        const char* limit;
    } cases[] = {
        {"seconds 1e7\n", "maxScriptSeconds"},
        {"seconds " + std::to_string(limits::kScriptSeconds.value + 1) + "\n", "maxScriptSeconds"},
        {"frames " + std::to_string(limits::kScriptFrames.value + 1) + "\n", "maxScriptFrames"},
        {"frames 99999999999999999999\n", "t.txt:1"},
        {"click " + std::string(static_cast<std::size_t>(limits::kScriptLineBytes.value), 'x') + "\n",
         "maxScriptLineBytes"},
    };
    for (auto& c : cases) {
        engine::Script s;
        std::string error;
        EXPECT_FALSE(engine::Script::parse(c.text, "t.txt", s, error)) << c.text.substr(0, 40);
        EXPECT_NE(error.find(c.limit), std::string::npos) << error.substr(0, 200);
        EXPECT_LT(error.size(), 300u) << "the line is not echoed whole";
    }
    engine::Script s;
    std::string error;
    ASSERT_TRUE(engine::Script::parse("seconds " + std::to_string(limits::kScriptSeconds.value) + "\nframes " +
                                          std::to_string(limits::kScriptFrames.value) + "\n",
                                      "t.txt", s, error))
        << error;
    EXPECT_EQ(s.lines[1].count, limits::kScriptFrames.value);
}

TEST(ScriptTest, AByteOrderMarkIsSkippedAndANulByteIsRefused) {
    engine::Script s;
    std::string error;
    ASSERT_TRUE(engine::Script::parse("\xEF\xBB\xBF" "frames 2\nquit\n", "t.txt", s, error)) << error;
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0].count, 2);
    // "dump a.json\0b" would otherwise write to "a.json".
    EXPECT_FALSE(engine::Script::parse(std::string("dump a.json\0b\n", 14), "t.txt", s, error));
    EXPECT_NE(error.find("t.txt:1"), std::string::npos) << error;
    EXPECT_NE(error.find("NUL"), std::string::npos) << error;
    EXPECT_FALSE(engine::Script::parse("frames 1\n\xEF\xBB\xBF" "frames 2\n", "t.txt", s, error))
        << "only a mark at the very start is skipped";
}

TEST(DateTimeTest, RoundTripsAndRejectsImpossibleDates) {
    auto t = engine::DateTime::parse("2024-02-29T23:59:59");
    ASSERT_TRUE(t);
    EXPECT_EQ(engine::DateTime::fromSeconds(t->toSeconds() + 1).toString(), "2024-03-01T00:00:00");
    EXPECT_FALSE(engine::DateTime::parse("2023-02-29T00:00:00"));
    EXPECT_FALSE(engine::DateTime::parse("2026-13-01T00:00:00"));
    EXPECT_FALSE(engine::DateTime::parse("2026-01-01T24:00:00"));
}
