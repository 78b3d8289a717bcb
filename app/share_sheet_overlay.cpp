/*
 * Mirrors the desktop share sheet's state into engine UI objects, once per frame. afterUpdate
 * builds the hidden object tree when its handles are empty, copies a new request into it, then
 * shows or hides it. Taps change nothing in the tree directly: they call the sheet, and the next
 * afterUpdate picks up the result. A request is recognised as new by comparing the sheet's
 * shownCount() with the count stored at the last fill.
 */
#include "app/share_sheet_overlay.h"

#include <string>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/desktop/desktop_share_sheet.h"

namespace app {
// The overlays are built of engine objects and components throughout.
using namespace engine;
namespace {

// Above every canvas a scene brings, and above the test ads.
constexpr int kSheetSortOrder = 30010;

constexpr Color kPanel = {0.97f, 0.97f, 0.99f, 1};
constexpr Color kInk = {0.13f, 0.12f, 0.2f, 1};

// Places a fixed-size box by its centre, measured from a single anchor point of the parent. The
// picture, for example, sits at y -340 from the panel's top with a height of 560, so it spans 60
// to 620 below that edge.
Object& child(Object& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object& o = parent.createChild(name);
    o.rect().anchorMin = o.rect().anchorMax = anchor;
    o.rect().pivot = {0.5f, 0.5f};
    o.rect().anchoredPosition = position;
    o.rect().sizeDelta = size;
    return o;
}

Text& label(Object& o, int fontSize, Color color, TextAnchor alignment) {
    auto* text = o.addComponent<Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = alignment;
    // Text takes no taps, so a caption does not block the button it lies on.
    text->raycastTarget = false;
    return *text;
}

Object& button(Object& panel, const std::string& name, const std::string& caption, float x, Color color,
               std::function<void()> action) {
    // Centres at -350, 0 and 350 with a width of 320 leave gaps of 30 between the three buttons.
    // They span 45 to 175 above the panel's bottom edge.
    Object& b = child(panel, name, {0.5f, 0}, {x, 110}, {320, 130});
    b.addComponent<Image>()->color = color;
    b.addComponent<Button>()->onClick.add(std::move(action));
    Object& text = b.createChild("Label");
    text.rect().anchorMin = {0, 0};
    text.rect().anchorMax = {1, 1};
    text.rect().sizeDelta = {0, 0};
    label(text, 40, Color::white(), TextAnchor::MiddleCenter).text = caption;
    return b;
}

}  // namespace

void ShareSheetOverlay::build(Runtime& runtime) {
    Object& root = runtime.persistentScene().createObject("ShareSheet");
    root.addComponent<Canvas>()->sortOrder = kSheetSortOrder;

    Object& sheet = root.createChild("ShareSheetView");
    sheet.rect().anchorMin = {0, 0};
    sheet.rect().anchorMax = {1, 1};
    sheet.rect().sizeDelta = {0, 0};

    // The backdrop takes every tap that misses the panel, so nothing below reacts.
    Object& backdrop = sheet.createChild("ShareSheetBackdrop");
    backdrop.rect().anchorMin = {0, 0};
    backdrop.rect().anchorMax = {1, 1};
    backdrop.rect().sizeDelta = {0, 0};
    backdrop.addComponent<Image>()->color = {0, 0, 0, 0.6f};
    // This handler and the buttons' handlers capture this, so the overlay must live as long as
    // these objects can be clicked.
    backdrop.addComponent<Button>()->onClick.add([this] { sheet_.dismiss(); });

    Object& panel = sheet.createChild("ShareSheetPanel");
    panel.rect().anchorMin = {0, 0};
    panel.rect().anchorMax = {1, 0};
    panel.rect().pivot = {0.5f, 0};
    panel.rect().sizeDelta = {0, 1300};
    // Unlike the picture, this image keeps raycastTarget at its default, so a tap on the bare
    // panel does not fall through to the backdrop and close the sheet.
    panel.addComponent<Image>()->color = kPanel;

    Object& picture = child(panel, "ShareSheetPicture", {0.5f, 1}, {0, -340}, {560, 560});
    auto* image = picture.addComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;

    Object& subject = child(panel, "ShareSheetSubject", {0.5f, 1}, {0, -690}, {980, 80});
    label(subject, 50, kInk, TextAnchor::MiddleCenter);
    Object& text = child(panel, "ShareSheetText", {0.5f, 1}, {0, -880}, {980, 280});
    label(text, 38, kInk, TextAnchor::UpperCenter);

    button(panel, "ShareSheetCopy", "Copy text", -350, {0.3f, 0.61f, 1, 1}, [this] { sheet_.copyText(); });
    Object& folder = button(panel, "ShareSheetOpenFolder", "Open folder", 0, {0.3f, 0.83f, 0.54f, 1},
                            [this] { sheet_.openFolder(); });
    button(panel, "ShareSheetClose", "Close", 350, {1, 0.35f, 0.37f, 1}, [this] { sheet_.dismiss(); });
    sheet.setActive(false);

    root_ = root.ref();
    sheetObject_ = sheet.ref();
    picture_ = picture.ref();
    subject_ = subject.ref();
    text_ = text.ref();
    openFolder_ = folder.ref();
    // Forces a refill after a rebuild: if the third share is showing when the objects are lost, 0
    // differs from 3 and the new, empty panel is filled again.
    filledFor_ = 0;
}

// Call only while the sheet shows a request: the optional is dereferenced without a test.
void ShareSheetOverlay::fill(Runtime& runtime) {
    const platform::ShareRequest& request = *sheet_.showing();
    if (auto* t = subject_->getComponent<Text>()) t->text = request.subject;
    if (auto* t = text_->getComponent<Text>()) t->text = request.text;
    std::shared_ptr<Texture> texture;
    if (request.filePath) {
        std::string error;
        texture = runtime.loadImageFile(*request.filePath, error);
        if (!texture) log::warning("share sheet: cannot show the picture: {}", error);
    }
    // The texture is null both without a file and when loading fails. Either way the picture is
    // hidden, and setting the null texture drops the one from the previous request.
    picture_->setActive(texture != nullptr);
    if (auto* image = picture_->getComponent<Image>()) image->setTexture(texture);
    // Depends on the path, not on the texture, so the folder can still be opened when the picture
    // could not be loaded.
    openFolder_->setActive(request.filePath.has_value());
    // Stored even when the picture failed to load, so the load and its warning are not repeated
    // every frame.
    filledFor_ = sheet_.shownCount();
}

void ShareSheetOverlay::afterUpdate(Runtime& runtime) {
    if (!root_ || !sheetObject_ || !picture_ || !subject_ || !text_ || !openFolder_) build(runtime);
    bool showing = sheet_.showing().has_value();
    // A second share can replace the first while showing stays true; the count then goes from 1 to
    // 2 and triggers the fill. It runs before setActive, so the panel does not appear with the old
    // content.
    if (showing && filledFor_ != sheet_.shownCount()) fill(runtime);
    sheetObject_->setActive(showing);
}

}  // namespace app
