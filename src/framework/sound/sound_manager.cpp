/*
 * Each sound that plays gets a child object with an audio source and a record in one of two lists,
 * one-shot or looping. awake restores the two switches from the save section, and start relies on
 * that: its automatic loops go through Play, which refuses a type that is off. Stop and the
 * switches remove records from both lists, while update polls only the one-shot list for sounds
 * that have ended. Removal releases the child object first and drops the record afterwards.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/enum_field.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "framework/save/save_manager.h"

namespace Quillon {
namespace {

constexpr engine::EnumName<SoundType> kSoundTypes[] = {{SoundType::SoundEffect, "SoundEffect"},
                                                       {SoundType::Music, "Music"}};

// Stops the instance and lets its object go at the end of the frame.
void release(const SoundManager::PlayingSound& sound) {
    // The reference is empty once the source is gone, for instance with its object; there is then
    // nothing left to stop or destroy.
    auto* source = sound.audioSource.get();
    if (!source) return;
    source->stop();
    engine::Runtime::current().destroy(source->object());
}

}  // namespace

void SoundManager::SoundInfo::visitFields(engine::FieldVisitor& v) {
    v.field("id", id);
    v.field("audioClip", audioClip);
    engine::enumField(v, "type", type, kSoundTypes);
    v.field("playAndLoopOnStart", playAndLoopOnStart);
    v.field("clipVolume", clipVolume);
}

void SoundManager::visitFields(engine::FieldVisitor& v) { v.records("soundInfos", soundInfos); }

void SoundManager::awake() {
    SingletonComponent::awake();
    if (auto* saves = SaveManager::Instance()) saves->Register(this);
    playingAudioSources.clear();
    loopingAudioSources.clear();
    LoadSave();
}

void SoundManager::start() {
    for (const auto& info : soundInfos)
        if (info.playAndLoopOnStart) Play(info.id, true, 0);
}

// LoadSave reads these same two keys as booleans, so a key renamed here must be renamed there too.
SaveMap SoundManager::Save() {
    return SaveMap{{"is_music_on", isMusicOn_}, {"is_sound_effects_on", isSoundEffectsOn_}};
}

bool SoundManager::LoadSave() {
    // Reset first, so that a failed load leaves both switches on rather than at their earlier
    // values.
    isMusicOn_ = isSoundEffectsOn_ = true;
    auto* saves = SaveManager::Exists() ? SaveManager::Instance() : nullptr;
    if (!saves) return false;
    const nlohmann::json& section = saves->LoadSave(this);
    if (section.is_null()) return false;
    // A switch the section lacks (or holds as something else) stays on.
    auto read = [&](const char* key, bool& out) {
        // The order of the tests matters: operator[] on a const json object needs the key to
        // exist, and get<bool> throws on another type.
        if (section.is_object() && section.contains(key) && section[key].is_boolean()) out = section[key].get<bool>();
        else engine::log::error("[SoundManager] LoadSave : The saved section has no boolean \"{}\"; it stays on", key);
    };
    read("is_music_on", isMusicOn_);
    read("is_sound_effects_on", isSoundEffectsOn_);
    return true;
}

// With duplicate ids the first entry wins. The pointer leads into soundInfos, so it must not be
// kept across a change to that vector.
const SoundManager::SoundInfo* SoundManager::FindInfo(const std::string& id) const {
    for (const auto& info : soundInfos)
        if (info.id == id) return &info;
    return nullptr;
}

bool SoundManager::IsOn(SoundType type) const { return type == SoundType::Music ? isMusicOn_ : isSoundEffectsOn_; }

void SoundManager::Play(const std::string& id, bool loop, float playDelay) {
    const SoundInfo* info = FindInfo(id);
    if (!info) {
        engine::log::error("[SoundManager] There is no Sound Info with the given id: {}", id);
        return;
    }
    // A request made while the switch is off is dropped, not queued, and no child object is
    // created.
    if (!IsOn(info->type)) return;
    engine::Object& holder = object().createChild("sound_" + id);
    auto* source = holder.addComponent<engine::AudioSource>();
    source->setClipPath(info->audioClip);
    source->setLoop(loop);
    source->setTime(0);
    source->setVolume(info->clipVolume);
    if (playDelay > 0) source->playDelayed(playDelay);
    else source->play();
    // The record holds a copy of the configuration, so Stop still matches by id and type if
    // soundInfos changes later.
    PlayingSound sound{*info, source->ref<engine::AudioSource>()};
    (loop ? loopingAudioSources : playingAudioSources).push_back(std::move(sound));
}

template <class Match>
void SoundManager::StopWhere(Match match) {
    for (auto* list : {&playingAudioSources, &loopingAudioSources}) {
        // Moves the matches behind the records to keep: Stop("a") on [a, b, a] gives [b, a, a]
        // with kept at index 1. The last two are released before erase discards their references.
        auto kept = std::stable_partition(list->begin(), list->end(), [&](const PlayingSound& s) { return !match(s); });
        for (auto it = kept; it != list->end(); ++it) release(*it);
        list->erase(kept, list->end());
    }
}

void SoundManager::Stop(const std::string& id) {
    StopWhere([&](const PlayingSound& s) { return s.soundInfo.id == id; });
}

void SoundManager::Stop(SoundType type) {
    StopWhere([&](const PlayingSound& s) { return s.soundInfo.type == type; });
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
    bool& is = type == SoundType::Music ? isMusicOn_ : isSoundEffectsOn_;
    // Without this return, switching on twice would start a second copy of each automatic loop.
    if (is == isOn) return;
    is = isOn;
    if (!isOn) {
        Stop(type);
        return;
    }
    for (const auto& info : soundInfos)
        if (info.type == type && info.playAndLoopOnStart) Play(info.id, true, 0);
}

void SoundManager::update() {
    // A source gone with its object (or stopped from outside) counts as finished too.
    auto finished = std::stable_partition(playingAudioSources.begin(), playingAudioSources.end(),
                                          [](const PlayingSound& s) {
                                              auto* source = s.audioSource.get();
                                              return source && source->isPlaying();
                                          });
    for (auto it = finished; it != playingAudioSources.end(); ++it) release(*it);
    playingAudioSources.erase(finished, playingAudioSources.end());
}

}  // namespace Quillon
