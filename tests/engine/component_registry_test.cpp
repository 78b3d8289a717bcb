// A component name stands for one class: a second registration under a taken
// name stops start-up loudly instead of replacing the class.
#include "engine/component_registry.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/behaviour.h"
#include "engine/log.h"

namespace {

struct FirstProgressBar : engine::Behaviour {};
struct SecondProgressBar : engine::Behaviour {};

}  // namespace

TEST(ComponentRegistryTest, SecondRegistrationOfANameThrowsLogsBothClassesAndKeepsTheFirst) {
    std::vector<std::string> errors;
    int listener = engine::log::addListener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    engine::log::setConsoleEnabled(false);

    engine::ComponentRegistry r;
    r.add<FirstProgressBar>("ProgressBar");
    r.add<SecondProgressBar>("framework.ProgressBar");  // a prefixed name is another name
    EXPECT_THROW(r.add<SecondProgressBar>("ProgressBar"), std::logic_error);

    engine::log::setConsoleEnabled(true);
    engine::log::removeListener(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'ProgressBar' registered twice"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("FirstProgressBar"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("SecondProgressBar"), std::string::npos) << errors[0];
    EXPECT_NE(dynamic_cast<FirstProgressBar*>(r.create("ProgressBar").get()), nullptr);
    EXPECT_NE(dynamic_cast<SecondProgressBar*>(r.create("framework.ProgressBar").get()), nullptr);
}
