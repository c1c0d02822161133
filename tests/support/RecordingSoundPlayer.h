#pragma once
// A sound player for tests of single screens, where the game has none: silent, it keeps every
// effect asked for, in order.
#include <vector>

#include "platform/services/ISoundPlayer.h"

namespace testing_support {

class RecordingSoundPlayer final : public services::ISoundPlayer {
public:
    void PlaySoudByType(services::SoundType soundType) override { m_Played.push_back(soundType); }
    const std::vector<services::SoundType>& Played() const { return m_Played; }
    void Clear() { m_Played.clear(); }

private:
    std::vector<services::SoundType> m_Played;
};

}  // namespace testing_support
