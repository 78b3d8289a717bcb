/*
 * Forwards a mode screen's start-up to the shared modeStartUpWork.
 */
#include "core/main_mod_manager.h"

#include "core/start_up_rule.h"

namespace core {

void MainModManager::UygulamaIlkAcilisIslemleri() { modeStartUpWork(); }

}  // namespace core
