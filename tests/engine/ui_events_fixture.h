// A runtime with a 1080 x 1920 screen, one canvas at scale 1 (canvas origin
// at the screen centre, y up), the event and layout systems, and helpers to
// build boxes and to press, move and release pointers a frame at a time.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_system.h"
#include "runtime_fixture.h"

namespace uitest {

// A graphic that draws nothing: hit testing only.
class Box : public engine::Graphic {
public:
    void draw(engine::UiDrawContext&) override {}
};

// Records the pointer events it receives as "name.event".
class Probe : public engine::Behaviour,
              public engine::SelectiveEventHandler,
              public engine::PointerDownHandler,
              public engine::PointerUpHandler,
              public engine::PointerClickHandler,
              public engine::InitializePotentialDragHandler,
              public engine::BeginDragHandler,
              public engine::DragHandler,
              public engine::EndDragHandler {
public:
    using Type = engine::PointerEventType;
    // The log is held by reference, so it must outlive the probe. Probes given the same log write
    // into one list, which shows the call order across objects.
    Probe(std::string name, std::vector<std::string>& log, std::vector<Type> handles)
        : name_(std::move(name)), log_(log), handles_(std::move(handles)) {}

    // The list alone decides which events the probe claims, whatever interfaces the class derives
    // from. An event left out can go to a handler further up, which lets a test put a press-only
    // item inside a drag-only list.
    bool handlesEvent(Type t) const override {
        for (Type h : handles_)
            if (h == t) return true;
        return false;
    }
    void onPointerDown(engine::PointerEventData& e) override { note("down", e); }
    void onPointerUp(engine::PointerEventData& e) override { note("up", e); }
    void onPointerClick(engine::PointerEventData& e) override { note("click", e); }
    void onInitializePotentialDrag(engine::PointerEventData& e) override { note("potential", e); }
    void onBeginDrag(engine::PointerEventData& e) override { note("begin", e); }
    void onDrag(engine::PointerEventData& e) override { note("drag", e); }
    void onEndDrag(engine::PointerEventData& e) override { note("end", e); }

    // A copy of the event from the latest call, of whichever kind, so a test can check its fields
    // once the frame is over.
    engine::PointerEventData last;

private:
    void note(const char* what, engine::PointerEventData& e) {
        last = e;
        // Pointer 0 gets no suffix, so its entries read "Target.down"; pointer 1 on Button gives
        // "Button.down#1".
        log_.push_back(name_ + "." + what + (e.pointerId ? "#" + std::to_string(e.pointerId) : ""));
    }
    std::string name_;
    std::vector<std::string>& log_;
    std::vector<Type> handles_;
};

inline const std::vector<engine::PointerEventType> kAllEvents = {
    engine::PointerEventType::PointerDown,  engine::PointerEventType::PointerUp,
    engine::PointerEventType::PointerClick, engine::PointerEventType::InitializePotentialDrag,
    engine::PointerEventType::BeginDrag,    engine::PointerEventType::Drag,
    engine::PointerEventType::EndDrag};
inline const std::vector<engine::PointerEventType> kPressEvents = {
    engine::PointerEventType::PointerDown, engine::PointerEventType::PointerUp, engine::PointerEventType::PointerClick};
inline const std::vector<engine::PointerEventType> kDragEvents = {
    engine::PointerEventType::InitializePotentialDrag, engine::PointerEventType::BeginDrag,
    engine::PointerEventType::Drag, engine::PointerEventType::EndDrag};

class UiTest : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // A scene must be loaded before the canvas is made, since makeCanvas() creates its object
        // in the active scene.
        writeResource("scenes/Empty.json", R"({"objects": []})");
        std::string error;
        // A failed load returns from here with events and canvas still null; gtest then skips the
        // test body.
        ASSERT_TRUE(rt().loadSceneNow("Empty", error)) << error;
        events = rt().addSystem(std::make_unique<engine::EventSystem>());
        rt().addSystem(std::make_unique<engine::LayoutSystem>());
        canvas = &makeCanvas("Canvas", 0);
    }

    engine::Object& makeCanvas(const std::string& name, int sortOrder) {
        auto& o = rt().activeScene()->createObject(name);
        auto* c = o.addComponent<engine::Canvas>();
        c->sortOrder = sortOrder;
        // Comes after sortOrder is set, so the refresh works with the final value.
        c->refresh();
        return o;
    }
    // A centred box: centre (cx, cy) in the parent's space (canvas units, y up).
    static engine::Object& box(engine::Object& parent, const std::string& name, float cx, float cy, float w, float h,
                               bool graphic = true) {
        auto& o = parent.createChild(name);
        o.rect().anchoredPosition = {cx, cy};
        o.rect().sizeDelta = {w, h};
        // Without a graphic the object cannot be hit itself, but a press on a child's graphic can
        // still climb to a handler on it.
        if (graphic) o.addComponent<Box>();
        return o;
    }
    // The probe logs under the object's name. Tests that put several probes on one object add them
    // directly, with names of their own.
    Probe* probe(engine::Object& o, std::vector<engine::PointerEventType> handles = kAllEvents) {
        return o.addComponent<Probe>(o.name(), log, std::move(handles));
    }

    // Canvas point (y up, origin at the centre) to screen pixels.
    static engine::Vec2 screen(float cx, float cy) { return {540 + cx, 960 - cy}; }
    // Canvas point (10, 20) goes in as screen pixel (550, 940). The frame run after the injection
    // handles the event before this returns, so a test can check the result straight away and each
    // event gets a frame of its own.
    void inject(platform::WindowEvent::Type t, int id, float cx, float cy) {
        engine::Vec2 p = screen(cx, cy);
        rt().injectEvent({t, id, p.x, p.y});
        frames(1);
    }
    void down(float cx, float cy, int id = 0) { inject(platform::WindowEvent::Type::PointerDown, id, cx, cy); }
    void move(float cx, float cy, int id = 0) { inject(platform::WindowEvent::Type::PointerMove, id, cx, cy); }
    void up(float cx, float cy, int id = 0) { inject(platform::WindowEvent::Type::PointerUp, id, cx, cy); }
    // There is no movement between the two frames, so no drag begins and the release can count as
    // a click.
    void tap(float cx, float cy, int id = 0) {
        down(cx, cy, id);
        up(cx, cy, id);
    }

    engine::EventSystem* events = nullptr;
    engine::Object* canvas = nullptr;
    std::vector<std::string> log;
};

}  // namespace uitest
