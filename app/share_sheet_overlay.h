// ShareSheetOverlay: the desktop share sheet drawn as engine UI objects in
// the kept-across-scenes root, on a canvas above every other (the test ads'
// included). While the sheet shows a request it covers the screen with a
// dimmed backdrop (a tap on it closes the sheet) and a panel at the bottom
// with the shared picture, the subject and the text, and three buttons:
// "ShareSheetCopy" (the text onto the clipboard), "ShareSheetOpenFolder"
// (the picture's folder in the file manager) and "ShareSheetClose".
//
//   rt.addSystem(std::make_unique<app::ShareSheetOverlay>(desktopShareSheet));
#pragma once
#include <cstdint>

#include "engine/engine_system.h"
#include "engine/handle.h"

namespace platform {
class DesktopShareSheet;
}

namespace engine {
class Object;
}  // namespace engine

namespace app {

class ShareSheetOverlay : public engine::EngineSystem {
public:
    // sheet must outlive the runtime's systems (it belongs to the runtime's services).
    explicit ShareSheetOverlay(platform::DesktopShareSheet& sheet) : sheet_(sheet) {}

    void afterUpdate(engine::Runtime& runtime) override;

private:
    void build(engine::Runtime& runtime);
    void fill(engine::Runtime& runtime);

    platform::DesktopShareSheet& sheet_;
    std::uint64_t filledFor_ = 0;  // the sheet's shownCount() the panel shows
    engine::Ref<engine::Object> root_, sheetObject_, picture_, subject_, text_, openFolder_;
};

}  // namespace app
