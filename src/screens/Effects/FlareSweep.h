#pragma once
// What every light streak shares: every few seconds, after a random pause, it decides whether
// to sweep, and a sweep runs the streak once across its parent's shape and hides it again.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

class FlareSweep : public engine::Component {
public:
    // The longest pause between two sweep decisions, in seconds.
    static constexpr float kMaxPause = 12;
    // The shortest pause is the sweep's own time plus this.
    static constexpr float kPauseAfterSweep = 2;

    // ---- set in the scene ----
    float distansce;
    float timeDuration = 0.6f;

    // One schedule step: a sweep when the streak decides so; the next step is planned after.
    void Step();
    // Seconds until the next planned step.
    float NextPause() const { return m_NextPause; }
    int Sweeps() const { return m_Sweeps; }

protected:
    explicit FlareSweep(float distance) : distansce(distance) {}
    FlareSweep(const FlareSweep& other) : engine::Component(other), distansce(other.distansce), timeDuration(other.timeDuration) {}

    // Sweeps now, or not.
    virtual void Decide() = 0;
    // Runs `streak` from `from` to `to` in `timeDuration` and hides it at the end; a sweep
    // still running stops where it is.
    void Sweep(engine::GameObject* streak, engine::Vector3 from, engine::Vector3 to);
    void OnDestroy() override;

private:
    tween::TweenPtr m_Schedule;
    tween::TweenPtr m_Move;
    float m_NextPause = 0;
    int m_Sweeps = 0;
};
