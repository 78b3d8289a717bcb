// The save file: unscrambled, parsed, and each section handed to its owner
// (currency, sound, ads consent, coloring progress) as the app starts. Then
// the owners save again, which must give a file that reads back.
//
// The first input byte chooses the form: odd, the rest is the plain text and
// is scrambled as the app writes it (so JSON mutations reach the loaders);
// even, the rest is the file's bytes as they are.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "coloring/coloring_components.h"
#include "engine/files.h"
#include "framework/framework_components.h"
#include "framework/save/save_manager.h"
#include "framework/utilities/utilities.h"
#include "fuzz_support.h"

namespace {

const char* kScene = R"({"objects": [
  {"name": "Managers", "components": [
    {"type": "framework.SaveManager"},
    {"type": "framework.CurrencyManager", "currencyInfos": [{"id": "hints", "startingAmount": 3},
                                                             {"id": "coins", "startingAmount": 0}]},
    {"type": "framework.SoundManager"},
    {"type": "framework.MobileAdsManager"}]},
  {"name": "GameEventManager", "components": [{"type": "GameEventManager"}]},
  {"name": "LoadManager", "components": [{"type": "LoadManager"}]},
  {"name": "GameManager", "components": [{"type": "GameManager"}]}]})";

const char* kCatalog = R"({"categories": [{"displayName": "A", "levels": [
  {"levelFile": "Levels/a"}, {"levelFile": "Levels/b", "locked": true, "coinsToUnlock": 5}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch scratch("save_file");
    if (size == 0) return 0;
    scratch.reset();
    fuzz::writeFile(scratch.res() / "scenes/Managers.json", kScene, std::strlen(kScene));
    fuzz::writeFile(scratch.res() / "Data/ColoringCatalog.json", kCatalog, std::strlen(kCatalog));
    fuzz::writeFile(scratch.res() / "Levels/a.txt", "a\nLevels/a", 10);
    fuzz::writeFile(scratch.res() / "Levels/b.txt", "b\nLevels/b", 10);

    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string file(rest);
    if (data[0] & 1) {
        auto scrambled = Quillon::Utilities::EncryptDecrypt(rest, Quillon::SaveManager::key);
        if (!scrambled) return 0;  // the app never writes a text that is not UTF-8
        file = *scrambled;
    }
    fuzz::writeFile(scratch.data() / "save.txt", file.data(), file.size());
    {
        auto rt = fuzz::makeRuntime(scratch);
        coloring::registerColoringComponents(*rt);
        Quillon::registerFrameworkComponents(*rt);
        std::string error;
        if (!rt->loadSceneNow("Managers", error)) fuzz::fail("the managers' scene did not load");
    }  // the managers save as they go
    auto written = engine::files::readText(scratch.data() / "save.txt");
    if (!written) return 0;  // nothing to keep (a save with nothing in it is allowed to skip the file)
    auto plain = Quillon::Utilities::EncryptDecrypt(*written, Quillon::SaveManager::key);
    if (!plain) fuzz::fail("the written save file does not unscramble");
    auto tree = nlohmann::json::parse(*plain, nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) fuzz::fail("the written save file is not a JSON object");
    return 0;
}
