// SaveManager: the framework's one save file, "save.txt" in the data
// directory: a compact JSON object with one section per registered saveable,
// in registration order, scrambled code unit by code unit (see utilities).
// It is written when the app is paused and when the manager is destroyed,
// and read at most once, at the first LoadSave that finds a readable file.
// Sections of the file that no saveable of this manager claims (those of
// another scene's owners) are written back as they were read, after the
// registered ones. A demo page keeps its own data apart by naming another
// file:
//
//   { "type": "framework.SaveManager", "fileName": "gallery_save.txt" }
//
//   auto* saves = Quillon::SaveManager::Instance();
//   saves->Register(this);
//   const nlohmann::json& section = saves->LoadSave(this);   // null: no section
//
// A file that exists but cannot be unscrambled or parsed, or that nests
// deeper than the JSON depth limit of engine/input_limits.h, is logged, kept
// aside under a new name, and treated as no file, so the next save cannot
// destroy what might still be recovered.
//
// When it wakes, the manager announces itself on the runtime's
// SaveManagerArrivals channel, so saveables kept across scene loads register
// with each scene's manager.
//
// A saveable that is an engine component is held through a handle: once it
// has been destroyed it is no longer asked, and its section in later saves is
// the one it last gave (or, if it was never asked, the one read from the
// file), unless a saveable registered after it took over its id. A saveable
// that is not a component must outlive the manager.
//
// A runtime without a data directory (tests that keep settings in memory)
// keeps no save file: nothing is read and saves write nothing.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/save/save_value.h"
#include "framework/save/saveable.h"
#include "framework/singleton/singleton_component.h"

namespace engine {
class Component;
}

namespace Quillon {

class SaveManager : public SingletonComponent<SaveManager> {
public:
    // The scramble mask, the same for writing and reading (never 0).
    static const int key;

    // The file's name in the data directory; a plain name, no folders.
    std::string fileName = "save.txt";

    // Data directory + "/" + fileName ("save.txt" when fileName is not a plain name).
    std::string SaveFilePath() const;

    void Register(ISaveable* saveable);
    // The section of the saveable, or a null node when there is none. The
    // node lives in the tree read from the file, which the manager keeps for
    // its lifetime: read it in place rather than copying it (a copy recurses
    // once per level of nesting).
    const nlohmann::json& LoadSave(ISaveable* saveable);
    const nlohmann::json& LoadSave(const std::string& saveId);

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

private:
    struct Registration {
        ISaveable* saveable = nullptr;
        std::weak_ptr<engine::Component> component;  // set when the saveable is a component
        bool tracked = false;
        std::string saveId;                  // as it was when registered
        std::optional<SaveMap> lastSection;  // what it gave at the last save
        bool alive() const { return !tracked || !component.expired(); }
    };

    void Save();
    // Reads, unscrambles and parses the file; false when there is none, it is
    // empty or it is unreadable (then it is kept aside).
    bool LoadSave(nlohmann::json& out);
    void KeepAside(const std::string& reason);
    // Adds the file's sections that `all` does not hold yet, in file order.
    void KeepUnclaimedSections(SaveMap& all);

    std::vector<Registration> saveables;
    nlohmann::json loadedSave;  // null until the first successful read
};

}  // namespace Quillon
