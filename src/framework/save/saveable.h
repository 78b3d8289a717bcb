// ISaveable: an owner of one section of the framework's save file.
//
// When its behaviour is created, a saveable registers with the save manager
// and asks for its section back:
//
//   void awake() override {
//       SingletonComponent::awake();
//       if (auto* saves = SaveManager::Instance()) {
//           saves->Register(this);
//           const nlohmann::json& section = saves->LoadSave(this);
//           if (section.is_null()) setStartingValues(); else read(section);
//       }
//   }
#pragma once
#include <string>

#include "framework/save/save_value.h"

namespace Quillon {

class ISaveable {
public:
    virtual ~ISaveable() = default;
    // The section key; unique among the registered saveables.
    virtual std::string SaveId() const = 0;
    // The owner's current data.
    virtual SaveMap Save() = 0;
};

}  // namespace Quillon
