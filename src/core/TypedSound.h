#pragma once
#include "core/SoundType.h"
#include "platform/ui/AudioSource.h"

// One row of the sound table: which clip plays for a sound type.
struct TypedSound {
    SoundType soundType = SoundType::None;
    ui::AudioClip audioClip;

    SoundType GetSoundType() const { return soundType; }
    const ui::AudioClip& GetAudioClip() const { return audioClip; }
};
