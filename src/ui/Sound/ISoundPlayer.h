#pragma once
// Plays a sound of the sound config (the settings controller does, muted when the player
// switched sound off).
#include "ui/Sound/SoundType.h"

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlaySoudByType(SoundType soundType) = 0;
};
