// SimulatedAdService: the desktop's stand-in for the ad network. While the
// network is reachable a load succeeds after a short delay (or fails with
// "no fill", or takes long, as SimulatedAdOptions::fill says); without a
// network it fails with "no network". A shown full-screen ad stays "on
// screen" for showSeconds and then closes; a rewarded ad grants its reward
// just before it closes. A banner shows itself once loaded unless hidden.
// Delays are measured on the clock from the options, advanced by update().
// displayState() tells the renderer what to draw; click() is the user
// tapping the ad on screen.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/ad_service.h"
#include "platform/desktop/simulated_ad_options.h"
#include "platform/log_sink.h"
#include "platform/reachability.h"

namespace platform {

class SimulatedAdService : public AdService {
public:
    SimulatedAdService(MainThreadQueue& queue, Reachability& reachability, SimulatedAdOptions options, LogSink log);
    ~SimulatedAdService() override;

    float deviceScale() const override { return options_.deviceScale; }
    BannerView createBannerView(std::string unitId, AdSize size, AdPosition position) override;
    void update() override;
    AdDisplayState displayState() const override;

    // The user taps the ad on screen: the full-screen ad if one shows, else
    // the first visible banner. False when no ad is on screen.
    bool click();

protected:
    void loadFullScreen(AdFormat format, std::string unitId, const AdRequest& request,
                        FullScreenLoadCallback done) override;

private:
    class Banner;
    class FullScreen;
    struct PendingLoad {
        double due = 0;
        std::optional<AdError> error;
        AdFormat format = AdFormat::Banner;
        std::string unitId;
        FullScreenLoadCallback done;   // full-screen formats
        std::weak_ptr<Banner> banner;  // banners
    };
    struct Showing {
        std::weak_ptr<FullScreen> ad;
        double until = 0;
        RewardCallback reward;
    };

    double now() const;
    PendingLoad plan(AdFormat format, const std::string& unitId) const;
    void loadBanner(Banner& banner);
    void finishLoad(PendingLoad& load);
    void showFullScreen(FullScreen& ad, RewardCallback reward);
    void endShow(FullScreen& ad);
    void recordImpression(detail::AdObject& ad);
    void forget(const detail::AdObject* ad);
    std::shared_ptr<FullScreen> showingAd() const;
    ResponseInfo nextResponse();

    Reachability& reachability_;
    SimulatedAdOptions options_;
    LogSink log_;
    std::vector<std::shared_ptr<detail::AdObject>> ads_;  // every live ad; handles hold weak references
    std::vector<PendingLoad> loads_;
    std::optional<Showing> showing_;
    unsigned responses_ = 0;
};

}  // namespace platform
