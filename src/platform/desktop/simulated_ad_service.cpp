/*
 * Simulates ad loading and showing against a clock, with no real network. A load becomes a
 * PendingLoad with a due time and, where it will fail, an error settled at the start; update()
 * finishes the ones that have come due. The service owns its ads in ads_, and destroying an ad
 * takes it out of there, which empties its handles. At most one full-screen ad is on screen,
 * tracked by showing_. Listener and load callbacks go through the main-thread queue, so they run
 * at a later drain and not inside the call that caused them.
 */
#include "platform/desktop/simulated_ad_service.h"

#include <algorithm>
#include <chrono>

#include "platform/detail/ad_object.h"

namespace platform {

// The flags live here, while loading and impressions go through the service. impressionDue is set
// only when a load finishes while the banner is hidden, and recordImpression clears it, so
// repeated show() calls do not count the same load again.
class SimulatedAdService::Banner : public detail::BannerObject {
public:
    Banner(SimulatedAdService& service, std::string unitId, AdSize size, AdPosition position)
        : BannerObject(std::move(unitId), size, position, service.queue()), service_(service) {}

    void load(const AdRequest&) override { service_.loadBanner(*this); }
    void show() override {
        hidden = false;
        if (loaded && impressionDue) service_.recordImpression(*this);
    }
    void hide() override { hidden = true; }
    void destroy() override { service_.forget(this); }

    bool loaded = false;
    bool hidden = false;
    bool impressionDue = false;  // loaded while hidden: the impression comes when first shown

private:
    SimulatedAdService& service_;
};

// The shown flag is set on a successful show and never cleared, so canShow() stays false even
// after the ad has closed. Whether it is on screen now is a separate question, answered by
// comparing with the service's current ad.
class SimulatedAdService::FullScreen : public detail::FullScreenAdObject {
public:
    FullScreen(SimulatedAdService& service, AdFormat format, std::string unitId)
        : FullScreenAdObject(format, std::move(unitId), service.queue()), service_(service) {}

    bool canShow() const override { return !shown; }
    bool showing() const override { return service_.showingAd().get() == this; }
    void show(RewardCallback reward) override { service_.showFullScreen(*this, std::move(reward)); }
    void destroy() override { service_.forget(this); }

    bool shown = false;  // an ad is shown once

private:
    SimulatedAdService& service_;
};

SimulatedAdService::SimulatedAdService(MainThreadQueue& queue, Reachability& reachability, SimulatedAdOptions options,
                                       LogSink log)
    : AdService(queue), reachability_(reachability), options_(std::move(options)), log_(orStderr(std::move(log))) {
    // Without a clock from the options, time is the seconds since this constructor ran. The steady
    // clock keeps due times from shifting when the system time is changed.
    if (!options_.clock) {
        auto start = std::chrono::steady_clock::now();
        options_.clock = [start] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
    }
}

SimulatedAdService::~SimulatedAdService() = default;

double SimulatedAdService::now() const { return options_.clock(); }

BannerView SimulatedAdService::createBannerView(std::string unitId, AdSize size, AdPosition position) {
    auto banner = std::make_shared<Banner>(*this, std::move(unitId), size, position);
    // This is the owning reference. loadBanner relies on it too, because shared_from_this() needs
    // an object held by a shared_ptr.
    ads_.push_back(banner);
    return BannerView(banner);
}

SimulatedAdService::PendingLoad SimulatedAdService::plan(AdFormat format, const std::string& unitId) const {
    PendingLoad load;
    load.format = format;
    load.unitId = unitId;
    double t = now();
    if (!reachability_.reachable()) {
        // Being offline overrides the fill mode, and the load is due at once, so it fails at the
        // next update() without the usual delay.
        load.due = t;
        load.error = AdError{AdErrorCode::Network, "no network"};
        return load;
    }
    // The fill mode is read once, here, so a later setFill() leaves loads under way as they are.
    // Started at second 10 with loadSeconds 2, both Fill and NoFill come due at second 12; only
    // the error differs.
    switch (options_.fill) {
        case AdFill::Fill: load.due = t + options_.loadSeconds; break;
        case AdFill::Slow: load.due = t + options_.slowLoadSeconds; break;
        case AdFill::NoFill:
            load.due = t + options_.loadSeconds;
            load.error = AdError{AdErrorCode::NoFill, "no fill"};
            break;
    }
    return load;
}

void SimulatedAdService::loadBanner(Banner& banner) {
    // A new load of the same banner replaces the one still under way.
    std::erase_if(loads_, [&](const PendingLoad& l) { return l.banner.lock().get() == &banner; });
    PendingLoad load = plan(AdFormat::Banner, banner.unitId());
    load.banner = std::static_pointer_cast<Banner>(banner.shared_from_this());
    log_(LogInfo, "Simulated ads: loading banner " + banner.unitId());
    loads_.push_back(std::move(load));
}

void SimulatedAdService::loadFullScreen(AdFormat format, std::string unitId, const AdRequest&,
                                        FullScreenLoadCallback done) {
    PendingLoad load = plan(format, unitId);
    load.done = std::move(done);
    log_(LogInfo, "Simulated ads: loading " + std::string(adFormatName(format)) + " " + unitId);
    loads_.push_back(std::move(load));
}

void SimulatedAdService::update() {
    double t = now();
    // Due loads are moved out of loads_ before any is finished, so finishing one cannot disturb
    // this iteration.
    std::vector<PendingLoad> due;
    for (auto it = loads_.begin(); it != loads_.end();) {
        if (it->due <= t) {
            due.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    // After a long frame several loads may be due together. They finish in order of due time, and
    // the stable sort keeps equal times in the order they were started.
    std::stable_sort(due.begin(), due.end(), [](const PendingLoad& a, const PendingLoad& b) { return a.due < b.due; });
    for (auto& load : due) finishLoad(load);

    auto ad = showingAd();
    if (!ad) {
        showing_.reset();
    } else if (showing_->rewardAt && t >= *showing_->rewardAt) {
        // Clearing rewardAt marks the reward as granted: later updates skip this branch, and
        // close() starts to accept. With a show at second 20 and rewardSeconds 5, the first
        // update() at or after second 25 gets here.
        showing_->rewardAt.reset();
        log_(LogInfo, "Simulated ads: rewarded granted " + options_.reward.type);
        if (showing_->reward) {
            ad->raise(
                [reward = std::move(showing_->reward), value = options_.reward](detail::AdObject&) { reward(value); });
        }
    }
}

bool SimulatedAdService::close() {
    auto ad = showingAd();
    // A pending rewardAt blocks closing. Only update() clears it, so the ad stays closed to this
    // call until an update has run past the reward time.
    if (!ad || showing_->rewardAt) return false;
    endShow(*ad);
    return true;
}

bool SimulatedAdService::takeBackKey() {
    auto ad = showingAd();
    if (!ad) return false;
    log_(LogInfo, "Simulated ads: back key on the " + std::string(adFormatName(ad->format())) + " ad");
    // The result is ignored on purpose of the return value below: the key counts as taken whenever
    // an ad is on screen, even one that cannot be closed yet.
    close();
    return true;
}

void SimulatedAdService::setFill(AdFill fill) {
    options_.fill = fill;
    log_(LogInfo, std::string("Simulated ads: fill ") + (fill == AdFill::NoFill ? "nofill"
                                                         : fill == AdFill::Slow ? "slow"
                                                                                : "fill"));
}

int SimulatedAdService::readyAds(AdFormat format) const {
    int n = 0;
    for (const auto& ad : ads_) {
        // The format test must come before the cast, since ads_ mixes banners and full-screen ads.
        // The negated flag adds 1 for an unshown ad and 0 for a shown one.
        if (ad->format() == format && format != AdFormat::Banner) n += !static_cast<const FullScreen&>(*ad).shown;
    }
    return n;
}

SimulatedAdService::BannerState SimulatedAdService::bannerState() const {
    // New banners are appended, so the first one met from the back is the newest; older banners do
    // not affect the answer.
    for (auto it = ads_.rbegin(); it != ads_.rend(); ++it) {
        if ((*it)->format() != AdFormat::Banner) continue;
        const auto& banner = static_cast<const Banner&>(**it);
        if (!banner.loaded) return BannerState::Loading;
        return banner.hidden ? BannerState::Hidden : BannerState::Visible;
    }
    return BannerState::None;
}

void SimulatedAdService::finishLoad(PendingLoad& load) {
    std::string name(adFormatName(load.format));
    if (load.error) log_(LogInfo, "Simulated ads: " + name + " failed to load: " + load.error->message);

    if (load.format == AdFormat::Banner) {
        auto banner = load.banner.lock();
        if (!banner) return;
        if (load.error) {
            banner->raise([error = *load.error](detail::AdObject& ad) { ad.events.loadFailed.notify(error); });
            return;
        }
        // The state and response info are set before the event is posted, so a listener for loaded
        // already sees them.
        banner->loaded = true;
        banner->responseInfo = nextResponse();
        banner->raise([](detail::AdObject& ad) { ad.events.loaded.notify(); });
        // A hidden banner only notes that an impression is owed; show() records it later.
        if (banner->hidden) banner->impressionDue = true;
        else recordImpression(*banner);
        log_(LogInfo, "Simulated ads: banner loaded");
        return;
    }

    std::weak_ptr<FullScreen> created;
    if (!load.error) {
        auto ad = std::make_shared<FullScreen>(*this, load.format, load.unitId);
        ad->responseInfo = nextResponse();
        ads_.push_back(ad);
        created = ad;
        log_(LogInfo, "Simulated ads: " + name + " loaded");
    }
    // The callback holds the ad weakly: if the service is gone before the
    // drain, a loaded ad is not handed out.
    queue().post([done = std::move(load.done), created, error = load.error] {
        // On failure the callback gets a null ad and the error, on success the ad and no error.
        if (error) done(nullptr, error);
        else if (auto ad = created.lock()) done(ad, std::nullopt);
    });
}

void SimulatedAdService::showFullScreen(FullScreen& ad, RewardCallback reward) {
    auto fail = [&](AdErrorCode code, std::string message) {
        log_(LogInfo, "Simulated ads: " + std::string(adFormatName(ad.format())) + " failed to show: " + message);
        ad.raise(
            [error = AdError{code, std::move(message)}](detail::AdObject& a) { a.events.failedToShow.notify(error); });
    };
    // This test comes first, so showing the ad that is already on screen reports AlreadyShown and
    // not AnotherAdShowing.
    if (ad.shown) return fail(AdErrorCode::AlreadyShown, "The ad has already been shown.");
    if (showingAd()) return fail(AdErrorCode::AnotherAdShowing, "Another full-screen ad is showing.");

    // Set only after both checks have passed: an ad refused because another was showing can still
    // be shown later.
    ad.shown = true;
    std::optional<double> rewardAt;
    // Only a rewarded ad gets a reward time. For the other formats rewardAt stays empty, which
    // makes them closable from the start.
    if (ad.format() == AdFormat::Rewarded) rewardAt = now() + options_.rewardSeconds;
    showing_ = Showing{std::static_pointer_cast<FullScreen>(ad.shared_from_this()), rewardAt, std::move(reward)};
    log_(LogInfo, "Simulated ads: showing " + std::string(adFormatName(ad.format())) + " " + ad.unitId());
    ad.raise([](detail::AdObject& a) { a.events.opened.notify(); });
    recordImpression(ad);
}

void SimulatedAdService::endShow(FullScreen& ad) {
    // The screen is freed before the closed event is posted, so a listener for it can show the
    // next ad straight away.
    showing_.reset();
    log_(LogInfo, "Simulated ads: " + std::string(adFormatName(ad.format())) + " closed");
    ad.raise([](detail::AdObject& a) { a.events.closed.notify(); });
}

void SimulatedAdService::recordImpression(detail::AdObject& ad) {
    if (ad.format() == AdFormat::Banner) static_cast<Banner&>(ad).impressionDue = false;
    ad.raise([](detail::AdObject& a) { a.events.impression.notify(); });
    ad.raise([value = options_.paidPerImpression](detail::AdObject& a) { a.events.paid.notify(value); });
}

void SimulatedAdService::forget(const detail::AdObject* ad) {
    // A destroyed ad leaves the screen without a closed event, and a reward not yet granted is
    // dropped with it.
    if (showingAd().get() == ad) showing_.reset();
    // Full-screen loads have an empty banner reference, which locks to null and so never matches
    // the ad being removed.
    std::erase_if(loads_, [&](const PendingLoad& l) { return l.banner.lock().get() == ad; });
    std::erase_if(ads_, [&](const auto& a) { return a.get() == ad; });
}

std::shared_ptr<SimulatedAdService::FullScreen> SimulatedAdService::showingAd() const {
    return showing_ ? showing_->ad.lock() : nullptr;
}

ResponseInfo SimulatedAdService::nextResponse() {
    // Banners and full-screen ads share the counter, which is raised before use: the first
    // successful load gets "simulated-1". Failed loads take no number.
    return {"simulated-" + std::to_string(++responses_), "Simulated ad network"};
}

namespace {

// The banner when it is on screen (loaded and not hidden), else null.
template <class BannerType>
const BannerType* visibleBanner(const detail::AdObject& ad) {
    // Banner is a private nested class that this free function cannot name, hence the template
    // parameter filled in by the member functions. The format check guards the cast.
    if (ad.format() != AdFormat::Banner) return nullptr;
    const auto& banner = static_cast<const BannerType&>(ad);
    return banner.loaded && !banner.hidden ? &banner : nullptr;
}

}  // namespace

AdDisplayState SimulatedAdService::displayState() const {
    AdDisplayState state;
    if (auto ad = showingAd()) {
        // The countdown is held at zero because the reward time may have passed before update()
        // grants the reward. With rewardAt 25, second 23 gives 2 and second 26 gives 0, still not
        // closable until that update.
        double countdown = showing_->rewardAt ? std::max(0.0, *showing_->rewardAt - now()) : 0.0;
        state.fullScreen = AdDisplayState::FullScreen{ad->format(), ad->unitId(), countdown, !showing_->rewardAt};
    }
    for (const auto& ad : ads_) {
        if (auto* banner = visibleBanner<Banner>(*ad))
            state.banners.push_back({banner->unitId(), banner->size, banner->position});
    }
    return state;
}

bool SimulatedAdService::click() {
    std::shared_ptr<detail::AdObject> target = showingAd();
    // The loop is skipped when a full-screen ad is the target. Otherwise the oldest visible banner
    // takes the click.
    for (auto it = ads_.begin(); !target && it != ads_.end(); ++it) {
        if (visibleBanner<Banner>(**it)) target = *it;
    }
    if (!target) return false;
    log_(LogInfo, "Simulated ads: " + std::string(adFormatName(target->format())) + " clicked");
    target->raise([](detail::AdObject& a) { a.events.clicked.notify(); });
    return true;
}

}  // namespace platform
