// Input: pointer and back-key state of the current frame, fed by the window
// and by automation scripts. Pointer 0 is the mouse.
#pragma once
#include <map>
#include <vector>

#include "engine/math.h"

namespace engine {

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

private:
    std::map<int, PointerState> pointers_;
    std::vector<PointerChange> changes_;
    Vec2 wheelPosition_;
    float wheelSteps_ = 0;
    bool backReleased_ = false;
    bool backPressed_ = false;
    bool backHeld_ = false;
};

}  // namespace engine
