#include "framework/widgets/adjust_rect_transform_for_safe_area.h"

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "framework/ads/mobile_ads_manager.h"

namespace Quillon {

void AdjustRectTransformForSafeArea::visitFields(engine::FieldVisitor& v) {
    v.field("adjustForSafeArea", adjustForSafeArea);
    v.field("adjustForBannerAd", adjustForBannerAd);
}

void AdjustRectTransformForSafeArea::start() {
    Adjust();
    if (!adjustForBannerAd) return;
    MobileAdsManager* ads = MobileAdsManager::Instance();
    if (ads && !ads->IsInitialized()) adsInitialized_ = ads->OnInitialized.subscribe([this] { Adjust(); });
}

void AdjustRectTransformForSafeArea::Adjust() {
    engine::Runtime& rt = engine::Runtime::current();
    const float screenHeight = rt.screenSize().y;
    // The safe area is in screen pixels with y down: its minimum y is the
    // inset from the top, its maximum y where the inset at the bottom begins.
    float y0 = 0;
    float y1 = screenHeight;
    if (adjustForSafeArea) {
        const engine::Rect safe = rt.safeArea();
        y0 = safe.y;
        y1 = safe.y + safe.height;
    } else if (!adjustForBannerAd) {
        return;
    }
    const float scale = engine::Canvas::scaleOf(object());
    engine::RectTransform& r = RectT();
    r.setOffsetMax({r.offsetMax().x, -y0 / scale});
    r.setOffsetMin({r.offsetMin().x, (screenHeight - y1) / scale});
}

}  // namespace Quillon
