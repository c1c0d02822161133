#pragma once
// A sound player's state (nothing is heard): its clip, volume and whether it plays. A clip
// with a known length stops playing at its end unless it loops. One-shot sounds are kept in
// a short list of what was played.
#include <deque>
#include <string>

#include "platform/engine/Component.h"

namespace ui {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds; 0 when unknown (then it plays until stopped)
    bool IsValid() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

class AudioSource : public engine::Component {
public:
    ENGINE_CLONEABLE(AudioSource)

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

    bool IsPlaying() const { return m_Playing && !m_Paused; }
    float GetTime() const { return m_Time; }
    struct Played {
        std::string clip;
        float volume;
    };
    // The latest one-shot sounds, oldest first.
    const std::deque<Played>& OneShots() const { return m_OneShots; }
    int GetPlayCount() const { return m_PlayCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool m_Playing = false;
    bool m_Paused = false;
    float m_Time = 0;
    int m_PlayCount = 0;
    std::deque<Played> m_OneShots;
};

}  // namespace ui
