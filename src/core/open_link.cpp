/*
 * Builds store links and hands links to the runtime's URL opener; a missing opener and a failed
 * open end the same way, in a warning, a toast when there is an overlay, and false.
 */
#include "core/open_link.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/toast_overlay.h"

namespace core {

std::string StoreLink(const std::string& query) { return kStoreLinkPrefix + query; }

bool OpenLink(const std::string& url) {
    auto& rt = engine::Runtime::current();
    auto& opener = rt.services().urlOpener;
    if (opener && opener->open(url)) return true;
    engine::log::warning("Could not open link: {}", url);
    if (auto* toast = rt.system<engine::ToastOverlay>()) toast->show("This device cannot open the link\n" + url);
    return false;
}

// Asks for the runtime with currentOrNull, so it answers false when there is none; a missing
// reachability service also counts as not connected.
bool DeviceReachableNow() {
    auto* rt = engine::Runtime::currentOrNull();
    return rt && rt->services().reachability && rt->services().reachability->reachable();
}

}  // namespace core
