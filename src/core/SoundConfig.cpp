/*
 * Turns the sound table's JSON into typed entries and looks clips up in them. Load reads the text
 * and parses it, then FromJson checks it row by row. FromJson reports failure with null, but Load
 * replaces that with an empty table, so its callers get a usable object every time.
 */
#include "core/SoundConfig.h"

#include <nlohmann/json.hpp>

#include "core/DebugExtension.h"
#include "platform/engine/Resources.h"

// Scans in table order, so of two entries with the same type the later one is never reached.
ui::AudioClip SoundConfig::GetClipByType(SoundType type) const {
    for (auto& entry : typedSounds)
        if (entry.soundType == type) return entry.audioClip;
    DebugExtension::LogError(*this, std::string("no clip for sound type ") + ToString(type));
    return {};
}

// One bad row rejects the whole table, not just that row. The message is dropped when `error` is
// null.
std::shared_ptr<SoundConfig> SoundConfig::FromJson(const nlohmann::json& json, const std::string& source, std::string* error) {
    auto fail = [&](const std::string& message) -> std::shared_ptr<SoundConfig> {
        if (error) *error = source + ": " + message;
        return nullptr;
    };
    if (!json.is_object() || !json.contains("typedSounds") || !json["typedSounds"].is_array()) return fail("\"typedSounds\" list missing");
    auto config = std::make_shared<SoundConfig>();
    const auto& rows = json["typedSounds"];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Counted from 1 for the reader of the message: the row at index 0 is "entry 1".
        std::string where = "entry " + std::to_string(i + 1);
        if (!row.is_object()) return fail(where + " is not an object");
        TypedSound sound;
        // A missing key becomes a JSON null, which is neither string nor integer and so ends in
        // the "missing" branch.
        const auto& type = row.contains("soundType") ? row["soundType"] : nlohmann::json();
        if (type.is_string()) {
            auto parsed = ParseSoundType(type.get<std::string>());
            if (!parsed) return fail(where + ": unknown sound type \"" + type.get<std::string>() + "\"");
            sound.soundType = *parsed;
        } else if (type.is_number_integer()) {
            int value = type.get<int>();
            // The range check must come before the cast. Its upper bound is a named enumerator, so
            // a type numbered above it is refused here until the bound is moved.
            if (value < 0 || value > static_cast<int>(SoundType::FortuneWheelCompleteSelect)) return fail(where + ": unknown sound type " + std::to_string(value));
            sound.soundType = static_cast<SoundType>(value);
        } else {
            return fail(where + ": \"soundType\" missing");
        }
        if (!row.contains("audioClip") || !row["audioClip"].is_string()) return fail(where + ": \"audioClip\" missing");
        sound.audioClip.name = row["audioClip"].get<std::string>();
        if (row.contains("length")) {
            if (!row["length"].is_number() || row["length"].get<float>() < 0) return fail(where + ": bad \"length\"");
            sound.audioClip.length = row["length"].get<float>();
        }
        config->typedSounds.push_back(std::move(sound));
    }
    return config;
}

std::shared_ptr<SoundConfig> SoundConfig::Load(const std::string& path) {
    auto empty = std::make_shared<SoundConfig>();
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        DebugExtension::LogError(*empty, path + " not found");
        return empty;
    }
    // With exceptions turned off, bad syntax yields a discarded value, which is tested before
    // FromJson sees it.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    std::string error;
    auto config = json.is_discarded() ? nullptr : FromJson(json, path, &error);
    if (!config) {
        DebugExtension::LogError(*empty, json.is_discarded() ? path + ": not valid JSON" : error);
        return empty;
    }
    return config;
}
