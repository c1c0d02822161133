#pragma once
// The sound table: the clip for every sound type the game plays. A data asset,
// "Data/Audio/SoundConfig.json":
//   {"typedSounds": [{"soundType": "button_click", "audioClip": "button_click", "length": 0.2}]}
// (a sound type by name or number; the length in seconds is optional).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/TypedSound.h"

class SoundConfig {
public:
    std::vector<TypedSound> typedSounds;

    // The clip of the first entry for `type`; an empty clip (and an error in the log) when the
    // table has none, so a missing sound is heard as silence.
    ui::AudioClip GetClipByType(SoundType type) const;

    // Null with `error` set for a document that is not a sound table.
    static std::shared_ptr<SoundConfig> FromJson(const nlohmann::json& json, const std::string& source, std::string* error);
    // Reads the asset; an empty table (and an error in the log) when it is missing or broken.
    static std::shared_ptr<SoundConfig> Load(const std::string& path = "Data/Audio/SoundConfig");
};
