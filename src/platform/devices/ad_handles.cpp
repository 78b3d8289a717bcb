/*
 * Implements the public ad handles, which refer to their ad weakly. A call locks the reference,
 * keeping the ad alive while it runs, and forwards to the object behind it. Once the ad is gone,
 * actions do nothing and queries return a default value, so callers need no check of their own.
 */
#include "platform/devices/ad_handles.h"

#include <cassert>

#include "platform/detail/ad_object.h"

namespace platform {

namespace {

// The member pointer picks which event list to add to, so one helper serves every event type. With
// no ad the listener is discarded and the id is 0.
template <class... Args>
ListenerId addTo(const std::shared_ptr<detail::AdObject>& ad, ListenerList<Args...> detail::AdEvents::*list,
                 std::function<void(Args...)> listener) {
    return ad ? ((ad->events).*list).add(std::move(listener)) : 0;
}

// Only full-screen handles call this, so the object is one.
std::shared_ptr<detail::FullScreenAdObject> fullScreenObject(const AdHandle& handle) {
    // The static cast checks nothing at run time; calling this with a banner handle would be
    // undefined behaviour.
    return std::static_pointer_cast<detail::FullScreenAdObject>(detail::objectOf(handle));
}

}  // namespace

bool AdHandle::operator==(const AdHandle& other) const {
    auto a = object_.lock();
    auto b = other.object_.lock();
    // Handles are equal when they refer to the same live ad. Two empty ones are equal as well,
    // even if they once referred to different ads.
    return a == b;
}

std::string AdHandle::unitId() const {
    auto ad = object_.lock();
    return ad ? ad->unitId() : std::string();
}

ResponseInfo AdHandle::responseInfo() const {
    auto ad = object_.lock();
    return ad ? ad->responseInfo : ResponseInfo{};
}

void AdHandle::destroy() {
    // The locked pointer keeps the object alive until its destroy() returns, even when the backend
    // drops its own reference during the call.
    if (auto ad = object_.lock()) ad->destroy();
}

ListenerId AdHandle::onPaid(std::function<void(AdValue)> l) {
    return addTo(object_.lock(), &detail::AdEvents::paid, std::move(l));
}
ListenerId AdHandle::onImpression(std::function<void()> l) {
    return addTo(object_.lock(), &detail::AdEvents::impression, std::move(l));
}
ListenerId AdHandle::onClicked(std::function<void()> l) {
    return addTo(object_.lock(), &detail::AdEvents::clicked, std::move(l));
}
ListenerId AdHandle::onOpened(std::function<void()> l) {
    return addTo(object_.lock(), &detail::AdEvents::opened, std::move(l));
}
ListenerId AdHandle::onClosed(std::function<void()> l) {
    return addTo(object_.lock(), &detail::AdEvents::closed, std::move(l));
}

void AdHandle::removeListener(ListenerId id) {
    if (auto ad = object_.lock()) ad->events.remove(id);
}

// --- BannerView

BannerView::BannerView(const std::shared_ptr<detail::BannerObject>& banner) : AdHandle(banner) {}

std::shared_ptr<detail::BannerObject> BannerView::banner() const {
    // Only banner objects are ever put into a BannerView.
    return std::static_pointer_cast<detail::BannerObject>(detail::objectOf(*this));
}

void BannerView::load(const AdRequest& request) {
    if (auto b = banner()) b->load(request);
}
void BannerView::show() {
    if (auto b = banner()) b->show();
}
void BannerView::hide() {
    if (auto b = banner()) b->hide();
}
AdSize BannerView::size() const {
    auto b = banner();
    return b ? b->size : AdSize{};
}
AdPosition BannerView::position() const {
    auto b = banner();
    // An empty handle reports Bottom, so this value alone does not prove that there is a banner.
    return b ? b->position : AdPosition::Bottom;
}

ListenerId BannerView::onLoaded(std::function<void()> l) {
    return addTo(detail::objectOf(*this), &detail::AdEvents::loaded, std::move(l));
}
ListenerId BannerView::onLoadFailed(std::function<void(AdError)> l) {
    return addTo(detail::objectOf(*this), &detail::AdEvents::loadFailed, std::move(l));
}

// --- Full-screen formats

FullScreenAd::FullScreenAd(const std::shared_ptr<detail::FullScreenAdObject>& ad) : AdHandle(ad) {}

bool FullScreenAd::canShowAd() const {
    auto ad = fullScreenObject(*this);
    // An empty handle answers false, the same as an ad that cannot be shown.
    return ad && ad->canShow();
}

bool FullScreenAd::isShowing() const {
    auto ad = fullScreenObject(*this);
    return ad && ad->showing();
}

void FullScreenAd::showWith(RewardCallback onReward) {
    auto ad = fullScreenObject(*this);
    // With an empty handle onReward is dropped uncalled, and no failedToShow event is raised, as
    // there is no ad to raise it.
    if (ad) ad->show(std::move(onReward));
}

ListenerId FullScreenAd::onFailedToShow(std::function<void(AdError)> l) {
    return addTo(detail::objectOf(*this), &detail::AdEvents::failedToShow, std::move(l));
}

InterstitialAd::InterstitialAd(const std::shared_ptr<detail::FullScreenAdObject>& ad) : FullScreenAd(ad) {
    // The format is checked only in builds with assertions on. A null ad is accepted and makes an
    // empty handle.
    assert((!ad || ad->format() == AdFormat::Interstitial) && "an InterstitialAd handle wraps an ad of another format");
}
RewardedAd::RewardedAd(const std::shared_ptr<detail::FullScreenAdObject>& ad) : FullScreenAd(ad) {
    assert((!ad || ad->format() == AdFormat::Rewarded) && "a RewardedAd handle wraps an ad of another format");
}
AppOpenAd::AppOpenAd(const std::shared_ptr<detail::FullScreenAdObject>& ad) : FullScreenAd(ad) {
    assert((!ad || ad->format() == AdFormat::AppOpen) && "an AppOpenAd handle wraps an ad of another format");
}

}  // namespace platform
