// The ad objects behind the public handles. Only the ad backends of this
// folder (desktop simulator, scripted test service) derive from these; the
// rest of the program holds BannerView / InterstitialAd / ... handles.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/devices/ad_types.h"
#include "platform/support/listener_list.h"
#include "platform/support/main_thread_queue.h"

namespace platform {
class AdHandle;
}

namespace platform::detail {

struct AdEvents {
    ListenerList<> loaded;             // banners only; full-screen loads report to their load callback
    ListenerList<AdError> loadFailed;  // banners only
    ListenerList<AdValue> paid;
    ListenerList<> impression;
    ListenerList<> clicked;
    ListenerList<> opened;               // full-screen content opened
    ListenerList<> closed;               // full-screen content closed
    ListenerList<AdError> failedToShow;  // full-screen formats only

    void remove(ListenerId id);
};

class AdObject : public std::enable_shared_from_this<AdObject> {
public:
    AdObject(AdFormat format, std::string unitId, MainThreadQueue& queue);
    virtual ~AdObject() = default;
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }

    AdEvents events;
    ResponseInfo responseInfo;

    // Frees the ad: its handles read empty and its queued events are dropped.
    virtual void destroy() = 0;

    // Runs emit(*this) at the next drain of the main-thread queue, unless the
    // ad has been destroyed by then. The ad stays alive while emit runs, so a
    // listener may destroy it.
    void raise(std::function<void(AdObject&)> emit);

private:
    AdFormat format_;
    std::string unitId_;
    MainThreadQueue& queue_;
};

class BannerObject : public AdObject {
public:
    BannerObject(std::string unitId, AdSize size, AdPosition position, MainThreadQueue& queue)
        : AdObject(AdFormat::Banner, std::move(unitId), queue), size(size), position(position) {}

    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;

    const AdSize size;
    const AdPosition position;
};

class FullScreenAdObject : public AdObject {
public:
    using AdObject::AdObject;

    virtual bool canShow() const = 0;
    // On screen: from a show() that succeeded until the ad closes.
    virtual bool showing() const = 0;
    // onReward is empty for formats without a reward.
    virtual void show(RewardCallback onReward) = 0;
};

// The object behind a handle; null when the handle is empty.
std::shared_ptr<AdObject> objectOf(const AdHandle& handle);

}  // namespace platform::detail
