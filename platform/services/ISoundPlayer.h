#pragma once
// The game's sound: everything that makes a noise asks for its effect here, and the player
// decides whether it is heard (the player's switches) and how loud.
#include "platform/services/SoundType.h"

namespace services {

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlaySoudByType(SoundType soundType) = 0;
};

}  // namespace services
