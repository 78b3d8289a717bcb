// StartUpIslemler: the opening screen's start-up behaviour. When it starts
// and the process's start-up work is still to do, it creates the
// GlobalVariable singleton, keeps the screen awake and reads the stored
// rating and finished-picture records.
#pragma once
#include "engine/behaviour.h"

namespace core {

class StartUpIslemler : public engine::Behaviour {
public:
    void start() override { UygulamaIlkAcilisIslemleri(); }
    void UygulamaIlkAcilisIslemleri();
    void InitSingletons();
};

}  // namespace core
