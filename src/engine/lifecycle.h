// Lifecycle: the one place that calls behaviours' lifecycle hooks. Objects
// and behaviours ask it to bring their behaviours in line with their state;
// the Runtime asks it to run the frame phases and to tear objects down.
#pragma once
#include <functional>
#include <vector>

namespace engine {

class Object;
class Behaviour;
class Component;

class Lifecycle {
public:
    // Brings every behaviour of the subtree in line with its state:
    // awake on first activation, onEnable/onDisable on changes.
    static void refresh(Object& root);
    static void refresh(Behaviour& b);
    // Runs onDisable/onDestroy for the subtree and stops its routines.
    static void teardown(Object& root);
    static void teardown(Component& c);
    // Behaviours of the subtree in tree order.
    static void collect(Object& root, std::vector<Behaviour*>& out);
    // Calls start() for each not yet started behaviour that is active and enabled.
    static void startPending(const std::vector<Behaviour*>& list);
    static void each(const std::vector<Behaviour*>& list, void (Behaviour::*hook)());
    static void pause(const std::vector<Behaviour*>& list, bool paused);
};

}  // namespace engine
