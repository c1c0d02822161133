#pragma once
// One pass's look in the table "BattlePassSkinConfigs": its colours, the names of its sprites
// and templates, and the keys of its texts. A member missing from the JSON keeps its default:
// empty names, false flags, transparent black colours.
#include <memory>
#include <string>
#include <vector>

#include "battlepass/Skins/BattlePassSkinFields.h"
#include "data/Common/ConfigsProviding/IConfig.h"
#include "platform/engine/Math.h"

class IBattlePassSkinConfig {
public:
    virtual ~IBattlePassSkinConfig() = default;
    virtual const std::string& Id() const = 0;
    virtual bool IsUserPattern() const = 0;
    virtual bool IsShowShineLevel() const = 0;
    virtual const std::string& Label() const = 0;
#define BP_SKIN_COLOR_GETTER(json, name) virtual engine::Color name() const = 0;
    BATTLE_PASS_SKIN_COLORS(BP_SKIN_COLOR_GETTER)
#undef BP_SKIN_COLOR_GETTER
#define BP_SKIN_NAME_GETTER(json, field, ...) virtual const std::string& field() const = 0;
    BATTLE_PASS_SKIN_LABEL_SPRITES(BP_SKIN_NAME_GETTER)
    BATTLE_PASS_SKIN_ATLAS_SPRITES(BP_SKIN_NAME_GETTER)
    BATTLE_PASS_SKIN_OTHER_NAMES(BP_SKIN_NAME_GETTER)
    BATTLE_PASS_SKIN_TEXTS(BP_SKIN_NAME_GETTER)
#undef BP_SKIN_NAME_GETTER
};

class BattlePassSkinConfig final : public IBattlePassSkinConfig {
public:
    std::string m_Id;
    bool m_IsUserPattern = false;
    bool m_IsShowShineLevel = false;
#define BP_SKIN_COLOR_FIELD(json, name) engine::Color m_##name{0, 0, 0, 0};
    BATTLE_PASS_SKIN_COLORS(BP_SKIN_COLOR_FIELD)
#undef BP_SKIN_COLOR_FIELD
    std::string m_Label;
#define BP_SKIN_NAME_FIELD(json, field, ...) std::string m_##field;
    BATTLE_PASS_SKIN_LABEL_SPRITES(BP_SKIN_NAME_FIELD)
    BATTLE_PASS_SKIN_ATLAS_SPRITES(BP_SKIN_NAME_FIELD)
    BATTLE_PASS_SKIN_OTHER_NAMES(BP_SKIN_NAME_FIELD)
    BATTLE_PASS_SKIN_TEXTS(BP_SKIN_NAME_FIELD)
#undef BP_SKIN_NAME_FIELD

    const std::string& Id() const override { return m_Id; }
    bool IsUserPattern() const override { return m_IsUserPattern; }
    bool IsShowShineLevel() const override { return m_IsShowShineLevel; }
    const std::string& Label() const override { return m_Label; }
#define BP_SKIN_COLOR_GET(json, name) \
    engine::Color name() const override { return m_##name; }
    BATTLE_PASS_SKIN_COLORS(BP_SKIN_COLOR_GET)
#undef BP_SKIN_COLOR_GET
#define BP_SKIN_NAME_GET(json, field, ...) \
    const std::string& field() const override { return m_##field; }
    BATTLE_PASS_SKIN_LABEL_SPRITES(BP_SKIN_NAME_GET)
    BATTLE_PASS_SKIN_ATLAS_SPRITES(BP_SKIN_NAME_GET)
    BATTLE_PASS_SKIN_OTHER_NAMES(BP_SKIN_NAME_GET)
    BATTLE_PASS_SKIN_TEXTS(BP_SKIN_NAME_GET)
#undef BP_SKIN_NAME_GET
};

class AllBattlePassSkinConfig final : public Common::ConfigsProviding::IConfig {
public:
    std::vector<BattlePassSkinConfig> m_Configs;
    const std::vector<BattlePassSkinConfig>& Configs() const { return m_Configs; }

    // Null with the reason in `error` for a text that is not such a table (not JSON, no object
    // at the root, a member of the wrong kind).
    static std::shared_ptr<AllBattlePassSkinConfig> FromJsonText(const std::string& text, std::string* error);
};
