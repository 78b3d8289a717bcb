// SaveManager: the framework's one save file, "save.txt" in the data
// directory: a compact JSON object with one section per registered saveable,
// in registration order, scrambled code unit by code unit (see utilities).
// It is written when the app is paused and when the manager is destroyed,
// and read at most once, at the first LoadSave that finds a readable file.
//
//   auto* saves = Quillon::SaveManager::Instance();
//   saves->Register(this);
//   nlohmann::json section = saves->LoadSave(this);   // null: no section
//
// A file that exists but cannot be unscrambled or parsed is logged, kept
// aside under a new name, and treated as no file, so the next save cannot
// destroy what might still be recovered.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/save/saveable.h"
#include "framework/singleton/singleton_component.h"

namespace Quillon {

class SaveManager : public SingletonComponent<SaveManager> {
public:
    // The scramble mask, the same for writing and reading (never 0).
    static const int key;

    // Data directory + "/save.txt".
    std::string SaveFilePath() const;

    void Register(ISaveable* saveable);
    // The section of the saveable, or null when there is none.
    nlohmann::json LoadSave(ISaveable* saveable);
    nlohmann::json LoadSave(const std::string& saveId);

    void start() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

private:
    void Save();
    bool LoadSave(nlohmann::json& out);

    std::vector<ISaveable*> saveables;
    nlohmann::json loadedSave;  // null until the first successful read
};

}  // namespace Quillon
