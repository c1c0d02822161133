/*
 * Fits a panel's anchors to the usable part of the screen and lets a background inside it reach
 * back over the strips left out. SafeArea checks on every Update: Refresh computes the area,
 * compares it with the last one applied, and on a change sets the anchors and raises
 * OnRefreshSafeArea. CompensatorSafeArea listens to that event and derives its own size from the
 * panel's anchors, so the anchors must be set before the event is raised.
 */
#include "ads/ScreenArea/SafeArea.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "ads/AdsController.h"
#include "core/DebugExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace ScreenArea {

void SafeArea::Awake() {
    m_Panel = GetGameObject()->GetComponent<ui::RectTransform>();
    if (!m_Panel) {
        engine::Debug::LogError("Cannot apply safe area - no RectTransform found on " + GetGameObject()->GetName());
        engine::Object::Destroy(GetGameObject());
        return;
    }
    Refresh();
}

float SafeArea::BannerFraction() {
    if (!m_FractionKnown) {
        m_RetreatFromTopWithBanner = ComputeBannerFraction();
        m_FractionKnown = true;
    }
    return m_RetreatFromTopWithBanner;
}

float SafeArea::ComputeBannerFraction() const {
    const float screenHeight = static_cast<float>(ui::Screen::Height());
    if (screenHeight <= 0) return 0;
    float bannerHeight = 0;
    if (m_BannerHeight) bannerHeight = m_BannerHeight(ui::Screen::Width());
    else if (AdsController* ads = AdsController::Instance()) bannerHeight = ads->AdaptiveBannerHeight(ui::Screen::Width());
    // Example: a screen 2000 high with a safe height of 1900 and a banner of 200 has 100 unsafe
    // pixels, so the fraction is (200 - 100) / 2000 * 0.8 = 0.04, a strip of about 80 pixels.
    const float unsafe = screenHeight - ui::Screen::SafeArea().height;
    const float fraction = (bannerHeight - unsafe) / screenHeight * 0.8f;
    // Unsafe strips taller than the banner leave room enough: a negative strip would push the
    // panel into the notch.
    if (!std::isfinite(fraction) || fraction < 0) return 0;
    return fraction;
}

void SafeArea::ShowBanner(bool isShowBanner) {
    m_IsShowBanner = isShowBanner;
    // Forces the next Refresh through even if the rectangle comes out the same, as it does when
    // the banner's fraction is 0, so listeners still hear of the change.
    m_IsChangeBannerState = true;
}

ui::Rect SafeArea::GetSafeArea() {
    const ui::Rect r = ui::Screen::SafeArea();
    const float screenHeight = static_cast<float>(ui::Screen::Height());
    // The cast drops the fraction: a height of 1920 gives 28.8, kept as 28. The bottom indent
    // raises y and shortens the height, while the top indent only shortens the height.
    m_IndentTop = static_cast<int>(screenHeight * m_RetreatFromTop);
    m_IndentBot = static_cast<int>((m_IsShowBanner ? BannerFraction() : 0.0f) * screenHeight);
    return {r.x, r.y + static_cast<float>(m_IndentBot), r.width, r.height - static_cast<float>(m_IndentTop) - static_cast<float>(m_IndentBot)};
}

void SafeArea::Refresh() {
    if (!m_Panel) return;
    const ui::Rect r = GetSafeArea();
    const int width = ui::Screen::Width();
    const int height = ui::Screen::Height();
    const bool landscape = width > height;
    const bool same = r.x == m_LastSafeArea.x && r.y == m_LastSafeArea.y && r.width == m_LastSafeArea.width && r.height == m_LastSafeArea.height;
    if (same && width == m_LastWidth && height == m_LastHeight && landscape == m_LastLandscape && !m_IsChangeBannerState) return;
    m_LastWidth = width;
    m_LastHeight = height;
    m_LastLandscape = landscape;
    m_IsChangeBannerState = false;
    ApplySafeArea(r);
    OnRefreshSafeArea.Invoke();
}

void SafeArea::ApplySafeArea(const ui::Rect& area) {
    // Stored before the axis switches below alter the copy, because Refresh compares this value
    // with GetSafeArea's result. Storing the altered rectangle could make every check see a change
    // while ConformX or ConformY is off.
    m_LastSafeArea = area;
    ui::Rect r = area;
    const float width = static_cast<float>(ui::Screen::Width());
    const float height = static_cast<float>(ui::Screen::Height());
    if (!ConformX) {
        r.x = 0;
        r.width = width;
    }
    if (!ConformY) {
        r.y = 0;
        r.height = height;
    }
    if (width >= 1 && height >= 1) {
        ui::Vector2 min{r.x, r.y};
        ui::Vector2 max{r.x + r.width, r.y + r.height};
        if (UseMin) min = {min.x / width, min.y / height};
        if (UseMax) max = {max.x / width, max.y / height};
        if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) {
            if (UseMin) m_Panel->SetAnchorMin(min);
            if (UseMax) m_Panel->SetAnchorMax(max);
        }
    }
    if (Logging)
        engine::Debug::Log(fmt::format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}", GetGameObject()->GetName(),
                                       r.x, r.y, r.width, r.height, width, height));
}

void CompensatorSafeArea::OnEnable() {
    // The panel may have fitted itself before this element was enabled, so the current state is
    // applied now rather than at the next event.
    Refit();
    m_Subscription = {};
    if (SafeArea* area = m_SafeArea.Get()) m_Subscription = area->OnRefreshSafeArea.Subscribe([this] { Refit(); });
}

void CompensatorSafeArea::Refit() {
    SafeArea* area = m_SafeArea.Get();
    auto* own = GetGameObject()->GetComponent<ui::RectTransform>();
    auto* panel = area ? area->GetGameObject()->GetComponent<ui::RectTransform>() : nullptr;
    if (!own || !panel) return;
    // The canvas height is read once and kept. Until the canvas is found nothing is resized, and
    // the next call tries again.
    if (!m_SizeRead) {
        auto* canvas = m_GeneralUI ? m_GeneralUI->GetComponent<ui::RectTransform>() : nullptr;
        if (!canvas) return;
        m_CanvasHeight = canvas->GetSizeDelta().y;
        m_SizeRead = true;
    }
    // The offsets of the element's edges from its anchors, with x unchanged.
    const ui::Vector2 pivot = own->GetPivot();
    const ui::Vector2 size = own->GetSizeDelta();
    const ui::Vector2 position = own->GetAnchoredPosition();
    const float offsetMinX = position.x - size.x * pivot.x;
    const float offsetMaxX = position.x + size.x * (1 - pivot.x);
    // With panel anchors from 0.04 to 0.98 and a canvas 2000 high, the edges lie at +40 and -80,
    // giving a height of 120 and, for a pivot of 0.5, a y position of -20.
    const float offsetMaxY = (1 - panel->GetAnchorMax().y) * m_CanvasHeight;
    const float offsetMinY = -panel->GetAnchorMin().y * m_CanvasHeight;
    const ui::Vector2 newSize{offsetMaxX - offsetMinX, offsetMaxY - offsetMinY};
    own->SetSizeDelta(newSize);
    own->SetAnchoredPosition({offsetMinX + newSize.x * pivot.x, offsetMinY + newSize.y * pivot.y});
}

}  // namespace ScreenArea
