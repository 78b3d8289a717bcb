// PermissionsPopup: the popup "permissions", which explains that a permission
// the app needs was not granted and asks the user to grant it in the device
// settings. Shown with one value, the permission's name as the user knows it.
//
//   coloring::PermissionsPopup::ShowMissing("Storage");   // through the popup manager
//
//   { "type": "PermissionsPopup", "messageText": {"ref": "./Panel/Message"} }
#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"

namespace coloring {

class PermissionsPopup : public Quillon::Popup {
public:
    static constexpr const char* Id = "permissions";
    static constexpr const char* messageBody =
        "The required permission has not been granted to this application.\n\nPlease open your device settings and "
        "give this application the required {0} permission. Thank you!";

    engine::ComponentRef<engine::Text> messageText;

    // Opens the popup "permissions" for the permission of that name.
    static void ShowMissing(const std::string& permissionName);
    // The message with the permission's name in place of {0}.
    static std::string Message(const std::string& permissionName);

    void OnShowing(const std::vector<std::any>& inData) override;
    void visitFields(engine::FieldVisitor& v) override;
};

}  // namespace coloring
