#pragma once
// The sounds the game plays, by the names its sound table uses.
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/SoundType.h"

using SoundType = services::SoundType;

const char* ToString(SoundType type);
std::optional<SoundType> ParseSoundType(std::string_view name);
