// UygulamaButon: one button of the other-apps list. Its click (bound in the
// button template) opens the app's store page, "market://details?" + its
// store query, or for index 0, the maker's developer page, the stored web
// address unchanged. Without a connection it does nothing.
//
// Scene fields: uygulamaAdres (entry of the store addresses), uygulamaResimId (app index).
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "engine/fields.h"

namespace popups {

class UygulamaButon : public engine::Behaviour {
public:
    std::string uygulamaAdres;
    int uygulamaResimId = 0;

    void visitFields(engine::FieldVisitor& v) override {
        v.field("uygulamaAdres", uygulamaAdres);
        v.field("uygulamaResimId", uygulamaResimId);
    }

    void AdresiAc_2();
};

}  // namespace popups
