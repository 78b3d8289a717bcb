// PlayOnClick: plays an audio source each time the Button on its object is
// clicked, so a scene can make a sound button without code.
//
//   "components": [ { "type": "Image" }, { "type": "Button" },
//                   { "type": "AudioSource", "clip": "Sounds/Pop" },
//                   { "type": "PlayOnClick" } ]
//
// Field "source": the audio source to play (a component reference); by
// default the one on its own object.
#pragma once
#include "engine/audio/audio_source.h"
#include "engine/behaviour.h"
#include "platform/listener_list.h"

namespace engine {

class Button;

class PlayOnClick : public Behaviour {
public:
    ComponentRef<AudioSource> source;

    void visitFields(FieldVisitor& v) override { v.field("source", source); }
    void onEnable() override;
    void onDisable() override;

private:
    Ref<Button> button_;
    platform::ListenerId listener_ = 0;
};

}  // namespace engine
