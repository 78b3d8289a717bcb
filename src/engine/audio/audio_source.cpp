#include "engine/audio/audio_source.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {
namespace {

platform::AudioOutput* output() {
    auto* rt = Runtime::currentOrNull();
    return rt ? rt->backend().audio.get() : nullptr;
}

}  // namespace

AudioSource::~AudioSource() {
    // A source dropped without its lifecycle (e.g. never attached) still lets go of its voice.
    if (voice_)
        if (auto* out = output()) out->stop(voice_);
}

void AudioSource::visitFields(FieldVisitor& v) {
    v.field("clip", clipPath_);
    v.field("volume", volume_);
    v.field("loop", loop_);
    v.field("mute", mute_);
    v.field("playOnAwake", playOnAwake);
}

void AudioSource::describe(nlohmann::json& out) const {
    nlohmann::json s = {{"clip", clip_ ? clip_->resourcePath() : clipPath_},
                        {"playing", isPlaying()},
                        {"paused", isPaused()},
                        {"time", time()},
                        {"loop", loop_},
                        {"volume", volume_},
                        {"mute", mute_}};
    // An object may carry several sources (one per arrow, for instance).
    out["audioSources"].push_back(std::move(s));
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
    clipPath_ = clip_ ? clip_->resourcePath() : "";
    clipResolved_ = true;
}

void AudioSource::setClipPath(const std::string& path) {
    stop();
    clipPath_ = path;
    clip_.reset();
    clipResolved_ = false;
}

std::shared_ptr<AudioClip> AudioSource::clip() {
    if (!clipResolved_) {
        clipResolved_ = true;
        auto* rt = Runtime::currentOrNull();
        if (rt && !clipPath_.empty()) clip_ = rt->resources().load<AudioClip>(clipPath_);
    }
    return clip_;
}

double AudioSource::clipLength() {
    auto c = clip();
    return c ? c->length() : 0.0;
}

bool AudioSource::voiceLive() const {
    auto* out = output();
    return voice_ && out && out->playing(voice_);
}

float AudioSource::effectiveVolume() const { return mute_ ? 0.f : std::clamp(volume_, 0.f, 1.f); }

void AudioSource::stopVoice() {
    if (voice_)
        if (auto* out = output()) out->stop(voice_);
    voice_ = 0;
}

void AudioSource::startVoice(double at) {
    stopVoice();
    auto* out = output();
    auto c = clip();
    if (!out || !c) return;
    if (!c->ready() && (c->openInBackground() || c->opening())) {
        // A long clip decodes on the pool: the start waits for it like a due
        // delayed start, and then begins as far in as the clock has moved on.
        delay_ = 0.0;
        delayStamp_ = Runtime::current().time().unscaledTime;
        startTime_ = at;
        return;
    }
    platform::ClipId id = c->clip();  // reports a clip that cannot be decoded
    if (!id) return;
    voice_ = out->play(id, effectiveVolume(), loop_, at);
    if (paused_) out->pause(voice_);
}

void AudioSource::play() {
    // The component's own switches, not its place in the wake-up order: a
    // behaviour woken earlier in the same scene may start this source.
    if (!objectPtr() || !enabled() || !object().activeInHierarchy()) {
        log::warning("AudioSource on '{}': cannot play while disabled or inactive",
                     objectPtr() ? object().path() : "?");
        return;
    }
    delay_.reset();
    paused_ = false;
    double at = voiceLive() ? 0.0 : startTime_;
    startTime_ = 0;
    startVoice(at);
}

void AudioSource::playDelayed(double seconds) {
    if (seconds <= 0) {
        play();
        return;
    }
    if (!objectPtr() || !enabled() || !object().activeInHierarchy()) {
        log::warning("AudioSource on '{}': cannot play while disabled or inactive",
                     objectPtr() ? object().path() : "?");
        return;
    }
    stopVoice();
    paused_ = false;
    delay_ = seconds;
    auto* rt = Runtime::currentOrNull();
    delayStamp_ = rt ? rt->time().unscaledTime : 0;
}

void AudioSource::stop() {
    stopVoice();
    delay_.reset();
    paused_ = false;
    startTime_ = 0;
}

void AudioSource::pause() {
    if (!voiceLive() && !delay_) return;
    paused_ = true;
    if (voice_)
        if (auto* out = output()) out->pause(voice_);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    if (delay_)
        if (auto* rt = Runtime::currentOrNull()) delayStamp_ = rt->time().unscaledTime;
    if (voice_)
        if (auto* out = output()) out->resume(voice_);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return delay_.has_value() || voiceLive();
}

double AudioSource::time() const {
    if (voiceLive()) return output()->position(voice_);
    // Waiting for its clip to decode: the position runs on as if it sounded.
    if (delay_ && *delay_ <= 0 && clip_ && clip_->opening()) {
        auto* rt = Runtime::currentOrNull();
        double running = rt && !paused_ && !rt->paused() ? rt->time().unscaledTime - delayStamp_ : 0.0;
        return startTime_ + std::max(0.0, running - *delay_);
    }
    return startTime_;
}

void AudioSource::setTime(double seconds) {
    seconds = std::max(0.0, seconds);
    if (voiceLive()) startVoice(seconds);
    else startTime_ = seconds;
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    if (voiceLive()) output()->setVolume(voice_, effectiveVolume());
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    if (voiceLive()) output()->setVolume(voice_, effectiveVolume());
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (voiceLive()) output()->setLoop(voice_, loop);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::update() {
    if (voice_ && !voiceLive()) voice_ = 0;  // finished on the engine clock
    if (!delay_) return;
    auto& rt = Runtime::current();
    double now = rt.time().unscaledTime;
    // Counted against the clock, not per call, so the start does not depend
    // on where this source sits in the update order.
    if (!paused_ && !rt.paused()) *delay_ -= now - delayStamp_;
    delayStamp_ = now;
    if (*delay_ > 1e-9) return;
    if (clip_ && clip_->opening() && !clip_->ready()) return;  // still decoding: the lateness grows
    double late = -*delay_;                                    // start as far in as the clock is past the due time
    delay_.reset();
    double at = startTime_ + late;
    startTime_ = 0;
    startVoice(at);
}

}  // namespace engine
