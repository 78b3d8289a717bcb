// The popups on the core tests' runtime: the app's components and the
// shipped popup templates, with the test backend's link opener and
// reachability at hand, and pointer taps on objects as a player makes them.
#pragma once
#include "core/core_fixture.h"
#include "engine/object.h"
#include "framework/framework_components.h"
#include "platform/testing/test_url_opener.h"
#include "popups/popup_components.h"
#include "soundtest/soundtest_components.h"

namespace popupstest {

class PopupsTest : public coretest::CoreTest {
protected:
    void startApp(const std::string& platformName = "Android") {
        start(coretest::kDefaultNow, 1080, 1920, platformName);
        soundtest::registerSoundtestComponents(rt());
        popups::registerPopupComponents(rt());
        Quillon::registerFrameworkComponents(rt());
        // Scenes the popups lead to.
        writeScene("YeniAcilisEkran", R"({"objects": []})");
        writeScene("DigerUygulamalar", R"({"objects": []})");
    }
    void writeTemplate(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(dir_ / "res/Templates");
        std::ofstream(dir_ / "res/Templates" / (name + ".json")) << json;
    }

    std::vector<std::string> openedLinks() {
        return dynamic_cast<platform::TestUrlOpener&>(*rt().services().urlOpener).opened();
    }
    void setReachable(bool reachable) { rt().services().reachability->setOverride(reachable); }

    engine::Object& object(const std::string& path) {
        engine::Object* o = rt().findIncludingInactive(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Press and release on the middle of the object, or at a screen point.
    void tap(const std::string& path) {
        engine::Object& o = object(path);
        engine::Vec2 c = o.localToScreen().apply(o.localRect().center());
        tapAt(c.x, c.y);
    }
    void tapAt(float x, float y) {
        using T = platform::WindowEvent::Type;
        rt().injectEvent({T::PointerDown, 0, x, y});
        frames(1);
        rt().injectEvent({T::PointerUp, 0, x, y});
        frames(1);
    }
};

}  // namespace popupstest
