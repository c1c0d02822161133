#pragma once
// Owns every running tween and steps them once a frame, in the engine's Update phase.
// Cleared when the engine resets.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace tween {

class Tween;

class TweenManager {
public:
    static TweenManager& Get();

    // Steps every playing tween by this frame's time (scaled or unscaled, per tween).
    void Update();
    void Update(double deltaTime, double unscaledDeltaTime);

    // Kills every tween without callbacks.
    void Clear();

    // Multiplies the time of every tween.
    void SetTimeScale(float scale) { m_TimeScale = scale < 0 ? 0 : scale; }
    float TimeScale() const { return m_TimeScale; }

    // Top-level tweens that are alive (playing or paused).
    std::size_t ActiveCount() const;
    void ForEachActive(const std::function<void(Tween&)>& fn);

    // Called by the factories.
    void Add(std::shared_ptr<Tween> tween);

private:
    TweenManager();
    void Step(Tween& tween, double frameShare);
    double FrameAdvance(const Tween& tween) const;
    void Sweep();
    static bool Eligible(const Tween& tween);

    std::vector<std::shared_ptr<Tween>> m_Tweens;
    double m_DeltaTime = 0;
    double m_UnscaledDeltaTime = 0;
    float m_TimeScale = 1;
    bool m_Updating = false;
    // Share of the frame handed to tweens created while a tween ends.
    double m_Carry = 0;
    bool m_NeedsSweep = false;
    std::vector<std::shared_ptr<Tween>> m_Dropped;

    friend class Tween;
    friend class Sequence;
};

}  // namespace tween
