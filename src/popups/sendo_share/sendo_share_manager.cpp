/*
 * Builds share requests from fixed texts and a store link read from a settings resource, then
 * passes them to the platform's share sheet. The settings text is checked by
 * parseStoreDetailsAddress, StoreWebLink appends the app's own part, and both kinds of share end
 * in showSheet. A picture is still shared when the link cannot be built, while a store link share
 * gives up.
 */
#include "popups/sendo_share/sendo_share_manager.h"

#include <nlohmann/json.hpp>

#include "core/game_info.h"
#include "engine/json_input.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/devices/share_sheet.h"

namespace SendoShare {

std::optional<std::string> parseStoreDetailsAddress(std::string_view json, std::string& error) {
    std::string parseError;
    const auto parsed = engine::parseJsonInput(json, parseError);
    if (!parsed) {
        error = parseError;
        return std::nullopt;
    }
    const nlohmann::json& j = *parsed;
    // A JSON value that is not an object takes the end iterator, so the one check below covers it
    // as well as a missing key.
    const auto field = j.is_object() ? j.find("storeDetailsAddress") : j.end();
    if (field == j.end() || !field->is_string()) {
        error = "expected an object with the text \"storeDetailsAddress\"";
        return std::nullopt;
    }
    std::string address = field->get<std::string>();
    if (address.rfind("https://", 0) != 0 || address.size() == 8) {
        error = "\"storeDetailsAddress\" must be an https address, got '" + address + "'";
        return std::nullopt;
    }
    return address;
}

ShareManager& ShareManager::Instance() {
    static ShareManager manager;
    return manager;
}

namespace {

std::string shareTextWith(const std::string& link) { return std::string(kShareMessage) + "\n\n" + link; }

bool showSheet(const platform::ShareRequest& request) {
    auto& sheet = engine::Runtime::current().services().shareSheet;
    return sheet && sheet->share(request);
}

}  // namespace

std::optional<std::string> ShareManager::StoreWebLink() {
    auto settings = engine::Runtime::current().resources().readTextOnce(kShareSettingsResource);
    if (!settings) return std::nullopt;  // the loader has logged the missing resource
    std::string error;
    auto address = parseStoreDetailsAddress(*settings, error);
    if (!address) {
        engine::log::error("{}: {}", kShareSettingsResource, error);
        return std::nullopt;
    }
    // Joined with nothing in between, so any separator has to come from one of the two parts.
    return *address + core::GameInfo::UygulamaPaketAdresi();
}

std::string ShareManager::ShareTextWithStoreLink() { return shareTextWith(StoreWebLink().value_or("")); }

void ShareManager::SharePicture(const std::string& path) {
    platform::ShareRequest request;
    request.text = ShareTextWithStoreLink();
    request.filePath = path;
    request.subject = kShareSubject;
    if (!showSheet(request)) engine::log::warning("The share sheet could not be shown for {}", path);
    // Cleared whether or not the sheet appeared, so a failed attempt does not leave the share
    // marked as in progress.
    core::GameInfo::ShareMetotBaslatildi() = false;
}

bool ShareManager::ShareStoreLink(const std::string& subject) {
    auto link = StoreWebLink();
    if (!link) return false;
    platform::ShareRequest request;
    request.text = shareTextWith(*link);
    request.subject = subject;
    if (showSheet(request)) return true;
    engine::log::warning("The share sheet could not be shown for the store link");
    return false;
}

}  // namespace SendoShare
