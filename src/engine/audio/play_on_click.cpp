/*
 * Links a Button's clicks to an audio source: onEnable subscribes, each click looks up the source
 * afresh, and onDisable unsubscribes with the stored id.
 */
#include "engine/audio/play_on_click.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/controls/button.h"

namespace engine {

void PlayOnClick::onEnable() {
    auto* button = object().getComponent<Button>();
    if (!button) {
        log::warning("PlayOnClick on '{}': no Button on the object", object().path());
        return;
    }
    button_ = button->ref<Button>();
    listener_ = button->onClick.add([this] {
        AudioSource* s = source.get() ? source.get() : object().getComponent<AudioSource>();
        if (s) s->play();
    });
}

void PlayOnClick::onDisable() {
    // The reference is empty if onEnable found no Button or the Button has since gone; then there
    // is nothing to unsubscribe from.
    if (auto* button = button_.get()) button->onClick.remove(listener_);
    listener_ = 0;
    button_.reset();
}

}  // namespace engine
