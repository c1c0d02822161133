#pragma once
// Stands in for the game's sound player where there is none (tests of single screens): it
// is silent and keeps every effect asked for, in order.
#include <vector>

#include "platform/services/ISoundPlayer.h"

namespace services {

class SoundPlayerStandin final : public ISoundPlayer {
public:
    void PlaySoudByType(SoundType soundType) override { m_Played.push_back(soundType); }
    const std::vector<SoundType>& Played() const { return m_Played; }
    void Clear() { m_Played.clear(); }

private:
    std::vector<SoundType> m_Played;
};

}  // namespace services
