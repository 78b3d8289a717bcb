// UygulamaReklamResmi: the picture of the online exit popup that advertises
// one of the maker's apps; releasing the pointer on it opens that app's store
// page ("market://details?" + its store query, written to the log first).
//
// Scene fields: uygulamaIdBilgisi (index in the store addresses), kendisi.
#pragma once
#include "engine/behaviour.h"
#include "engine/fields.h"

namespace popups {

class UygulamaReklamResmi : public engine::Behaviour {
public:
    int uygulamaIdBilgisi = 0;
    engine::Ref<engine::Object> kendisi;

    void visitFields(engine::FieldVisitor& v) override {
        v.field("uygulamaIdBilgisi", uygulamaIdBilgisi);
        v.field("kendisi", kendisi);
    }
    void start() override;

    void KendisineBasildi();
};

}  // namespace popups
