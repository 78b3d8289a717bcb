// BackKeyOwner: the one handler of the device back key (Escape) in a scene.
//
//   class GeriButonManager : public engine::Behaviour, public engine::BackKeyOwner {
//       void onBackKey() override { ... close the open popup or go back ... }
//   };
//
// When a scene loads, its owner is settled: the first behaviour in tree order
// (inactive objects included) that is a BackKeyOwner and claimsBackKey().
// Every further claimant in that scene is logged as an error and never
// called. Objects instantiated later are checked the same way: a claimant
// among them becomes the owner only if the scene has no live one.
// (A component added by code with addComponent is not looked at.) In a frame in which the back key is released, after
// every update(), the runtime calls onBackKey() once on the active scene's owner, if it still exists and is active and
// enabled; while a full-screen ad is on screen the ad takes the key instead (AdService::takeBackKey) and no scene
// hears it. Nothing else reads the key: a behaviour that wants to react to it asks the owner (Runtime::backKeyOwner())
// instead of reading Input itself.
#pragma once

namespace engine {

class Behaviour;
class Object;
class Scene;

class BackKeyOwner {
public:
    virtual ~BackKeyOwner() = default;
    // The back key was released in this frame.
    virtual void onBackKey() = 0;
    // Whether this instance handles the key; read once when its scene loads,
    // after its fields are set (a class with several roles in one scene, such
    // as the opening screen's mode buttons, claims it for one of them).
    virtual bool claimsBackKey() const { return true; }
};

// Looks for claimants in subtree (a freshly loaded scene's root, or an
// object just instantiated into it): the first becomes the owner unless the
// scene already has a live one; every other is logged as an error.
void settleBackKeyOwner(Scene& scene, Object& subtree);
// Calls the scene's owner, if it can run now.
void deliverBackKey(Scene& scene);

}  // namespace engine
