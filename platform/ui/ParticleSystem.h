#pragma once
// A particle effect's play state (nothing is simulated): playing, paused or stopped, its
// time, and how many particles it was asked to emit. A one-shot effect stops after its
// duration.
#include "platform/engine/Component.h"

namespace ui {

class ParticleSystem : public engine::Component {
public:
    ENGINE_CLONEABLE(ParticleSystem)

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;

    // `withChildren` also plays the effects below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool IsPlaying() const { return m_Playing && !m_Paused; }
    bool IsPaused() const { return m_Paused; }
    bool IsStopped() const { return !m_Playing; }
    float GetTime() const { return m_Time; }
    int GetEmittedCount() const { return m_Emitted; }
    int GetPlayCount() const { return m_PlayCount; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    template <typename F>
    void ForEach(bool withChildren, F&& f);
    bool m_Playing = false;
    bool m_Paused = false;
    float m_Time = 0;
    int m_Emitted = 0;
    int m_PlayCount = 0;
};

}  // namespace ui
