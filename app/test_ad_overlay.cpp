/*
 * Draws the simulated ad service's state as engine UI and passes taps back to it. The constructor
 * only adds a dump section; the objects are built in afterUpdate once their handles are found
 * empty. From then on each frame takes one displayState() and sets visibility, banner height and
 * text from it. Clicks and closes go to the service, so the screen changes only when a later state
 * says so.
 */
#include "app/test_ad_overlay.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/desktop/simulated_ad_service.h"

namespace app {
// The overlays are built of engine objects and components throughout.
using namespace engine;
namespace {

// Above every canvas a scene brings.
constexpr int kOverlaySortOrder = 30000;

// Anchors on opposite corners with a zero sizeDelta make the object as large as its parent,
// whatever the parent's size.
void stretch(engine::Object& o) {
    o.rect().anchorMin = {0, 0};
    o.rect().anchorMax = {1, 1};
    o.rect().sizeDelta = {0, 0};
}

engine::Text& label(engine::Object& parent, const std::string& name, int fontSize) {
    auto& o = parent.createChild(name);
    stretch(o);
    auto* text = o.addComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::white();
    // Lets taps through to the button on the parent, which reports the click or closes the ad.
    text->raycastTarget = false;
    return *text;
}

const char* bannerStateName(platform::SimulatedAdService::BannerState state) {
    using S = platform::SimulatedAdService::BannerState;
    switch (state) {
        case S::None: return "none";
        case S::Loading: return "loading";
        case S::Hidden: return "hidden";
        case S::Visible: return "visible";
    }
    // Reached only by a value outside the enumerators, which the switch does not catch.
    return "none";
}

}  // namespace

TestAdOverlay::TestAdOverlay(engine::Runtime& runtime, platform::SimulatedAdService& ads) : ads_(ads) {
    // The lambda captures the service and not this, so the section reads live ad state and works
    // before the overlay has built its objects.
    runtime.addDumpSection("testAds", [&ads](nlohmann::json& out) {
        using platform::AdFormat;
        nlohmann::json loaded;
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
            loaded[std::string(platform::adFormatName(f))] = ads.readyAds(f);
        out["loaded"] = loaded;
        auto state = ads.displayState();
        if (state.fullScreen) {
            out["showing"] = std::string(platform::adFormatName(state.fullScreen->format));
            // Rounded up as on the label, so 4.2 seconds reads 5 in both. The countdown and
            // closeButton keys exist only while a full-screen ad shows; showing is present either
            // way, null without one.
            out["countdown"] = std::ceil(state.fullScreen->countdownSeconds);
            out["closeButton"] = state.fullScreen->closable;
        } else {
            out["showing"] = nullptr;
        }
        out["banner"] = bannerStateName(ads.bannerState());
        out["fill"] = ads.fill() == platform::AdFill::NoFill ? "nofill"
                      : ads.fill() == platform::AdFill::Slow ? "slow"
                                                             : "fill";
    });
}

void TestAdOverlay::build(engine::Runtime& runtime) {
    engine::Object& root = runtime.persistentScene().createObject("TestAds");
    root.addComponent<engine::Canvas>()->sortOrder = kOverlaySortOrder;

    engine::Object& banner = root.createChild("TestAdBanner");
    banner.rect().anchorMin = {0, 0};
    banner.rect().anchorMax = {1, 0};
    banner.rect().pivot = {0.5f, 0};
    // A starting height only: afterUpdate sets the real one from the ad's size when the banner
    // shows.
    banner.rect().sizeDelta = {0, 150};
    banner.addComponent<engine::Image>()->color = {0.15f, 0.35f, 0.75f, 1};
    banner.addComponent<engine::Button>()->onClick.add([this] { ads_.click(); });
    label(banner, "Label", 40).text = "Test Ad";
    banner.setActive(false);

    engine::Object& full = root.createChild("TestAdFullScreen");
    stretch(full);
    full.addComponent<engine::Image>()->color = {0.05f, 0.05f, 0.1f, 0.92f};
    // This button fills the screen, so a tap anywhere outside the close button counts as a click
    // on the ad.
    full.addComponent<engine::Button>()->onClick.add([this] { ads_.click(); });
    engine::Text& text = label(full, "Label", 64);

    engine::Object& close = full.createChild("TestAdClose");
    close.rect().anchorMin = close.rect().anchorMax = {1, 1};
    // With pivot and anchor both at the top right corner, the offset of -30 is a margin: the
    // 140-unit square spans 30 to 170 from the top and right edges.
    close.rect().pivot = {1, 1};
    close.rect().anchoredPosition = {-30, -30};
    close.rect().sizeDelta = {140, 140};
    close.addComponent<engine::Image>()->color = {0.8f, 0.8f, 0.8f, 1};
    close.addComponent<engine::Button>()->onClick.add([this] { ads_.close(); });
    engine::Text& cross = label(close, "Label", 72);
    cross.text = "X";
    // label() makes white text, which would be hard to see on the light grey button.
    cross.color = engine::Color::black();
    full.setActive(false);

    root_ = root.ref();
    banner_ = banner.ref();
    fullScreen_ = full.ref();
    // label() returns the component, while the handle is to its object; afterUpdate fetches the
    // Text again through it.
    label_ = text.object().ref();
    close_ = close.ref();
}

void TestAdOverlay::afterUpdate(engine::Runtime& runtime) {
    if (!root_ || !banner_ || !fullScreen_ || !label_ || !close_) build(runtime);
    // One snapshot serves the whole frame, so the banner, the close button and the text agree with
    // each other.
    auto state = ads_.displayState();

    banner_->setActive(!state.banners.empty());
    if (!state.banners.empty()) {
        // The banner's height in canvas units: density pixels -> screen pixels -> canvas units.
        float screenWidth = runtime.screenSize().x;
        // Only the first banner sets the height. One 50 high at a device scale of 3 covers 150
        // pixels; on a screen 1080 wide that becomes 150 * kDefaultReferenceWidth / 1080 canvas
        // units.
        float pixels = static_cast<float>(state.banners.front().size.height) * ads_.deviceScale();
        // Guards the division; with no width the strip keeps its last height.
        if (screenWidth > 0)
            banner_->rect().sizeDelta.y = pixels * engine::Canvas::kDefaultReferenceWidth / screenWidth;
    }

    fullScreen_->setActive(state.fullScreen.has_value());
    // The full-screen object is already inactive here, so its old text and close button can stay
    // as they are.
    if (!state.fullScreen) return;
    close_->setActive(state.fullScreen->closable);
    std::string text = "Test " + std::string(platform::adFormatName(state.fullScreen->format)) + " ad";
    // Rounding up keeps the text from reading 0 while time remains: 0.3 seconds still shows
    // "Reward in 1". The line goes away once the ad is closable.
    if (!state.fullScreen->closable)
        text += "\nReward in " + std::to_string(static_cast<int>(std::ceil(state.fullScreen->countdownSeconds)));
    if (auto* t = label_->getComponent<engine::Text>()) t->text = text;
}

}  // namespace app
