#include "framework/save/save_manager.h"

#include <filesystem>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/files.h"
#include "engine/json_input.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "framework/save/save_manager_arrivals.h"
#include "framework/utilities/utilities.h"
#include "platform/support/atomic_file.h"

namespace Quillon {

// Below 0x400 the mask changes only the low ten bits of a code unit, so every
// code unit stays in its block of 1024: a character outside the surrogate
// range stays outside it, and the halves of a surrogate pair stay high and
// low. Any text therefore scrambles into a text that UTF-8 can hold. Being
// above 0x7F it also moves every ASCII character out of ASCII.
const int SaveManager::key = 0x3A7;

namespace {

const std::filesystem::path& dataDir() {
    static const std::filesystem::path none;
    auto* rt = engine::Runtime::currentOrNull();
    return rt ? rt->dataDir() : none;
}

// A section read back from the file, for a saveable that can no longer be
// asked or for a section nobody here claims. The writer never produces a
// null or a fraction; one in a hand-edited file is left out. The reading
// depth limit bounds the recursion.
std::optional<SaveValue> toSaveValue(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::string: return SaveValue(j.get<std::string>());
        case nlohmann::json::value_t::boolean: return SaveValue(j.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return SaveValue(j.get<std::int64_t>());
        case nlohmann::json::value_t::array: {
            SaveList list;
            for (const auto& item : j)
                if (auto v = toSaveValue(item)) list.push_back(std::move(*v));
            return SaveValue(std::move(list));
        }
        case nlohmann::json::value_t::object: {
            SaveMap map;
            for (const auto& [k, item] : j.items())
                if (auto v = toSaveValue(item)) map.add(k, std::move(*v));
            return SaveValue(std::move(map));
        }
        default: return std::nullopt;
    }
}

// What LoadSave answers for a missing section.
const nlohmann::json& noSection() {
    static const nlohmann::json none;
    return none;
}

constexpr const char* kDefaultFileName = "save.txt";

// A name that stays inside the data directory.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

void SaveManager::visitFields(engine::FieldVisitor& v) { v.field("fileName", fileName); }

std::string SaveManager::SaveFilePath() const {
    return dataDir().string() + "/" + (isPlainFileName(fileName) ? fileName : kDefaultFileName);
}

void SaveManager::awake() {
    SingletonComponent::awake();
    if (!isPlainFileName(fileName))
        engine::log::error("[SaveManager] fileName \"{}\" is not a plain file name; {} is used instead.", fileName,
                           kDefaultFileName);
    if (auto* rt = engine::Runtime::currentOrNull())
        if (auto* arrivals = SaveManagerArrivals::of(*rt)) arrivals->arrived.notify(*this);
}

void SaveManager::Register(ISaveable* saveable) {
    if (!saveable) return;
    Registration r;
    r.saveable = saveable;
    if (auto* component = dynamic_cast<engine::Component*>(saveable)) {
        r.component = component->weak_from_this();
        r.tracked = !r.component.expired();
    }
    r.saveId = saveable->SaveId();
    saveables.push_back(std::move(r));
}

const nlohmann::json& SaveManager::LoadSave(ISaveable* saveable) {
    if (!saveable) return noSection();
    return LoadSave(saveable->SaveId());
}

const nlohmann::json& SaveManager::LoadSave(const std::string& saveId) {
    if (loadedSave.is_null()) {
        nlohmann::json read;
        if (!LoadSave(read)) return noSection();
        loadedSave = std::move(read);  // assigned once: references handed out stay valid
    }
    if (!loadedSave.is_object()) return noSection();
    auto section = loadedSave.find(saveId);
    return section != loadedSave.end() ? *section : noSection();
}

void SaveManager::start() { engine::log::info("Save file path: {}", SaveFilePath()); }

void SaveManager::onApplicationPause(bool paused) {
    if (paused) Save();
}

void SaveManager::onDestroy() { Save(); }

void SaveManager::Save() {
    SaveMap all;
    for (std::size_t i = 0; i < saveables.size(); ++i) {
        // By index and copied: a saveable's Save() may register another one.
        Registration r = saveables[i];
        std::optional<SaveMap> section;
        std::string id = r.saveId;
        if (auto keep = r.component.lock(); keep || !r.tracked) {
            id = r.saveable->SaveId();
            section = r.saveable->Save();
            saveables[i].saveId = id;
            saveables[i].lastSection = section;
        } else {
            // Gone: a later registration under the same id speaks for it.
            bool replaced = false;
            for (std::size_t j = i + 1; j < saveables.size() && !replaced; ++j) replaced = saveables[j].saveId == id;
            if (replaced) continue;
            section = r.lastSection;
            if (!section) {
                auto fromFile = toSaveValue(LoadSave(id));
                if (fromFile && fromFile->is<SaveMap>()) section = fromFile->as<SaveMap>();
            }
            if (!section) continue;  // never saved and not in the file: nothing to keep
        }
        if (!all.add(id, std::move(*section))) {
            engine::log::error("[SaveManager] Two saveables use the save id \"{}\"; save stopped, {} not written.", id,
                               SaveFilePath());
            return;
        }
    }
    if (dataDir().empty()) return;  // a runtime without a data directory keeps no files
    KeepUnclaimedSections(all);

    std::string text = Utilities::ConvertToJsonString(all, false);
    auto scrambled = Utilities::EncryptDecrypt(text, key);
    if (!scrambled) {
        engine::log::error("[SaveManager] Save data is not valid UTF-8; {} not written.", SaveFilePath());
        return;
    }
    std::string error;
    if (!platform::writeFileAtomically(SaveFilePath(), *scrambled, error))
        engine::log::error("[SaveManager] Save file not written: {}", error);
}

bool SaveManager::LoadSave(nlohmann::json& out) {
    out = nullptr;
    if (dataDir().empty()) return false;
    const std::filesystem::path path = SaveFilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    auto text = engine::files::readText(path);
    if (!text) {
        engine::log::error("[SaveManager] Save file {} cannot be read; starting from the starting values.",
                           path.string());
        return false;
    }
    auto plain = Utilities::EncryptDecrypt(*text, key);
    if (!plain) {
        KeepAside("not valid UTF-8");
        return false;
    }
    std::string error;
    std::optional<nlohmann::json> parsed = engine::parseJsonInput(*plain, error);
    if (!parsed) {
        KeepAside(error);
        return false;
    }
    nlohmann::json tree = std::move(*parsed);
    if (!tree.is_object()) {
        KeepAside("not a JSON object");
        return false;
    }
    if (tree.empty()) return false;  // counts as no file; tried again at the next LoadSave
    out = std::move(tree);
    return true;
}

void SaveManager::KeepUnclaimedSections(SaveMap& all) {
    // A section nobody here asked for may belong to another scene's owner:
    // leaving it out would erase that owner's data at the next save.
    LoadSave(std::string());  // reads the file if no saveable has asked yet
    if (!loadedSave.is_object()) return;
    for (const auto& [id, section] : loadedSave.items()) {
        if (all.contains(id)) continue;
        if (auto value = toSaveValue(section)) all.add(id, std::move(*value));
    }
}

void SaveManager::KeepAside(const std::string& reason) {
    const std::filesystem::path path = SaveFilePath();
    // save.txt.damaged, then save.txt.damaged.2, .3, ...: an earlier copy is never replaced.
    std::string why;
    auto aside = engine::files::keepAside(path, engine::files::KeepMode::Move, why);
    if (!aside) {
        engine::log::error(
            "[SaveManager] Save file {} is damaged ({}) and could not be kept aside ({}); starting "
            "from the starting values.",
            path.string(), reason, why);
        return;
    }
    engine::log::error("[SaveManager] Save file {} is damaged ({}); kept as {}, starting from the starting values.",
                       path.string(), reason, aside->string());
}

}  // namespace Quillon
