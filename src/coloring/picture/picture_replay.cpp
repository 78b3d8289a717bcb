/*
 * Keeps a painting order and a count of how many of its regions have turned coloured. Start fixes
 * the order, Advance raises the count from the elapsed time, and the queries made by IsColored
 * read that same count through shared ownership.
 */
#include "coloring/picture/picture_replay.h"

#include <algorithm>
#include <cmath>

namespace coloring {

void PictureReplay::Start(std::vector<std::int32_t> paintingOrder, float duration) {
    // A new object instead of a reset one, so queries from an earlier run keep their own order and
    // count.
    progress_ = std::make_shared<Progress>();
    order_.clear();
    order_.reserve(paintingOrder.size());
    for (std::int32_t id : paintingOrder)
        if (progress_->place.emplace(id, order_.size()).second) order_.push_back(id);
    duration_ = duration;
    elapsed_ = 0;
    running_ = true;
}

std::span<const std::int32_t> PictureReplay::Advance(float deltaTime) {
    if (!running_ || !progress_) return {};
    elapsed_ += std::max(deltaTime, 0.f);
    const std::size_t count = order_.size();
    std::size_t due = count;
    // A little slack so that a duration made of whole frames ends on its last
    // frame despite the rounding of the summed frame times.
    const double slack = 1e-6 * std::max(1.0, static_cast<double>(duration_));
    // With 10 regions over 4 seconds, 1 second gives floor(2.5) = 2 due. A duration of zero or
    // less leaves `due` at the full count, so everything turns at once.
    if (duration_ > 0 && elapsed_ + slack < duration_)
        due = std::min(
            count, static_cast<std::size_t>(std::floor((elapsed_ + slack) / duration_ * static_cast<double>(count))));
    const std::size_t from = progress_->replayed;
    if (due <= from) return {};
    progress_->replayed = due;
    return std::span<const std::int32_t>(order_).subspan(from, due - from);
}

RegionColoredQuery PictureReplay::IsColored() const {
    std::shared_ptr<const Progress> progress = progress_;
    return [progress](std::int32_t regionId) {
        if (!progress) return false;
        const auto it = progress->place.find(regionId);
        return it != progress->place.end() && it->second < progress->replayed;
    };
}

PictureSource PictureReplay::Over(const PictureSource& real) const {
    PictureSource s;
    s.fileData = real.fileData;
    s.isColored = IsColored();
    return s;
}

}  // namespace coloring
