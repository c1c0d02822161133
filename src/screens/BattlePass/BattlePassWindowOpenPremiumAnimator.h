/*
 * Pairs fixed timings and a closed status with an animator that knows the window and holds the
 * running sequence. Callers can work through the interface; the sequence stays with the animator,
 * so that a second start or StopAnimation can end it.
 */
#pragma once
// Plays once per pass after its premium was bought: every premium lot shows its lock, then the
// lock bursts and the collect button grows in.
#include <memory>

#include "battlepass/View/BattlePassViewSettings.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

class BattlePassWindow;

class OpenPremiumAnimationConfig {
public:
    float TimeWait() const { return m_TimeWait; }
    float TimeShowButton() const { return m_TimeShowButton; }
    tween::Ease ShowButtonEase() const { return m_ShowButtonEase; }
    const BattlePassViewLevelStatus& CloseStatus() const { return m_CloseStatus; }

private:
    float m_TimeWait = 0.5f;
    float m_TimeShowButton = 0.5f;
    tween::Ease m_ShowButtonEase = tween::Ease::Linear;
    BattlePassViewLevelStatus m_CloseStatus{false, false, true, 60};
};

class IBattlePassWindowOpenPremiumAnimator {
public:
    virtual ~IBattlePassWindowOpenPremiumAnimator() = default;
    virtual void AnimateOpenPremium() = 0;
    virtual void StopAnimation() = 0;
};

class BattlePassWindowOpenPremiumAnimator final : public IBattlePassWindowOpenPremiumAnimator {
public:
    explicit BattlePassWindowOpenPremiumAnimator(BattlePassWindow* window) : m_Window(window) {}
    void AnimateOpenPremium() override;
    void StopAnimation() override;
    // False before the first start and after StopAnimation, which drops the sequence as well as
    // killing it.
    bool IsPlaying() const { return m_Sequence && m_Sequence->IsActive(); }

private:
    // Not owned. With null, a start only stops the previous run.
    BattlePassWindow* m_Window;
    OpenPremiumAnimationConfig m_Config;
    std::shared_ptr<tween::Sequence> m_Sequence;
};
