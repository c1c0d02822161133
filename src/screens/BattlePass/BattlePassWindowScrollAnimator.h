#pragma once
// Scrolls the pass window's list to the last reached level when the window opens: from the top,
// after a short wait, easing out.
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

class BattlePassWindow;

class ScrollAnimationConfig {
public:
    float TimeStartWait() const { return m_TimeStartWait; }
    float TimeScrolling() const { return m_TimeScrolling; }
    tween::Ease ScrollingEase() const { return m_ScrollingEase; }

private:
    static constexpr float m_TimeStartWait = 0.1f;
    static constexpr float m_TimeScrolling = 0.35f;
    static constexpr tween::Ease m_ScrollingEase = tween::Ease::OutCirc;
};

class IBattlePassWindowScrollAnimator {
public:
    virtual ~IBattlePassWindowScrollAnimator() = default;
    virtual std::shared_ptr<tween::Sequence> AnimateScroll() = 0;
};

class BattlePassWindowScrollAnimator final : public IBattlePassWindowScrollAnimator {
public:
    explicit BattlePassWindowScrollAnimator(BattlePassWindow* window) : m_Window(window) {}
    std::shared_ptr<tween::Sequence> AnimateScroll() override;
    // The content's y that brings the last reached level into view, within the list's travel.
    float TargetY() const;

private:
    BattlePassWindow* m_Window;
    ScrollAnimationConfig m_Config;
};
