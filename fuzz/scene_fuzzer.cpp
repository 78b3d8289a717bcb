// Scene and template descriptions: the input is a scene, optionally followed
// by a NUL byte and a template that the scene may name as "Templates/Fuzzed".
// The app's own templates resolve too. A description builds or gives an
// error; it never crashes, hangs or exhausts memory.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/ads_components.h"
#include "coloring/coloring_components.h"
#include "core/core_components.h"
#include "demo/demo_components.h"
#include "engine/engine_modules.h"
#include "engine/scene_loader.h"
#include "framework/framework_components.h"
#include "fuzz_support.h"
#include "popups/popup_components.h"
#include "soundtest/soundtest_components.h"

namespace {

// Feeds one long-lived runtime with scene descriptions. The runtime and its component
// registrations are set up on the first input and reused, so each call first replaces or removes
// the template left by the call before it. The scene text then goes through a fresh loader over
// the shared registry and resources, and the outcome must be either a scene or an error text.
engine::Runtime& runtime() {
    // Constructed before the runtime and so destroyed after it: the folders outlive the runtime
    // that points at them.
    static fuzz::Scratch scratch("scene");
    static std::unique_ptr<engine::Runtime> rt = [] {
        std::string error;
        auto backend = platform::makeBackend("test", {1080, 1920, "fuzz"}, error);
        engine::RuntimeOptions o;
        // The scratch folder has to stay first, because the fuzz target writes and removes its
        // template under roots().front(); in the other order it would change the app's own
        // resources.
        o.resourceRoots = {scratch.res(), SC_RESOURCES_DIR};
        o.dataDir = scratch.data();
        o.fixedStep = true;
        o.seed = 7;
        auto r = std::make_unique<engine::Runtime>(std::move(backend), platform::makeStandInDeviceServices(), o);
        engine::installEngineModules(*r);
        core::registerCoreComponents(*r);
        ads::registerAdsComponents(*r);
        soundtest::registerSoundtestComponents(*r);
        popups::registerPopupComponents(*r);
        coloring::registerColoringComponents(*r);
        Quillon::registerFrameworkComponents(*r);
        demo::registerDemoComponents(r->registry());
        return r;
    }();
    (void)scratch;
    return *rt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Runtime& rt = runtime();
    static const auto templateFile = rt.resources().roots().front() / "Templates/Fuzzed.json";
    const char* text = reinterpret_cast<const char*>(data);
    // The first NUL splits the input: for the five bytes "{}", NUL, "[]" it is at offset 2, so the
    // scene takes 2 bytes and the template 5 - 2 - 1 = 2.
    const auto* nul = static_cast<const char*>(std::memchr(text, 0, size));
    const std::size_t sceneSize = nul ? static_cast<std::size_t>(nul - text) : size;
    rt.resources().unload("Templates/Fuzzed");
    if (nul) fuzz::writeFile(templateFile, nul + 1, size - sceneSize - 1);
    else std::filesystem::remove(templateFile);

    // With exceptions turned off, malformed text comes back as a discarded value and ends the run
    // before the loader.
    nlohmann::json scene = nlohmann::json::parse(text, text + sceneSize, nullptr, false);
    if (scene.is_discarded()) return 0;
    engine::SceneLoader loader(rt.registry(), rt.resources());
    std::string error;
    auto built = loader.buildScene(scene, "fuzz", error);
    if (!built && error.empty()) fuzz::fail("a refused scene gave no error text");
    if (built && !error.empty()) fuzz::fail("a built scene also gave an error");
    return 0;
}
