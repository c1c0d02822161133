#pragma once
// Plays a sound of the sound table (the settings controller does, muted when the player
// switched sound off).
#include "core/SoundType.h"

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlaySoudByType(SoundType soundType) = 0;
};
