/*
 * Declares the level animation behind an interface, with its timings in a small config that each
 * animator holds by value.
 */
#pragma once
// Moves the pass window's shadow from an old reached level down to a new one.
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

class BattlePassWindow;

// With these defaults the shadow starts to move after 0.25 s and arrives at 0.65 s.
class NewLevelAnimationConfig {
public:
    float TimeWait() const { return m_TimeWait; }
    float TimeAnimation() const { return m_TimeAnimation; }
    tween::Ease ScrollEase() const { return m_ScrollEase; }

private:
    float m_TimeWait = 0.25f;
    float m_TimeAnimation = 0.4f;
    tween::Ease m_ScrollEase = tween::Ease::InOutQuad;
};

class IBattlePassNewLevelAnimator {
public:
    virtual ~IBattlePassNewLevelAnimator() = default;
    virtual std::shared_ptr<tween::Sequence> Animate(int oldLevel, int newLevel) = 0;
};

class BattlePassNewLevelAnimator final : public IBattlePassNewLevelAnimator {
public:
    explicit BattlePassNewLevelAnimator(BattlePassWindow* window) : m_Window(window) {}
    std::shared_ptr<tween::Sequence> Animate(int oldLevel, int newLevel) override;

private:
    // Not owned. When it is null, Animate returns an empty sequence, so callers still get a valid
    // pointer.
    BattlePassWindow* m_Window;
    NewLevelAnimationConfig m_Config;
};
