/*
 * Plays an ad provider for tests with two kinds of object, banners and full-screen ads, kept in
 * one list. Loads made by the code under test only wait; a test call ends them and the result goes
 * through the queue. Calls that take a handle look it up with find(), which accepts only objects
 * still in the list, so once destroy() has removed an ad they do nothing or return false or zero.
 * State changes at once, while listeners hear of it at the next drain.
 */
#include "platform/testing/scripted_ad_service.h"

#include <algorithm>
#include <type_traits>

#include "platform/detail/ad_object.h"

namespace platform {

// load() only counts and marks the banner as waiting; completeBannerLoad() or failBannerLoad()
// ends the wait. A second load() before the answer raises the count to 2 but still leaves one
// answer to give.
class ScriptedAdService::Banner : public detail::BannerObject {
public:
    Banner(ScriptedAdService& service, std::string unitId, AdSize size, AdPosition position)
        : BannerObject(std::move(unitId), size, position, service.queue()), service_(service) {}

    void load(const AdRequest&) override {
        ++loads;
        waiting = true;
    }
    void show() override { hidden = false; }
    void hide() override { hidden = true; }
    void destroy() override { service_.forget(this); }

    int loads = 0;
    bool waiting = false;
    bool loaded = false;
    bool hidden = false;

private:
    ScriptedAdService& service_;
};

class ScriptedAdService::FullScreen : public detail::FullScreenAdObject {
public:
    FullScreen(ScriptedAdService& service, AdFormat format, std::string unitId)
        : FullScreenAdObject(format, std::move(unitId), service.queue()), service_(service) {}

    bool canShow() const override { return showable; }
    bool showing() const override { return onScreen; }
    // Uses the ad up and keeps it on screen until raise() with Closed or raiseFailedToShow()
    // clears onScreen. The callback replaces that of an earlier show().
    void show(RewardCallback onReward) override {
        ++shows;
        showable = false;
        onScreen = true;
        reward = std::move(onReward);
    }
    void destroy() override { service_.forget(this); }

    bool showable = true;
    bool onScreen = false;
    int shows = 0;
    RewardCallback reward;

private:
    ScriptedAdService& service_;
};

ScriptedAdService::ScriptedAdService(MainThreadQueue& queue) : AdService(queue) {}
ScriptedAdService::~ScriptedAdService() = default;

// A banner joins ads_ here, before it has loaded, while a full-screen ad joins only when its load
// is completed; liveAds() counts accordingly.
BannerView ScriptedAdService::createBannerView(std::string unitId, AdSize size, AdPosition position) {
    auto banner = std::make_shared<Banner>(*this, std::move(unitId), size, position);
    ads_.push_back(banner);
    return BannerView(banner);
}

void ScriptedAdService::loadFullScreen(AdFormat format, std::string unitId, const AdRequest&,
                                       FullScreenLoadCallback done) {
    loads_.push_back({format, std::move(unitId), std::move(done)});
}

std::vector<ScriptedAdService::Load> ScriptedAdService::pendingLoads() const {
    std::vector<Load> out;
    for (const auto& l : loads_) out.push_back({l.format, l.unitId});
    return out;
}

// Common end of the full-screen loads: an ad means success, an error failure, and both empty
// neither. With loads A and B of one format waiting, the first call takes A and the next B,
// because the entry is erased before the callback is posted.
bool ScriptedAdService::answer(AdFormat format, std::shared_ptr<FullScreen> ad, std::optional<AdError> error) {
    auto it = std::find_if(loads_.begin(), loads_.end(), [&](const PendingLoad& l) { return l.format == format; });
    if (it == loads_.end()) return false;
    PendingLoad load = std::move(*it);
    loads_.erase(it);
    // The queued callback holds the ad weakly, leaving ownership to ads_: if the ad is destroyed
    // before the drain and nobody else holds it, done receives null.
    std::weak_ptr<FullScreen> weak = ad;
    if (ad) ads_.push_back(std::move(ad));
    queue().post([done = std::move(load.done), weak, error = std::move(error)] { done(weak.lock(), error); });
    return true;
}

bool ScriptedAdService::completeLoad(AdFormat format, ResponseInfo info) {
    // Searches with the same test as answer(), so both find the same entry; the ad needs its unit
    // id before answer() removes it.
    auto it = std::find_if(loads_.begin(), loads_.end(), [&](const PendingLoad& l) { return l.format == format; });
    if (it == loads_.end()) return false;
    auto ad = std::make_shared<FullScreen>(*this, format, it->unitId);
    ad->responseInfo = std::move(info);
    return answer(format, std::move(ad), std::nullopt);
}

bool ScriptedAdService::failLoad(AdFormat format, AdError error) { return answer(format, nullptr, std::move(error)); }

bool ScriptedAdService::completeLoadWithNothing(AdFormat format) { return answer(format, nullptr, std::nullopt); }

bool ScriptedAdService::completeBannerLoad(const BannerView& view, ResponseInfo info) {
    auto* banner = find<Banner>(view);
    if (!banner || !banner->waiting) return false;
    banner->waiting = false;
    // Set before the event is delivered, so displayState() can list the banner before its
    // listeners hear of the load.
    banner->loaded = true;
    banner->responseInfo = std::move(info);
    banner->raise([](detail::AdObject& ad) { ad.events.loaded.notify(); });
    return true;
}

bool ScriptedAdService::failBannerLoad(const BannerView& view, AdError error) {
    auto* banner = find<Banner>(view);
    if (!banner || !banner->waiting) return false;
    // loaded is left alone: a banner that loaded once stays in displayState() when a later load
    // fails.
    banner->waiting = false;
    banner->raise([error = std::move(error)](detail::AdObject& ad) { ad.events.loadFailed.notify(error); });
    return true;
}

void ScriptedAdService::raise(const AdHandle& handle, Event event) {
    auto* ad = find<detail::AdObject>(handle);
    if (!ad) return;
    // Banners aside, ads_ holds only FullScreen objects, so the cast holds. Opened changes no
    // state here, since show() is what puts the ad on screen.
    if (event == Event::Closed && ad->format() != AdFormat::Banner) static_cast<FullScreen*>(ad)->onScreen = false;
    ad->raise([event](detail::AdObject& a) {
        switch (event) {
            case Event::Impression: a.events.impression.notify(); break;
            case Event::Clicked: a.events.clicked.notify(); break;
            case Event::Opened: a.events.opened.notify(); break;
            case Event::Closed: a.events.closed.notify(); break;
        }
    });
}

void ScriptedAdService::raisePaid(const AdHandle& handle, AdValue value) {
    if (auto* ad = find<detail::AdObject>(handle)) {
        ad->raise([value = std::move(value)](detail::AdObject& a) { a.events.paid.notify(value); });
    }
}

void ScriptedAdService::raiseFailedToShow(const AdHandle& handle, AdError error) {
    if (auto* ad = find<detail::AdObject>(handle)) {
        if (ad->format() != AdFormat::Banner) static_cast<FullScreen*>(ad)->onScreen = false;
        ad->raise([error = std::move(error)](detail::AdObject& a) { a.events.failedToShow.notify(error); });
    }
}

bool ScriptedAdService::grantReward(const AdHandle& handle, Reward reward) {
    auto* ad = find<FullScreen>(handle);
    if (!ad || !ad->reward) return false;
    // The callback is copied, so one show() can be rewarded again and a later show() does not
    // alter a grant already queued.
    ad->raise([callback = ad->reward, reward = std::move(reward)](detail::AdObject&) { callback(reward); });
    return true;
}

void ScriptedAdService::setCanShow(const AdHandle& handle, bool canShow) {
    if (auto* ad = find<FullScreen>(handle)) ad->showable = canShow;
}

int ScriptedAdService::showCount(const AdHandle& handle) const {
    auto* ad = find<FullScreen>(handle);
    return ad ? ad->shows : 0;
}

int ScriptedAdService::bannerLoadCount(const BannerView& view) const {
    auto* banner = find<Banner>(view);
    return banner ? banner->loads : 0;
}

bool ScriptedAdService::bannerHidden(const BannerView& view) const {
    auto* banner = find<Banner>(view);
    return banner && banner->hidden;
}

std::vector<BannerView> ScriptedAdService::banners() const {
    std::vector<BannerView> out;
    for (const auto& ad : ads_) {
        if (ad->format() == AdFormat::Banner) out.emplace_back(std::static_pointer_cast<detail::BannerObject>(ad));
    }
    return out;
}

AdDisplayState ScriptedAdService::displayState() const {
    AdDisplayState state;
    for (const auto& ad : ads_) {
        if (ad->format() == AdFormat::Banner) {
            const auto& banner = static_cast<const Banner&>(*ad);
            // hide() leaves loaded set, so a later show() brings the banner back without a new
            // load.
            if (banner.loaded && !banner.hidden)
                state.banners.push_back({banner.unitId(), banner.size, banner.position});
        } else if (static_cast<const FullScreen&>(*ad).onScreen) {
            // With several ads on screen the one added last wins, as each overwrites the one
            // before.
            state.fullScreen = AdDisplayState::FullScreen{ad->format(), ad->unitId()};
        }
    }
    return state;
}

bool ScriptedAdService::takeBackKey() {
    if (!displayState().fullScreen) return false;
    ++backKeysTaken_;
    return true;
}

// The ad behind a handle, when it belongs to this service and has type T.
template <class T>
T* ScriptedAdService::find(const AdHandle& handle) const {
    auto object = detail::objectOf(handle);
    bool ours = object && std::any_of(ads_.begin(), ads_.end(), [&](const auto& a) { return a == object; });
    if (!ours) return nullptr;
    // The format stands in for a run-time type check before the cast; with T as AdObject neither
    // branch applies and both kinds pass.
    if constexpr (std::is_same_v<T, Banner>) {
        if (object->format() != AdFormat::Banner) return nullptr;
    } else if constexpr (std::is_same_v<T, FullScreen>) {
        if (object->format() == AdFormat::Banner) return nullptr;
    }
    return static_cast<T*>(object.get());
}

void ScriptedAdService::forget(const detail::AdObject* ad) {
    std::erase_if(ads_, [&](const auto& a) { return a.get() == ad; });
}

}  // namespace platform
