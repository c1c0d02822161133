#pragma once
// A panel of the interface that fits itself to the part of the screen the device reports as
// safe (clear of notches and rounded corners), keeps a small margin at the top and, while the
// banner ad is shown, leaves the banner's strip free at the bottom of the screen. The top
// banner tells its panels when it shows or hides the banner.
//
// The strip is the banner's height less the unsafe strips the safe area leaves out already;
// where those are taller than the banner, no strip is added (the panel never grows into them).
#include <functional>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Geometry.h"

namespace ui {
class RectTransform;
}

namespace ScreenArea {

class SafeArea final : public engine::Component {
public:
    static constexpr float m_RetreatFromTop = 0.015f;

    // Raised after every re-fit.
    engine::Event<> OnRefreshSafeArea;

    // ---- set in the scene ----
    bool ConformX = true;
    bool ConformY = true;
    bool UseMin = true;
    bool UseMax = true;
    bool Logging = false;
    // The banner's height in pixels for a screen this many pixels wide; the ad service's
    // when not set.
    std::function<float(int)> m_BannerHeight;

    // The banner's state; the panel re-fits at its next check.
    void ShowBanner(bool isShowBanner);
    bool IsShowBanner() const { return m_IsShowBanner; }
    // The area the panel covers (pixels, origin at the bottom left).
    ui::Rect GetSafeArea();
    ui::Rect GetArea() { return GetSafeArea(); }
    // Re-fits when the area, the screen or the banner's state changed.
    void Refresh();
    int IndentTop() const { return m_IndentTop; }
    int IndentBot() const { return m_IndentBot; }
    // The share of the screen's height the banner's strip takes; never below 0.
    float BannerFraction();
    ui::Rect LastSafeArea() const { return m_LastSafeArea; }

protected:
    void Awake() override;
    void Update() override { Refresh(); }

private:
    float ComputeBannerFraction() const;
    void ApplySafeArea(const ui::Rect& r);

    ui::RectTransform* m_Panel = nullptr;
    int m_IndentTop = 0;
    int m_IndentBot = 0;
    bool m_IsShowBanner = false;
    bool m_IsChangeBannerState = false;
    // Computed once, at the first use after creation.
    float m_RetreatFromTopWithBanner = 0;
    bool m_FractionKnown = false;
    ui::Rect m_LastSafeArea{};
    int m_LastWidth = 0;
    int m_LastHeight = 0;
    bool m_LastLandscape = false;
};

// Stretches an element inside a safe-area panel back over the strips the panel leaves out,
// so that a background still fills the whole screen.
class CompensatorSafeArea final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<SafeArea> m_SafeArea;
    // The main canvas's rectangle, whose height is the screen's in canvas units.
    engine::Ref<engine::GameObject> m_GeneralUI;

    void Refit();

protected:
    void OnEnable() override;
    void OnDisable() override { m_Subscription = {}; }

private:
    float m_CanvasHeight = 0;
    bool m_SizeRead = false;
    engine::Subscription m_Subscription;
};

}  // namespace ScreenArea
