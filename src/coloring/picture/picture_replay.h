// PictureReplay: paints a finished picture again, region by region in the
// order the player painted it, spread evenly over a fixed time. It answers
// the picture's "is region coloured" query from its own count of replayed
// regions, never from the level's progress, so a replay changes nothing that
// is saved.
//
//   replay.Start({painted.begin(), painted.end()}, 4.f);     // every region white
//   area->ShowSource(replay.Over(area->Source()));
//   for (std::int32_t id : replay.Advance(deltaTime)) creator->SetRegionDirty(id);   // each frame
//   if (replay.IsFinished()) { replay.Stop(); area->RestoreSource(); }
//
// Region i (from 0) of n turns coloured once (i + 1) / n of the duration has
// passed, so the last one turns at the end; a short frame then replays none
// and a long one (or a big picture) several.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "coloring/picture/picture_source.h"

namespace coloring {

class PictureReplay {
public:
    static constexpr float kDuration = 4.f;

    // Starts over with nothing replayed. Repeated ids count once, at their
    // first place.
    void Start(std::vector<std::int32_t> paintingOrder, float duration = kDuration);
    // Moves the replay on by `deltaTime` seconds; the ids that turned
    // coloured, in painting order (empty when not running). Valid until the
    // next Start.
    std::span<const std::int32_t> Advance(float deltaTime);
    void Stop() { running_ = false; }

    // Started and not stopped; a finished replay runs until it is stopped.
    bool IsRunning() const { return running_; }
    bool IsFinished() const { return replayed() == order_.size(); }
    std::size_t ReplayedCount() const { return replayed(); }
    std::size_t RegionCount() const { return order_.size(); }

    // The replay's colouring: true for the regions replayed so far. The query
    // keeps answering for this run after the replay object is gone.
    RegionColoredQuery IsColored() const;
    // The same picture data as `real`, coloured by this replay.
    PictureSource Over(const PictureSource& real) const;

private:
    struct Progress {
        std::unordered_map<std::int32_t, std::size_t> place;  // id -> position in the order
        std::size_t replayed = 0;
    };
    std::size_t replayed() const { return progress_ ? progress_->replayed : 0; }

    std::vector<std::int32_t> order_;
    std::shared_ptr<Progress> progress_;  // shared with the queries handed out
    double elapsed_ = 0;
    float duration_ = kDuration;
    bool running_ = false;
};

}  // namespace coloring
