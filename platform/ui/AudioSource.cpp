/*
 * Playback is pure bookkeeping: Play starts a clock at zero, Update advances it by frame time and
 * pitch, and the clip's end wraps or stops it.
 */
#include "platform/ui/AudioSource.h"

#include "platform/engine/Time.h"

namespace ui {

void AudioSource::Play() {
    if (!clip.IsValid()) return;
    m_Playing = true;
    m_Paused = false;
    m_Time = 0;
    ++m_PlayCount;
}

void AudioSource::Stop() {
    m_Playing = m_Paused = false;
    m_Time = 0;
}

void AudioSource::Pause() {
    if (m_Playing) m_Paused = true;
}

void AudioSource::UnPause() { m_Paused = false; }

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot.IsValid()) return;
    m_OneShots.push_back({oneShot.name, volume * volumeScale});
    while (m_OneShots.size() > 32) m_OneShots.pop_front();
}

void AudioSource::OnEnable() {
    if (playOnAwake && !m_Playing) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (!IsPlaying()) return;
    m_Time += static_cast<float>(engine::Time::DeltaTime()) * pitch;
    if (clip.length > 0 && m_Time >= clip.length) {
        // Whole lengths are dropped at once, so one long frame still lands inside the clip: 7.5 s
        // in a 3 s clip becomes 1.5.
        if (loop) m_Time -= clip.length * static_cast<float>(static_cast<int>(m_Time / clip.length));
        else Stop();
    }
}

}  // namespace ui
