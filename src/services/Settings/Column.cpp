/*
 * Plays one clip at a time on an audio source and gives the column back through ReturnInPool. A
 * clip that does not loop starts a delayed call for its length; a new clip or Stop cancels that
 * call first, so an old timer cannot return a column that is in use again.
 */
#include "services/Settings/Column.h"

#include "platform/engine/GameObject.h"

namespace Audio {

void Column::Awake() {
    // A source that is already set wins, then one on the same object; only when both are lacking
    // is a new one added.
    if (!audioSource) audioSource = GetComponent<ui::AudioSource>();
    if (!audioSource) audioSource = GetGameObject()->AddComponent<ui::AudioSource>();
    audioSource->playOnAwake = false;
}

void Column::PlaySound(const ui::AudioClip& clip, SoundType type, bool mute, float volume, bool loop) {
    if (audioSource) audioSource->volume = volume;
    PlaySound(clip, type, mute, loop);
}

void Column::PlaySound(const ui::AudioClip& clip, SoundType type, bool mute, bool loop) {
    soundType = type;
    if (m_Return) m_Return->Kill();
    m_Return.reset();
    if (!audioSource) return;
    audioSource->clip = clip;
    audioSource->mute = mute;
    audioSource->loop = loop;
    audioSource->Play();
    durationMusic = clip.length;
    // A looping clip gets no timer, so its column stays out of the pool until Stop is called.
    if (loop) return;
    // A clip of unknown length would hold its column for good; it is given back at once.
    engine::Ref<Column> self(this);
    m_Return = tween::Tween::DelayedCall(durationMusic, [self] {
        if (self && self->ReturnInPool) self->ReturnInPool();
    });
    m_Return->SetTarget(this);
}

void Column::MuteSource(bool mute) {
    if (audioSource) audioSource->mute = mute;
}

void Column::Stop() {
    if (m_Return) m_Return->Kill();
    m_Return.reset();
    if (audioSource) audioSource->Stop();
    if (ReturnInPool) ReturnInPool();
}

void Column::OnDestroy() {
    // Only the timer is cancelled; a column being destroyed is not handed back to the pool.
    if (m_Return) m_Return->Kill();
}

}  // namespace Audio
