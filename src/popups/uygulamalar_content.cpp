/*
 * Fills the other-apps list by shuffling the address indexes and making a button from the template
 * for each but this app's own. The index ties the parts together: it selects the address, the
 * picture and the name suffix, and becomes the button's uygulamaResimId. A repeated call refills
 * the index array but does not remove buttons made earlier, so it would add a second set.
 */
#include "popups/uygulamalar_content.h"

#include "core/game_info.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "popups/uygulama_buton.h"

namespace popups {

using core::GameInfo;

void UygulamalarContent::PrepareUygulamaButon() {
    auto& rt = engine::Runtime::current();
    const auto& addresses = GameInfo::UygulamaPaketAdresleri();
    uygulamalarArray.clear();
    for (int i = 0; i < static_cast<int>(addresses.size()); ++i) uygulamalarArray.push_back(i);
    GameInfo::Randomize(uygulamalarArray);
    if (!uygulamaButon) {
        engine::log::error("{}: UygulamalarContent has no button template", object().path());
        return;
    }
    for (int index : uygulamalarArray) {
        // The own entry is skipped after the shuffle: with the order 3, 0, 2, 1 and own index 2,
        // the buttons are made as 3, 0, 1.
        if (index == GameInfo::UygulamaKendiIndexBilgisi()) continue;
        auto picture = rt.resources().load<engine::Texture>(kPicturePath + std::to_string(index));
        engine::Object* button = rt.instantiate(uygulamaButon, &object());
        if (!button) continue;
        button->setName(button->name() + std::to_string(index));
        // The picture goes on the button's own image (or the first one below it).
        if (auto* image = button->getComponentInChildren<engine::Image>(true)) image->setTexture(picture);
        if (auto* app = button->getComponentInChildren<UygulamaButon>(true)) {
            app->uygulamaAdres = addresses[index];
            app->uygulamaResimId = index;
        }
        if (picture) rt.resources().unload(picture);
    }
}

}  // namespace popups
