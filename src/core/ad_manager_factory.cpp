/*
 * Holds one process-wide factory record and serves both ad manager requests from it. Each request
 * checks only the callback it needs, so a factory holding just one of the two works for that
 * request.
 */
#include "core/ad_manager_factory.h"

#include "engine/log.h"

namespace core {
namespace {

// A function-local static is built on first call, so installing a factory during another file's
// static initialisation still works.
AdManagerFactory& installed() {
    static AdManagerFactory factory;
    return factory;
}

}  // namespace

void setAdManagerFactory(AdManagerFactory factory) { installed() = std::move(factory); }

std::shared_ptr<AdOperations> createAdManager() {
    auto& f = installed();
    if (!f.create) {
        engine::log::error("no ad manager installed: ads are off");
        return nullptr;
    }
    return f.create();
}

AdOperations* adManagerInstance() {
    auto& f = installed();
    if (!f.instance) {
        engine::log::error("no ad manager installed: ads are off");
        return nullptr;
    }
    return &f.instance();
}

}  // namespace core
