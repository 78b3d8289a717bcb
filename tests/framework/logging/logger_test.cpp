/*
 * Checks static log calls that write a tagged line to the engine log and, when a Logger component
 * is present, append it to that component's text label. One logger at a time receives the lines; a
 * second one causes a warning and takes over once the first is being destroyed. The label puts a
 * newline before each entry, so its text begins with one.
 */
#include "framework/logging/logger.h"

#include "engine/engine_modules.h"
#include "engine/ui/text.h"
#include "framework/framework_fixture.h"

using engine::log::Level;
using Quillon::Logger;
using Strings = std::vector<std::string>;

class LoggerTest : public fwtest::FrameworkTest {
protected:
    // A logger with a label of its own, set up before it wakes.
    Logger* logger(const std::string& name, bool colors, engine::Color warning = engine::Color::white(),
                   engine::Color error = engine::Color::white()) {
        // The object stays off while the fields are filled in, so the component wakes with its
        // label and colours already set.
        auto& o = object(name);
        o.setActive(false);
        auto* label = o.addComponent<engine::Text>();
        auto* l = o.addComponent<Logger>();
        l->logText = label->ref<engine::Text>();
        l->enableTextColor = colors;
        l->warningColor = warning;
        l->errorColor = error;
        o.setActive(true);
        return l;
    }
    static const std::string& label(Logger* l) { return l->logText.get()->text; }
};

TEST_F(LoggerTest, LinesAreTaggedAndGoToTheEngineLogAtTheirLevel) {
    Logger::Log("Tag", "info text");
    Logger::LogWarning("Ads", "warning text");
    Logger::LogError("Loader", "error text");
    EXPECT_EQ(lines(Level::Info), Strings{"[Tag] info text"});
    EXPECT_EQ(lines(Level::Warning), Strings{"[Ads] warning text"});
    EXPECT_EQ(lines(Level::Error), Strings{"[Loader] error text"});
}

TEST_F(LoggerTest, TheLabelCollectsLinesWithWarningsAndErrorsInColourTags) {
    struct Case {
        bool colors;
        std::string expected;
    } cases[] = {
        {false, "\n[T] one\n[T] two\n[T] three"},
        {true, "\n[T] one\n<color=#FFFFFFFF>[T] two</color>\n<color=#FF000080>[T] three</color>"},
    };
    // Starts afresh for the second case, where a leftover logger would still be taking the lines.
    for (const auto& c : cases) {
        restart();
        // The alpha of 0.5 becomes 80 in the tag: 0.5 * 255 = 127.5, rounded to 128, which is 80
        // in hexadecimal.
        Logger* l = logger("Logger", c.colors, engine::Color::white(), {1, 0, 0, 0.5f});
        Logger::Log("T", "one");
        Logger::LogWarning("T", "two");
        Logger::LogError("T", "three");
        EXPECT_EQ(label(l), c.expected);
    }
}

TEST_F(LoggerTest, ASecondLoggerIsReportedAndTakesOverOnlyWhenTheFirstIsGone) {
    Logger* first = logger("First", false);
    Logger* second = logger("Second", false);
    EXPECT_EQ(lines(Level::Warning), Strings{"[Logger] There is more than one Logger in the scene."});
    Logger::Log("T", "a");
    EXPECT_EQ(label(first), "\n[T] a");
    EXPECT_EQ(label(second), "");

    // No frame runs before the next line is logged, so the first logger still exists and is only
    // marked for destruction.
    rt().destroy(first->object());
    Logger::Log("T", "b");
    EXPECT_EQ(label(first), "\n[T] a") << "a logger that is being destroyed gets no more lines";
    EXPECT_EQ(label(second), "\n[T] b") << "found again by the lookup";
    frames(1);
    Logger::Log("T", "c");
    EXPECT_EQ(label(second), "\n[T] b\n[T] c");
}

TEST_F(LoggerTest, AScenesLoggerWritesToItsLabel) {
    engine::installEngineModules(rt());
    writeResource("scenes/Console.json", R"({"objects": [
        {"name": "Console", "components": [
            {"type": "Text"},
            {"type": "framework.Logger", "logText": {"ref": "Console"}, "enableTextColor": true,
             "warningColor": "#FFCC00"}]}]})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Console", error)) << error;
    Logger::LogWarning("Ads", "no fill");
    // The scene gives the colour without an alpha, and the tag shows it as fully opaque, FF.
    EXPECT_EQ(rt().find("Console")->getComponent<engine::Text>()->text, "\n<color=#FFCC00FF>[Ads] no fill</color>");
}
