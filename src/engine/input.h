// Input: pointer, back-key and key state of the current frame, fed by the
// window and by automation scripts. Pointer 0 is the mouse.
//
//   if (input.keyPressed(engine::Key::Plus)) zoomIn();      // once per press and repeat
//   if (input.keyHeld(engine::Key::Left)) pan(-speed * dt);  // every frame it is down
#pragma once
#include <array>
#include <map>
#include <vector>

#include "engine/math.h"
#include "platform/devices/key.h"

namespace engine {

using Key = platform::Key;

struct PointerState {
    int id = 0;
    Vec2 position;  // screen pixels, y down
    Vec2 pressPosition;
    bool down = false;
};

struct PointerChange {
    enum class Kind { Down, Move, Up };
    Kind kind;
    int id;
    Vec2 position;
};

class Input {
public:
    void beginFrame() {
        changes_.clear();
        backReleased_ = false;
        backPressed_ = false;
        wheelSteps_ = 0;
        for (auto& k : keys_) k.presses = 0, k.wentDown = k.released = false;
    }
    void pointerDown(int id, Vec2 p) {
        auto& s = pointers_[id];
        s = {id, p, p, true};
        changes_.push_back({PointerChange::Kind::Down, id, p});
    }
    void pointerMove(int id, Vec2 p) {
        auto it = pointers_.find(id);
        if (it == pointers_.end() || !it->second.down) return;
        it->second.position = p;
        changes_.push_back({PointerChange::Kind::Move, id, p});
    }
    void pointerUp(int id, Vec2 p) {
        auto it = pointers_.find(id);
        if (it == pointers_.end()) return;
        it->second.position = p;
        it->second.down = false;
        changes_.push_back({PointerChange::Kind::Up, id, p});
        pointers_.erase(it);
    }
    void wheel(Vec2 p, float steps) {
        wheelPosition_ = p;
        wheelSteps_ += steps;
    }
    void backDown() {
        backPressed_ = true;
        backHeld_ = true;
    }
    void backUp() {
        backReleased_ = true;
        backHeld_ = false;
    }
    // A key down while it is held is a repeat: one more press, but no new hold.
    void keyDown(Key key) {
        auto& k = keys_[index(key)];
        k.presses += 1;
        if (!k.held) k.wentDown = true;
        k.held = true;
    }
    void keyUp(Key key) {
        auto& k = keys_[index(key)];
        if (!k.held) return;
        k.held = false;
        k.released = true;
    }

    // What happened this frame, in order.
    const std::vector<PointerChange>& changes() const { return changes_; }
    const std::map<int, PointerState>& pointers() const { return pointers_; }
    // Wheel steps of this frame (> 0: away from the user) and where the cursor was.
    float wheelSteps() const { return wheelSteps_; }
    Vec2 wheelPosition() const { return wheelPosition_; }
    int touchCount() const { return static_cast<int>(pointers_.size()); }
    // The device back key (Escape) was released in this frame. Behaviours do
    // not read this: the scene's BackKeyOwner is called (back_key_owner.h).
    bool backKeyReleased() const { return backReleased_; }
    bool backKeyPressed() const { return backPressed_; }
    bool backKeyHeld() const { return backHeld_; }
    // The key went down or repeated in this frame (a frame may hold several:
    // keyPressCount). Pressed and released in one frame still counts.
    bool keyPressed(Key key) const { return keys_[index(key)].presses > 0; }
    int keyPressCount(Key key) const { return keys_[index(key)].presses; }
    // The key went down in this frame, repeats aside: for toggles.
    bool keyWentDown(Key key) const { return keys_[index(key)].wentDown; }
    bool keyHeld(Key key) const { return keys_[index(key)].held; }
    bool keyReleased(Key key) const { return keys_[index(key)].released; }

private:
    struct KeyState {
        int presses = 0;
        bool wentDown = false, held = false, released = false;
    };
    static int index(Key key) { return static_cast<int>(key); }

    std::map<int, PointerState> pointers_;
    std::array<KeyState, platform::kKeyCount> keys_{};
    std::vector<PointerChange> changes_;
    Vec2 wheelPosition_;
    float wheelSteps_ = 0;
    bool backReleased_ = false;
    bool backPressed_ = false;
    bool backHeld_ = false;
};

}  // namespace engine
