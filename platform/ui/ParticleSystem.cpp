/*
 * Drives the play state of an effect: Play, Stop, Pause and Clear go through ForEach to one effect
 * or a whole subtree, and Update advances the time until a one-shot effect stops itself.
 */
#include "platform/ui/ParticleSystem.h"

#include "platform/engine/Time.h"

namespace ui {

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (auto* p : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // Resuming keeps the time and is not counted as a new play. Pause needs a playing effect
        // and Stop clears both flags, so a paused effect is also marked playing.
        if (p.m_Paused) {
            p.m_Paused = false;
            return;
        }
        if (!p.m_Playing) {
            p.m_Time = 0;
            ++p.m_PlayCount;
        }
        p.m_Playing = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // The emitted count survives a stop; Clear resets it.
        p.m_Playing = p.m_Paused = false;
        p.m_Time = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.m_Playing) p.m_Paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.m_Emitted = 0; });
}

void ParticleSystem::Emit(int count) {
    if (count > 0) m_Emitted += count;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (!IsPlaying()) return;
    m_Time += static_cast<float>(engine::Time::DeltaTime());
    if (!loop && m_Time >= duration) Stop(false);
}

}  // namespace ui
