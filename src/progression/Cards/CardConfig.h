#pragma once
// The worker-card catalogue, a data asset "Data/Cards/BigCardConfig.json":
//   {"levels": {"common": [[0, 1, 1.0, 1.0], [1, 5, 1.5, 1.0], ...], ...},
//    "configs": [{"card_id": 0, "group": "Mine", "id": 1, "sex": "Male", "card_name": "Card_Name_0",
//                 "preview": "card_preview_mine_1", "rarity": "Common", "bonus_type": "None",
//                 "levels_config": "common"}, ...]}
// A level row is [level, treshold, value, bonus_value]; row i describes level i, row 0 the
// locked card. Cards are listed in card id order and every production group has one at least.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "production/Characters/CharacterData.h"
#include "progression/Cards/RarityObject.h"

enum class CardBonus : std::int32_t { None = 0, TotalIncome = 1 };

struct CardLevelInfo {
    CardLevelInfo() = default;
    CardLevelInfo(int level, int treshold, float value, float bonus_value)
        : level(level), treshold(treshold), value(value), bonus_value(bonus_value) {}

    int level = 0;
    // Copies needed to leave this level (to unlock the card at level 0).
    int treshold = 1;
    // The line multiplier while the card is active at this level.
    float value = 1;
    // The income multiplier at this level of a card with a bonus type.
    float bonus_value = 1;
};

class CardLevelConfig {
public:
    std::vector<CardLevelInfo> levels_info;

    // Row `level`, clamped into the table, so a level no row describes reads the nearest one.
    const CardLevelInfo& operator[](int level) const;
    const std::vector<CardLevelInfo>& LevelsInfo() const { return levels_info; }
};

class CardConfig {
public:
    CharacterKey key;
    int card_id = 0;
    std::string card_name;
    Sex sex = Sex::Male;
    std::string preview;
    RarityObject rarity = RarityObject::Common;
    CardBonus bonus_type = CardBonus::None;
    std::shared_ptr<const CardLevelConfig> levels_config;

    bool HasBonus() const { return bonus_type != CardBonus::None; }
    const CardLevelInfo& GetInfo(int level) const { return (*levels_config)[level]; }
    // The level of the table's last row.
    int MaxLevel() const { return levels_config->levels_info.back().level; }
    int CharacterID() const { return key.id; }
    ProductionGroup Group() const { return key.group; }
    Sex GetSex() const { return sex; }
    const std::string& Card_name() const { return card_name; }
};

class BigCardConfig {
public:
    static constexpr const char* AssetKind = "card catalogue";
    static constexpr const char* DefaultPath = "Cards/BigCardConfig";

    std::vector<CardConfig> configs;

    // The card at position `card_id`; null outside the catalogue.
    const CardConfig* GetConfig(int card_id) const;

    static std::shared_ptr<BigCardConfig> FromJson(const nlohmann::json& json, const std::string& where);
};
