// SingletonSettingsAsset<T>: a settings object found by its class name. The
// first Instance() reads the JSON resource named after T (the bare class
// name, no folder, e.g. "MobileAdsSettings.json" in a resource root) into a
// default-constructed T through T's own hook; when there is no such resource
// it logs that a default one is being created and uses T's defaults. The
// created object is never written anywhere and lives for the process.
//
//   struct MobileAdsSettings : Quillon::SingletonSettingsAsset<MobileAdsSettings> {
//       bool adsEnabled = false;
//       void fromJson(const nlohmann::json& j) { adsEnabled = j.value("adsEnabled", adsEnabled); }
//   };
//   if (MobileAdsSettings::Instance()->adsEnabled) ...
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "framework/singleton/type_name.h"

namespace Quillon {

template <class T>
class SingletonSettingsAsset {
public:
    // The settings, loaded or created on first use.
    static T* Instance() {
        if (!slot()) GetInstance(detail::typeName<T>());
        return slot().get();
    }

protected:
    SingletonSettingsAsset() = default;

    // Loads the settings resource `name`, or creates the defaults when there is none.
    static void GetInstance(const std::string& name) {
        auto settings = std::make_unique<T>();
        auto* rt = engine::Runtime::currentOrNull();
        const bool present = rt && rt->resources().resolve(name, {".json"});
        if (!present) {
            engine::log::info("[SingletonSettingsAsset] No settings resource '{}'; creating {} with default values.",
                              name, name);
        } else if (auto asset = rt->resources().load<engine::TextAsset>(name)) {
            try {
                settings->fromJson(nlohmann::json::parse(asset->text));
            } catch (const std::exception& e) {
                // A damaged resource is not fatal: the class's defaults stand in for it.
                engine::log::error(
                    "[SingletonSettingsAsset] Settings resource '{}' is not valid ({}); using {} defaults.", name,
                    e.what(), name);
                settings = std::make_unique<T>();
            }
        }
        slot() = std::move(settings);
    }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace Quillon
