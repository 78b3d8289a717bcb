// SimulatedAdService: the desktop's stand-in for the ad network. While the
// network is reachable a load succeeds after a short delay (or fails with
// "no fill", or takes long, as SimulatedAdOptions::fill says); without a
// network it fails with "no network". A shown full-screen ad stays on screen
// until the user closes it (close()); a rewarded ad first counts down
// rewardSeconds, grants its reward, and only then offers its close button.
// A banner shows itself once loaded unless hidden. Delays are measured on the
// clock from the options, advanced by update(). displayState() tells the
// renderer what to draw; click() is the user tapping the ad on screen.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/devices/ad_service.h"
#include "platform/devices/reachability.h"
#include "platform/devices/simulated_ad_options.h"
#include "platform/support/log_sink.h"

namespace platform {

class SimulatedAdService : public AdService {
public:
    SimulatedAdService(MainThreadQueue& queue, Reachability& reachability, SimulatedAdOptions options, LogSink log);
    ~SimulatedAdService() override;

    float deviceScale() const override { return options_.deviceScale; }
    BannerView createBannerView(std::string unitId, AdSize size, AdPosition position) override;
    void update() override;
    AdDisplayState displayState() const override;
    // Closes a closable full-screen ad; a rewarded one plays on until its reward is granted.
    bool takeBackKey() override;

    // The user taps the ad on screen: the full-screen ad if one shows, else
    // the first visible banner. False when no ad is on screen.
    bool click();
    // The user taps the close button of the full-screen ad; false when none
    // shows or its close button is not offered yet.
    bool close();

    // Fill mode of the loads that start from now on (script line "ads fill|nofill").
    void setFill(AdFill fill);
    AdFill fill() const { return options_.fill; }
    // Ads loaded and not yet shown, of a full-screen format.
    int readyAds(AdFormat format) const;
    enum class BannerState { None, Loading, Hidden, Visible };
    // The state of the most recently created banner.
    BannerState bannerState() const;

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
        std::optional<double> rewardAt;  // rewarded ads until their reward is granted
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
