#pragma once
// The design data of the regular managers: their kinds per production group with the
// ability values by rarity, their looks per location, names, hire prices, the rarity weight
// tables of hiring and the ability visuals. A data asset, "Data/Managers/ManagerBigConfig.json":
//   {"configs": [{"group": "Mine", "type": "MineSpeed", "effect_type": "RssPerSec", "influence": "Big",
//                 "id": 0, "effect_sprite": "...",
//                 "type_params": [{"rarity": "Common", "effect": 2, "active_time": 30, "cd_time": 120}, ...]}],
//    "view_sets": {"Default": [{"sex": "Male", "group": "Mine", "rarity": "Common",
//                               "preafb": "Characters/Managers/Male", "icon": "..."}, ...]},
//    "view_location_configs": [{"island": "Island1",
//                               "configs": [{"key": {"island": ..., "location": ...}, "configs": "Default"}]}],
//    "names": [{"id": 0, "sex": "Male", "en": "..."}],
//    "empty_info": {...as a type entry, with one "param"...},
//    "mine_hire_price": [...], "lift_hire_price": [...], "trade_hire_price": [...],
//    "managerColors": [{"rarity": "Common", "sprite": "...", "color": [r, g, b]}],
//    "managerParticle": [{"type": "MineSpeed", "material": "..."}],
//    "common_weights": [{"rarity": "Common", "weight": 80}, ...], "rary_weights": [...], "zedo_weights": [...]}
// A location's look list is either written out or names one of "view_sets". Names are
// looked up by position: each id must equal its index.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/IHasWeight.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "production/Characters/CharacterEnums.h"
#include "production/LocationKeys.h"
#include "production/Managers/ManagerEnums.h"
#include "production/Managers/ManagerInfo.h"

class Character;
class FigureTemplate;
class IManagerData;

// One kind of manager of a group.
struct ManagerTypeConfig {
    ProductionGroup group = ProductionGroup::Mine;
    ManagerType type = ManagerType::MoveSpeed;
    // The parameter the ability raises.
    ProdParamType effect_type = ProdParamType::MoveTime;
    EffectInfluence influence = EffectInfluence::Big;
    std::vector<ManagerTypeParams> type_params;
    std::string effect_sprite;
    int m_Id = 0;

    ProductionGroup Group() const { return group; }
    ManagerType Type() const { return type; }
    const std::string& EffectSprite() const { return effect_sprite; }
    // Throws std::out_of_range when the kind has no values for the rarity.
    ManagerInfo GetManagerInfo(ManagerRarity rarity) const;
};

struct ManagerName {
    int id = 0;
    Sex sex = Sex::Male;
    std::string en;
};

// The look of a manager of one group, rarity and sex at a location.
struct ManagerViewConfig {
    LocationKey key;
    Sex sex = Sex::Male;
    ProductionGroup group = ProductionGroup::Mine;
    ManagerRarity rarity = ManagerRarity::Common;
    std::shared_ptr<const FigureTemplate> preafb;
    std::string icon;

    const LocationKey& Key() const { return key; }
    ::Island Island() const { return key.island; }
    ::Location Location() const { return key.location; }
    const std::shared_ptr<const FigureTemplate>& Preafb() const { return preafb; }
    const std::string& Icon() const { return icon; }
    void SetIcon(std::string value) { icon = std::move(value); }
};

struct ManagerViewLocationConfig {
    LocationKey key;
    std::vector<ManagerViewConfig> configs;

    const LocationKey& Key() const { return key; }
    ::Island Island() const { return key.island; }
    ::Location Location() const { return key.location; }
};

struct ManagerViewLocationConfigIsland {
    ::Island Island = ::Island::Island1;
    std::vector<ManagerViewLocationConfig> managerViewLocationConfigs;
};

struct ManagerColor {
    ManagerRarity managerRarity = ManagerRarity::Common;
    std::string spriteEffect;
    engine::Color colorManager;
};

struct ManagerParticle {
    std::string material;
    ManagerType managerType = ManagerType::MoveSpeed;
};

class ManagerRarityWeight final : public Scripts::Weights::IHasWeight {
public:
    ManagerRarityWeight(float weight, ManagerRarity rarity) : m_Weight(weight), m_ManagerRarity(rarity) {}
    float Weight() const override { return m_Weight; }
    ::ManagerRarity ManagerRarity() const { return m_ManagerRarity; }

private:
    float m_Weight;
    ::ManagerRarity m_ManagerRarity;
};

struct ManagerRarityWeightConfig {
    std::vector<ManagerRarityWeight> m_ManagerRarityWeights;
};

class ManagerBigConfig {
public:
    static constexpr const char* AssetKind = "manager config";
    static constexpr const char* DefaultPath = "Managers/ManagerBigConfig";

    std::vector<ManagerTypeConfig> configs;
    std::vector<ManagerViewLocationConfigIsland> view_location_configs;
    std::vector<ManagerName> names;
    ManagerInfo empty_info;
    std::vector<double> mine_hire_price;
    std::vector<double> lift_hire_price;
    std::vector<double> trade_hire_price;
    std::vector<ManagerColor> managerColors;
    std::vector<ManagerParticle> managerParticle;
    ManagerRarityWeightConfig m_CommonConfig;
    ManagerRarityWeightConfig m_RaryConfig;
    ManagerRarityWeightConfig m_ZedoConfig;

    // The first kind of the group and type, or null.
    const ManagerTypeConfig* GetConfig(ProductionGroup group, ManagerType type) const;
    // Throws std::out_of_range for a kind or rarity the config lacks.
    ManagerInfo GetManagerInfo(ProductionGroup group, ManagerType type, ManagerRarity rarity) const;
    // A regular manager's info; empty_info for any other record (and for a kind the config lacks,
    // with an error in the log).
    ManagerInfo GetManagerInfo(const IManagerData& data) const;

    // A name of that sex, drawn uniformly from the shared random source; null when there is none.
    const ManagerName* GetRandomName(Sex sex) const;
    // The text of the name at position id; empty (logged) beyond the list.
    std::string GetName(int id) const;
    // The group's price at index n, its last price for every later n; -1 for another group
    // (and for an empty table).
    double GetPrice(ProductionGroup group, int n) const;

    // The weight table of hiring: Common picks the common table, Rarу the rare one, any other
    // value the epic one.
    const ManagerRarityWeightConfig& GetConfig(ManagerRarity table) const;
    // A rarity drawn by weight from that table; Common when the draw fails.
    ManagerRarity GenerateRarity(ManagerRarity table) const;

    // The look of the manager at the location, or null (logged).
    const ManagerViewConfig* GetViewConfig(const LocationKey& location, const IManagerData* data) const;
    // A new figure of that look under `parent`; null (logged) for a record that is not a
    // regular manager's or a look the config lacks.
    Character* CreateCharacter(const LocationKey& location, const IManagerData* data, engine::GameObject* parent = nullptr) const;

    // Of the first entry of the rarity or type: an empty sprite, a zero colour, an empty material when none.
    std::string GetSpriteByRarity(ManagerRarity rarity) const;
    engine::Color GetColorByRarity(ManagerRarity rarity) const;
    std::string GetMaterialByType(ManagerType type) const;

    // The game's own asset, read once.
    static std::shared_ptr<const ManagerBigConfig> Default();
    static std::shared_ptr<ManagerBigConfig> FromJson(const nlohmann::json& json, const std::string& where);
};
