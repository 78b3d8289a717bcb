/*
 * Checks the ways a run can be steered from outside: command-line options, script files and the
 * dates they carry. Most tests are tables of input and expected result, and refused input is
 * checked by its message, which has to name the option, the limit or the script line. The parsers
 * fill a structure passed in by reference, return whether they succeeded and leave the reason in a
 * string. One test goes further and runs a parsed script on a live runtime, where a probe
 * component records the key state that each frame sees.
 */
#include "engine/automation/app_options.h"
#include "engine/automation/script.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "engine/clock.h"
#include "engine/input_limits.h"
#include "engine/runtime_fixture.h"

namespace {

// Puts a program name in front, as argv[0] is not an option. A bare word in any later place is
// refused, as the table of bad values shows.
bool parseArgs(const std::vector<const char*>& args, engine::AppOptions& o, std::string& error) {
    std::vector<const char*> argv = {"singcolor"};
    argv.insert(argv.end(), args.begin(), args.end());
    return engine::AppOptions::parse(static_cast<int>(argv.size()), argv.data(), o, error);
}

// Every field, so a case that sets the wrong one (or one too many) shows in the diff.
std::string describe(const engine::AppOptions& o) {
    // An option that was not given prints as "-", which keeps it apart from one set to 0 or off:
    // "--network off" gives "network=0", no option gives "network=-".
    auto text = [](const auto& v) { return v ? std::to_string(*v) : std::string("-"); };
    std::string dirs;
    // Each folder ends in a semicolon, so a wrong order or two folders run together show in the
    // text.
    for (auto& d : o.resourceDirs) dirs += d + ";";
    return "backend=" + o.backend + " size=" + text(o.width) + "x" + text(o.height) + " dataDir=" + o.dataDir +
           " fixedStep=" + std::to_string(o.fixedStep) + " fullRedraw=" + std::to_string(o.fullRedraw) +
           " now=" + (o.now ? o.now->toString() : "-") + " network=" + text(o.network) +
           " adFill=" + (o.adFill ? std::to_string(static_cast<int>(*o.adFill)) : "-") +
           " adLatency=" + text(o.adLatency) + " scene=" + o.scene + " log=" + o.logFile + " script=" + o.script +
           " seed=" + text(o.seed) + " platform=" + o.platform + " resources=" + dirs + " pickImage=" + o.pickImage +
           " help=" + std::to_string(o.help) + " version=" + std::to_string(o.version);
}

}  // namespace

TEST(AppOptionsTest, ParsesEachOptionIntoItsField) {
    using O = engine::AppOptions;
    // Each case gives the arguments and a function that makes the same change by hand on default
    // options, so defaults are not repeated here and may change without touching the table.
    const struct {
        std::vector<const char*> args;
        void (*expect)(O&);  // what the arguments change in the defaults
    } cases[] = {
        {{}, [](O&) {}},
        {{"--size", "720x1600"},
         [](O& o) {
             o.width = 720;
             o.height = 1600;
         }},
        {{"--size", "720X1600"},
         [](O& o) {
             o.width = 720;
             o.height = 1600;
         }},
        {{"--data-dir", "/tmp/x"}, [](O& o) { o.dataDir = "/tmp/x"; }},
        {{"--fixed-step", "--full-redraw"}, [](O& o) { o.fixedStep = o.fullRedraw = true; }},
        {{"--now", "2026-03-31T10:05:00"}, [](O& o) { o.now = engine::DateTime::parse("2026-03-31T10:05:00"); }},
        {{"--network", "on"}, [](O& o) { o.network = true; }},
        {{"--network", "off"}, [](O& o) { o.network = false; }},
        {{"--ads", "slow"}, [](O& o) { o.adFill = platform::AdFill::Slow; }},
        {{"--ad-latency", "0"}, [](O& o) { o.adLatency = 0.0; }},
        {{"--ad-latency", "3600"}, [](O& o) { o.adLatency = 3600.0; }},
        {{"--seed", "18446744073709551615"}, [](O& o) { o.seed = UINT64_MAX; }},
        {{"--platform", "IPhonePlayer"}, [](O& o) { o.platform = "IPhonePlayer"; }},
        {{"--pick-image", "p.png"}, [](O& o) { o.pickImage = "p.png"; }},
        // Folders are kept in the order given: the first is searched first.
        {{"--resources", SC_SOURCE_DIR, "--resources", SC_SOURCE_DIR "/tests"},
         [](O& o) {
             o.resourceDirs = {SC_SOURCE_DIR, SC_SOURCE_DIR "/tests"};
         }},
        {{"--help"}, [](O& o) { o.help = true; }},
        {{"-h"}, [](O& o) { o.help = true; }},
        {{"--version"}, [](O& o) { o.version = true; }},
        {{"--scene", "--headless"}, [](O& o) { o.scene = "--headless"; }},  // a value is never read as an option
        {{"--scene", "A", "--scene", "B"}, [](O& o) { o.scene = "B"; }},    // the last one wins
        // Every option at once.
        {{"--headless", "--size",       "720x1600",     "--data-dir",
          "/tmp/x",     "--fixed-step", "--now",        "2026-03-31T10:05:00",
          "--network",  "off",          "--scene",      "MainMod",
          "--log",      "l.txt",        "--script",     "s.txt",
          "--seed",     "99",           "--platform",   "IPhonePlayer",
          "--ads",      "nofill",       "--ad-latency", "2.25"},
         [](O& o) {
             o.backend = "headless";
             o.width = 720;
             o.height = 1600;
             o.dataDir = "/tmp/x";
             o.fixedStep = true;
             o.now = engine::DateTime::parse("2026-03-31T10:05:00");
             o.network = false;
             o.scene = "MainMod";
             o.logFile = "l.txt";
             o.script = "s.txt";
             o.seed = 99;
             o.platform = "IPhonePlayer";
             o.adFill = platform::AdFill::NoFill;
             o.adLatency = 2.25;
         }},
    };
    for (auto& c : cases) {
        // Both start from the defaults; one is filled by the parser, the other by the case.
        // Comparing the whole descriptions also catches a parser that sets a field the case does
        // not mention.
        engine::AppOptions parsed, expected;
        std::string error;
        c.expect(expected);
        ASSERT_TRUE(parseArgs(c.args, parsed, error)) << error;
        EXPECT_EQ(describe(parsed), describe(expected)) << (c.args.empty() ? "(no arguments)" : c.args[0]);
    }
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
    // The parser stores the name without judging it, so even the unknown one parses. Sizes not
    // given on the command line come from the backend's own entry, which is why they are read
    // through backendOptions and not from the parsed options.
    for (auto& c : cases) {
        std::vector<const char*> argv = {"singcolor"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        engine::AppOptions o;
        std::string error;
        ASSERT_TRUE(engine::AppOptions::parse(static_cast<int>(argv.size()), argv.data(), o, error)) << error;
        EXPECT_EQ(o.backend, c.backend);
        // An unknown name has no entry, so the size check is left out for it and the zeros in its
        // row are not read.
        if (const auto* entry = platform::findBackend(o.backend)) {
            auto bo = o.backendOptions(*entry);
            EXPECT_EQ(bo.width, c.width) << c.backend;
            EXPECT_EQ(bo.height, c.height) << c.backend;
        }
    }
    std::string usage = engine::AppOptions::usage();
    EXPECT_NE(usage.find("--backend NAME"), std::string::npos);
    EXPECT_NE(usage.find("--headless              short for --backend headless"), std::string::npos);
    // Goes through the registered backends, so one that is added without appearing in the usage
    // text fails here. The space after the name keeps a longer name that begins the same way from
    // counting as a match.
    for (const auto& b : platform::backends())
        EXPECT_NE(usage.find(std::string(b.name) + " "), std::string::npos) << b.name;
}

TEST(AppOptionsTest, RejectsBadValuesWithAMessageNamingTheOption) {
    // Several rows sit just past an edge. '0x10' is read as width 0 and height 10, not as a
    // hexadecimal number. 4294967297 is 2^32 + 1 and would become 1 in 32 bits, and
    // 18446744073709551616 is one more than the largest 64-bit seed.
    const struct {
        std::vector<const char*> args;
        std::string error;
    } cases[] = {
        {{"--size", "1080"}, "--size expects WxH, e.g. 1080x1920 (got '1080')"},
        {{"--size", "0x10"}, "--size expects WxH, e.g. 1080x1920 (got '0x10')"},
        {{"--size", "10x10x"}, "--size expects WxH, e.g. 1080x1920 (got '10x10x')"},
        // Sides that do not fit an int are refused, not wrapped round to 1x100 and 100x100.
        {{"--size", "4294967297x100"}, "--size expects WxH, e.g. 1080x1920 (got '4294967297x100')"},
        {{"--size", "100x4294967396"}, "--size expects WxH, e.g. 1080x1920 (got '100x4294967396')"},
        {{"--now", "2026-02-30T10:00:00"}, "--now expects YYYY-MM-DDTHH:MM:SS (got '2026-02-30T10:00:00')"},
        {{"--now", "yesterday"}, "--now expects YYYY-MM-DDTHH:MM:SS (got 'yesterday')"},
        {{"--network", "maybe"}, "--network expects on or off (got 'maybe')"},
        {{"--seed", "-1"}, "--seed expects a whole number (got '-1')"},
        {{"--seed", "18446744073709551616"}, "--seed expects a whole number (got '18446744073709551616')"},
        {{"--ads", "always"}, "--ads expects fill, nofill or slow (got 'always')"},
        {{"--ad-latency", "-1"}, "--ad-latency expects seconds from 0 to 3600 (got '-1')"},
        {{"--ad-latency", "1s"}, "--ad-latency expects seconds from 0 to 3600 (got '1s')"},
        {{"--ad-latency", "nan"}, "--ad-latency expects seconds from 0 to 3600 (got 'nan')"},
        {{"--ad-latency", "3601"}, "--ad-latency expects seconds from 0 to 3600 (got '3601')"},
        {{"--data-dir", ""}, "--data-dir needs a directory name (got an empty one)"},
        {{"--resources", "/nonexistent/resources"},
         "--resources expects an existing folder (got '/nonexistent/resources')"},
        {{"--resources", ""}, "--resources expects an existing folder (got '')"},
        {{"--scene"}, "--scene needs a value"},
        {{"--backend"}, "--backend needs a value"},
        {{"--headless", "--size"}, "--size needs a value"},
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--size=1x1"}, "unknown option '--size=1x1' (see --help)"},    // no NAME=VALUE form
        {{"--he"}, "unknown option '--he' (see --help)"},                // no abbreviations
        {{"headless"}, "unknown option 'headless' (see --help)"},        // no bare words
        {{"--fixed-step", "yes"}, "unknown option 'yes' (see --help)"},  // a flag takes no value
        // The first bad argument is the one reported.
        {{"--scene", "A", "--bogus", "--size", "big"}, "unknown option '--bogus' (see --help)"},
    };
    for (auto& c : cases) {
        engine::AppOptions o;
        std::string error;
        EXPECT_FALSE(parseArgs(c.args, o, error)) << c.args[0];
        // The whole message is compared, so a change of wording in the parser has to be made in
        // the table as well.
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppOptionsTest, UsageListsEveryOptionOfTheTableWithItsValueAndMeaningOnce) {
    const std::string usage = engine::AppOptions::usage();
    std::set<std::string> names;
    for (const auto& row : engine::AppOptions::table()) {
        // Rebuilds the start of the option's row in the usage text, for example "\n  --backend
        // NAME". The line break and the indent tie the match to the beginning of a row, so a
        // mention inside another option's help does not count.
        std::string head = "\n  " + std::string(row.name) + (row.alias ? ", " + std::string(row.alias) : "");
        if (row.value) head += " " + std::string(row.value);
        // A help text may run over several lines; strcspn gives the length up to the first line
        // break, or the whole length if there is none.
        std::string firstLine(row.help, std::strcspn(row.help, "\n"));
        // The added space stops the match from ending in the middle of a longer name or value.
        const auto at = usage.find(head + " ");
        // Fatal, because the position is used for arithmetic in the next check, which makes no
        // sense for npos.
        ASSERT_NE(at, std::string::npos) << head << "\n" << usage;
        // Skips the padding between the name and the help text, so the width of the column is free
        // to change.
        EXPECT_EQ(usage.substr(usage.find_first_not_of(' ', at + head.size()), firstLine.size()), firstLine) << head;
        // A name given twice would leave the second row unreachable.
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // Names and aliases go into one set, so an alias that repeats another row's name is caught
        // too.
        if (row.alias) {
            EXPECT_TRUE(names.insert(row.alias).second) << row.alias;
        }
    }
    // An empty table would pass the loop without checking anything; this makes sure a known row
    // was there.
    EXPECT_TRUE(names.count("--version"));
}

TEST(AppOptionsTest, ScreenSizesOverTheLimitsAreRefusedNamingTheLimit) {
    namespace limits = engine::limits;
    // The edge cases are built from the limit itself, so they still lie right at the edge after
    // its value changes.
    const std::string side = std::to_string(limits::kScreenSide.value);
    // There are two limits, one per side and one for the pixels in total. A full side by a full
    // side has to break the second although each side is allowed. 16384x16384 is expected to name
    // the side limit, so the sides are judged first. 7680x4320, or 33,177,600 pixels, has to stay
    // accepted.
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
        // The array borrows the case's characters, which outlive the call because the table does.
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
    ASSERT_TRUE(
        engine::Script::parse("# tour\nframes 3\nseconds 1.5\ntap 10 20\ndown 1 5 6\nmove 1 7 8\nup 1 9 10\n"
                              "click ResimButon12\nback\npause\nresume\nnetwork off\nlowmemory\n"
                              "screenshot out/a b.png\ndump d.json\nquit\nwheel 30 40 -2.5\nads nofill\nads fill\n",
                              "t.txt", s, error))
        << error;
    // The script has 19 lines, but the leading comment yields no entry.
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
    // The same flag serves for network on or off and, further down, for ads fill or nofill.
    EXPECT_FALSE(s.lines[10].on);
    // The rest of the line is the argument, so a file name may contain spaces.
    EXPECT_EQ(s.lines[12].argument, "out/a b.png");
    EXPECT_EQ(s.lines[15].x, 30);
    EXPECT_EQ(s.lines[15].y, 40);
    EXPECT_FLOAT_EQ(s.lines[15].wheel, -2.5f);
    EXPECT_EQ(s.lines[16].op, engine::ScriptLine::Op::Ads);
    EXPECT_FALSE(s.lines[16].on);
    EXPECT_TRUE(s.lines[17].on);
}

TEST(ScriptTest, ABadLineIsReportedWithFileAndLineNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {{"frames 2\njump 3\n", "t.txt:2"},
                                                                    {"frames\n", "t.txt:1"},
                                                                    {"frames -1\n", "t.txt:1"},
                                                                    {"tap 10\n", "t.txt:1"},
                                                                    {"tap 1 2 3\n", "t.txt:1"},
                                                                    {"network maybe\n", "t.txt:1"},
                                                                    {"\n\ndump\n", "t.txt:3"},
                                                                    {"seconds nan\n", "t.txt:1"},
                                                                    {"down 99 1 1\n", "t.txt:1"},
                                                                    {"wheel 1 2 inf\n", "t.txt:1"},
                                                                    {"wheel 1 2\n", "t.txt:1"},
                                                                    {"ads slow\n", "t.txt:1"},
                                                                    {"ads\n", "t.txt:1"}};
    for (auto& [text, where] : cases) {
        engine::Script s;
        std::string error;
        EXPECT_FALSE(engine::Script::parse(text, "t.txt", s, error)) << text;
        // A search backwards from position 0 can match at the start and nowhere else, so this asks
        // whether the message begins with the file and line.
        EXPECT_EQ(error.rfind(where + ":", 0), 0u) << error;
    }
}

TEST(ScriptTest, LinesOverALimitAreRefusedNamingTheLimit) {
    namespace limits = engine::limits;
    // Both numeric limits are passed by one. The 20-digit frame count does not fit a 64-bit
    // integer, so it is expected to name the script line and no limit. The click line is too long
    // by the six bytes of "click " in front of an argument that already fills the limit.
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
        // Keeps a huge script line from flooding the output through its own error message.
        EXPECT_LT(error.size(), 300u) << "the line is not echoed whole";
    }
    engine::Script s;
    std::string error;
    // The limits are inclusive: exactly the largest number of seconds and of frames is still
    // accepted.
    ASSERT_TRUE(engine::Script::parse("seconds " + std::to_string(limits::kScriptSeconds.value) + "\nframes " +
                                          std::to_string(limits::kScriptFrames.value) + "\n",
                                      "t.txt", s, error))
        << error;
    EXPECT_EQ(s.lines[1].count, limits::kScriptFrames.value);
}

TEST(ScriptTest, AByteOrderMarkIsSkippedAndANulByteIsRefused) {
    engine::Script s;
    std::string error;
    // The mark is a literal of its own because a hex escape takes in every hex digit that follows;
    // joined up, the f of "frames" would become part of \xBF.
    ASSERT_TRUE(
        engine::Script::parse("\xEF\xBB\xBF"
                              "frames 2\nquit\n",
                              "t.txt", s, error))
        << error;
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0].count, 2);
    // "dump a.json\0b" would otherwise write to "a.json".
    EXPECT_FALSE(engine::Script::parse(std::string("dump a.json\0b\n", 14), "t.txt", s, error));
    // The length 14 in the call above is needed, since a string made from the bare literal would
    // end at the NUL byte and the parser would not see it.
    EXPECT_NE(error.find("t.txt:1"), std::string::npos) << error;
    EXPECT_NE(error.find("NUL"), std::string::npos) << error;
    // The mark on the second line becomes part of the command word there, so the line is refused.
    EXPECT_FALSE(
        engine::Script::parse("frames 1\n\xEF\xBB\xBF"
                              "frames 2\n",
                              "t.txt", s, error))
        << "only a mark at the very start is skipped";
}

TEST(ScriptTest, KeyLinesTakeEveryKeyByNameAndRefuseOthersNamingTheLine) {
    // Taken from the table of key names, so a key added there is tried with all three commands
    // without a change here.
    for (auto name : platform::kKeyNames)
        for (const char* word : {"key", "keydown", "keyup"}) {
            engine::Script s;
            std::string error;
            const std::string text = std::string(word) + " " + std::string(name) + "\n";
            ASSERT_TRUE(engine::Script::parse(text, "t.txt", s, error)) << error;
            // Turning the parsed key back into its name proves that the right key was stored, not
            // merely that some key was accepted.
            EXPECT_EQ(platform::keyName(s.lines[0].key), name) << text;
        }
    engine::Script s;
    std::string error;
    ASSERT_TRUE(engine::Script::parse("key plus\nkeydown left\nkeyup left\n", "t.txt", s, error)) << error;
    using Op = engine::ScriptLine::Op;
    EXPECT_EQ(s.lines[0].op, Op::Key);
    EXPECT_EQ(s.lines[1].op, Op::KeyDown);
    EXPECT_EQ(s.lines[2].op, Op::KeyUp);

    // The first row quotes the full list of key names, so it has to follow when a key is added.
    // The others quote just the part that tells the errors apart.
    const struct {
        const char* text;
        const char* says;
    } bad[] = {
        {"frames 1\nkey escape\n",
         "t.txt:2: unknown key 'escape' for key (keys: plus, minus, left, right, up, down, f11)"},
        {"key PLUS\n", "unknown key 'PLUS'"},  // names are lower case
        {"keydown\n", "'keydown' is missing an argument"},
        {"keyup up down\n", "unexpected 'down' after keyup"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(engine::Script::parse(c.text, "t.txt", s, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

namespace {

// What a behaviour reads of the left arrow, frame by frame.
class KeyProbe : public engine::Behaviour {
public:
    std::vector<std::string> frames;
    // Adds one entry per frame, with the words in a fixed order: the number of presses, then new,
    // held and released. A frame in which nothing happens to the left arrow gives a plain "0".
    void update() override {
        const auto& in = engine::Runtime::current().input();
        const auto k = engine::Key::Left;
        frames.push_back(std::to_string(in.keyPressCount(k)) + (in.keyWentDown(k) ? " new" : "") +
                         (in.keyHeld(k) ? " held" : "") + (in.keyReleased(k) ? " released" : ""));
    }
};

}  // namespace

class ScriptRunnerTest : public enginetest::RuntimeTest {};

TEST_F(ScriptRunnerTest, KeyLinesPressHoldRepeatAndReleaseAFrameEach) {
    writeResource("scenes/Empty.json", R"({"objects": []})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Empty", error)) << error;
    auto* probe = rt().createObject("Probe").addComponent<KeyProbe>();
    // Lets the new component run once before recording starts; that entry is then thrown away, so
    // the list begins with the script's first line.
    frames(1);
    probe->frames.clear();
    engine::Script script;
    ASSERT_TRUE(
        engine::Script::parse("keydown left\nkeydown left\nkeyup left\nkey left\nkey plus\n", "t.txt", script, error))
        << error;
    // The script is moved into the runner, so the local variable is not used after this.
    engine::ScriptRunner runner(rt(), std::move(script), [](bool) {});
    ASSERT_EQ(runner.run(), 0) << runner.error();
    // One entry for each script line. The second keydown, with the key already held, counts as a
    // press but not as a new one. "key left" goes down and up within a single frame, so it reads
    // as new and released but not held. "key plus" leaves the left arrow untouched.
    const std::vector<std::string> expected = {"1 new held", "1 held", "0 released", "1 new released", "0"};
    EXPECT_EQ(probe->frames, expected);
}

TEST(DateTimeTest, RoundTripsAndRejectsImpossibleDates) {
    auto t = engine::DateTime::parse("2024-02-29T23:59:59");
    ASSERT_TRUE(t);
    // Starts on the last second of a leap day, so adding one second has to carry through minute,
    // hour, day and month. Going to seconds and back tests both conversions together.
    EXPECT_EQ(engine::DateTime::fromSeconds(t->toSeconds() + 1).toString(), "2024-03-01T00:00:00");
    // The 29th of February exists in 2024 but not in 2023, so a day is judged by its month and
    // year and not just by an upper bound of 31. Month 13 and hour 24 are refused as well, not
    // carried over into the next year or day.
    EXPECT_FALSE(engine::DateTime::parse("2023-02-29T00:00:00"));
    EXPECT_FALSE(engine::DateTime::parse("2026-13-01T00:00:00"));
    EXPECT_FALSE(engine::DateTime::parse("2026-01-01T24:00:00"));
}
