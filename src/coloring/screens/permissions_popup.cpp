/*
 * Opens the popup through the popup manager with the permission's name as its one value, which
 * OnShowing reads back and puts into the message text.
 */
#include "coloring/screens/permissions_popup.h"

#include "engine/log.h"
#include "framework/popups/popup_manager.h"

namespace coloring {

void PermissionsPopup::visitFields(engine::FieldVisitor& v) {
    Popup::visitFields(v);
    v.field("messageText", messageText);
}

std::string PermissionsPopup::Message(const std::string& permissionName) {
    // The name goes in as it is, never read as a format of its own.
    std::string message = messageBody;
    const std::string placeholder = "{0}";
    // Replaces only the first {0}, so "Storage" gives "the required Storage permission". The find
    // relies on messageBody containing the placeholder.
    message.replace(message.find(placeholder), placeholder.size(), permissionName);
    return message;
}

void PermissionsPopup::ShowMissing(const std::string& permissionName) {
    if (Quillon::PopupManager* popups = Quillon::PopupManager::Instance()) popups->Show(Id, {std::any(permissionName)});
}

void PermissionsPopup::OnShowing(const std::vector<std::any>& inData) {
    // A missing value or one that is not a std::string gives null; the message then shows with an
    // empty name.
    const std::string* name = inData.empty() ? nullptr : std::any_cast<std::string>(&inData[0]);
    if (!name) engine::log::warning("[PermissionsPopup] Shown without the permission's name.");
    if (engine::Text* label = messageText.get()) label->text = Message(name ? *name : std::string());
}

}  // namespace coloring
