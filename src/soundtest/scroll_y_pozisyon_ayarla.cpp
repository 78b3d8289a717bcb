/*
 * Restores the list's saved vertical scroll position at start, and does nothing when no content
 * object is bound.
 */
#include "soundtest/scroll_y_pozisyon_ayarla.h"

#include "core/game_info.h"
#include "engine/object.h"

namespace soundtest {

void ScrollYPozisyonAyarla::start() {
    if (engine::Object* content = kendisi.get())
        content->rect().anchoredPosition = {kContentX, core::GameInfo::ScrollYPosition()};
}

}  // namespace soundtest
