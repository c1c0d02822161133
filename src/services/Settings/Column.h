#pragma once
// One pooled sound player: plays a clip on its audio source and, unless the clip loops, goes
// back to its pool when the clip has ended.
#include "core/IPoolReturner.h"
#include "core/SoundType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/AudioSource.h"

namespace Audio {

class Column final : public engine::Component, public IPoolReturner {
public:
    ENGINE_CLONEABLE(Column)

    engine::Ref<ui::AudioSource> audioSource;
    SoundType soundType = SoundType::None;
    // Seconds of the clip played last.
    float durationMusic = 0;

    SoundType GetSoundType() const { return soundType; }

    void PlaySound(const ui::AudioClip& clip, SoundType type, bool mute, float volume, bool loop);
    // Keeps the volume the source has.
    void PlaySound(const ui::AudioClip& clip, SoundType type, bool mute, bool loop);
    void MuteSource(bool mute);
    void Stop();

protected:
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override { map.Remap(audioSource); }
    void OnDestroy() override;

private:
    tween::TweenPtr m_Return;
};

}  // namespace Audio
