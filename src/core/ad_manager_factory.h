// The ad manager the core creates without knowing its type. The advertising
// subsystem installs the factory once at start-up (ads::registerAdsComponents,
// called by the app's module installation and by test fixtures); GameInfo's
// initialisation then creates the manager in use with it, and the start-up
// rule touches the process-wide instance through it.
//
//   core::setAdManagerFactory({.create = [] { return std::make_shared<MyAds>(); },
//                              .instance = []() -> core::AdOperations& { return MyAds::Instance(); }});
//   std::shared_ptr<core::AdOperations> m = core::createAdManager();
//
// Main thread only.
#pragma once
#include <functional>
#include <memory>

#include "core/ad_operations.h"

namespace core {

struct AdManagerFactory {
    // A new manager: the one GameInfo keeps in reklamManager().
    std::function<std::shared_ptr<AdOperations>()> create;
    // The lazily created process-wide instance, which never loads or shows an ad.
    std::function<AdOperations&()> instance;
};

// Replaces the installed factory; an empty one uninstalls it.
void setAdManagerFactory(AdManagerFactory factory);

// A new manager from the installed factory; empty, with an error logged, when
// none is installed.
std::shared_ptr<AdOperations> createAdManager();
// The process-wide instance; nullptr, with an error logged, when none is installed.
AdOperations* adManagerInstance();

}  // namespace core
