/*
 * Turns the JSON asset of card backgrounds into two lookup lists and one sprite name. Load reads
 * the text and hands it to Parse, which checks entry by entry and keeps the valid ones, so one
 * broken entry costs just itself. Load and Parse return a config object even on failure, at worst
 * an empty one. The two getters then scan the lists and give null for what was left out, which
 * callers have to expect.
 */
#include "screens/DailyBonus/DailyBonusCardColorConfig.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

using DailyBonusBalance::DayOfReward;

// The list keeps the file's order, so of two entries with the same state the earlier one wins. The
// pointer leads into colors and lasts only while that vector is left unchanged.
const CardColors* DailyBonusCardColorConfig::GetColorInfo(RewardState state) const {
    for (const CardColors& entry : colors)
        if (entry.state == state) return &entry;
    return nullptr;
}

const CardSpritesSpecial* DailyBonusCardColorConfig::GetCardSpritesSpecial(DayOfReward day) const {
    for (const CardSpritesSpecial& entry : m_CardSpritesSpecial)
        if (entry.Day == day) return &entry;
    return nullptr;
}

std::shared_ptr<DailyBonusCardColorConfig> DailyBonusCardColorConfig::Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("DailyBonusCardColorConfig >>> " + path + ": missing; the cards keep their backgrounds");
        return std::make_shared<DailyBonusCardColorConfig>();
    }
    return Parse(path, *text);
}

namespace {
// A missing key gives opaque white, while a present but malformed value gives nullopt and makes
// Parse drop the entry. Channels are fractions: [1, 0.5, 0, 1] passes, [255, 128, 0, 255] is
// refused at its first number.
std::optional<ui::Color> ReadEntryColor(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) return ui::Color{1, 1, 1, 1};
    if (!it->is_array() || it->size() != 4) return std::nullopt;
    float c[4];
    for (std::size_t k = 0; k < 4; ++k) {
        if (!(*it)[k].is_number()) return std::nullopt;
        c[k] = (*it)[k].get<float>();
        if (c[k] < 0 || c[k] > 1) return std::nullopt;
    }
    return ui::Color{c[0], c[1], c[2], c[3]};
}

std::optional<std::string> ReadSprite(const nlohmann::json& entry) {
    auto it = entry.find("BackSprite");
    if (it == entry.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
}  // namespace

std::shared_ptr<DailyBonusCardColorConfig> DailyBonusCardColorConfig::Parse(const std::string& path, const std::string& text) {
    auto config = std::make_shared<DailyBonusCardColorConfig>();
    auto error = [&](const std::string& message) { engine::Debug::LogError("DailyBonusCardColorConfig >>> " + path + ": " + message); };
    // The false argument turns exceptions off, so bad text comes back as a discarded value for the
    // check below.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error("not a JSON object; the cards keep their backgrounds");
        return config;
    }
    if (auto list = json.find("colors"); list != json.end() && list->is_array())
        for (std::size_t i = 0; i < list->size(); ++i) {
            const auto& entry = (*list)[i];
            const std::string where = "colors[" + std::to_string(i) + "]";
            // contains comes before the index because entry is const, and indexing a const object
            // by a missing key is not allowed. The range check keeps the later cast to RewardState
            // within 0..2.
            if (!entry.is_object() || !entry.contains("state") || !entry["state"].is_number_integer() || entry["state"].get<int>() < 0 ||
                entry["state"].get<int>() > 2) {
                error(where + ".state is not 0, 1 or 2: left out");
                continue;
            }
            auto header = ReadEntryColor(entry, "header");
            auto back = ReadEntryColor(entry, "back");
            auto sprite = ReadSprite(entry);
            if (!header || !back || !sprite) {
                error(where + " has a broken colour or no BackSprite: left out");
                continue;
            }
            config->colors.push_back({static_cast<RewardState>(entry["state"].get<int>()), *header, *back, *sprite});
        }
    else
        error("\"colors\" is not an array");
    // Unlike colors, a missing list here is passed over without a log line.
    if (auto list = json.find("m_CardSpritesSpecial"); list != json.end() && list->is_array())
        for (std::size_t i = 0; i < list->size(); ++i) {
            const auto& entry = (*list)[i];
            const std::string where = "m_CardSpritesSpecial[" + std::to_string(i) + "]";
            auto sprite = entry.is_object() ? ReadSprite(entry) : std::nullopt;
            if (!sprite || !entry.contains("Day") || !entry["Day"].is_number_integer() || entry["Day"].get<int>() < 0 || entry["Day"].get<int>() > 29) {
                error(where + " needs a Day of 0..29 and a BackSprite: left out");
                continue;
            }
            config->m_CardSpritesSpecial.push_back({static_cast<DayOfReward>(entry["Day"].get<int>()), *sprite});
        }
    if (auto active = json.find("m_ActiveSpriteSpecial"); active != json.end() && active->is_string()) config->m_ActiveSpriteSpecial = active->get<std::string>();
    return config;
}
