/*
 * Runs the opening screen's start-up work through the shared once-only rule, so it is skipped when
 * another screen has already done it.
 */
#include "core/start_up_islemler.h"

#include "core/game_info.h"
#include "core/global_variable.h"
#include "core/start_up_rule.h"

namespace core {

void StartUpIslemler::UygulamaIlkAcilisIslemleri() {
    runStartUpOnce([this] {
        InitSingletons();
        GameInfo::OyunuAyaktaTut();
        GameInfo::CihazdanKayitliBilgileriAl();
    });
}

void StartUpIslemler::InitSingletons() { GlobalVariable::Instance(); }

}  // namespace core
