#pragma once
// One pass's look at run time, filled from its entry of "BattlePassSkinConfigs": the colours as
// they are, the sprites by the entry's asset label, the templates from the windows bundle and
// the texts localized once. The sprites belong to the asset controller; `Unload` releases
// everything the label brought in.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battlepass/Skins/BattlePassSkinConfig.h"
#include "platform/engine/Math.h"
#include "platform/tasks/Task.h"
#include "screens/BattlePass/IBattlePassSkin.h"

class BattlePassSkin final : public IBattlePassSkin {
public:
#define BP_SKIN_ACCESS(Type, Name)                        \
    const Type& Name() const { return m_##Name; }         \
    void Set##Name(Type value) { m_##Name = std::move(value); }
    BP_SKIN_ACCESS(std::string, Id)
    BP_SKIN_ACCESS(std::string, Label)
    BP_SKIN_ACCESS(std::string, OfferLogoPrefabArt)
    // Empty when the entry names no HUD icon.
    BP_SKIN_ACCESS(std::string, IconPrefab)
#define BP_SKIN_NAME_ACCESS(json, field, skin) BP_SKIN_ACCESS(std::string, skin)
    BATTLE_PASS_SKIN_LABEL_SPRITES(BP_SKIN_NAME_ACCESS)
    BATTLE_PASS_SKIN_ATLAS_SPRITES(BP_SKIN_NAME_ACCESS)
    BATTLE_PASS_SKIN_TEXTS(BP_SKIN_NAME_ACCESS)
#undef BP_SKIN_NAME_ACCESS
#undef BP_SKIN_ACCESS
#define BP_SKIN_COLOR_ACCESS(json, Name)               \
    engine::Color Name() const { return m_##Name; } \
    void Set##Name(engine::Color value) { m_##Name = value; }
    BATTLE_PASS_SKIN_COLORS(BP_SKIN_COLOR_ACCESS)
#undef BP_SKIN_COLOR_ACCESS
    bool IsUserPattern() const { return m_IsUserPattern; }
    void SetIsUserPattern(bool value) { m_IsUserPattern = value; }
    bool IsShowShineLevel() const { return m_IsShowShineLevel; }
    void SetIsShowShineLevel(bool value) { m_IsShowShineLevel = value; }

    // The sprite names fetched from the label, in the order they are asked for.
    static std::vector<std::string> SpriteNames(const IBattlePassSkinConfig& config);

    tasks::Task<> SetSetting(const IBattlePassSkinConfig& config, Common::Assets::AssetController* assetController,
                             std::shared_ptr<Utility::IDataLoader> dataLoader) override;
    // Releases every asset carrying the entry's label (the skin's sprites and atlas, and the
    // offer cards loaded under it); the skin keeps its values.
    static void Unload(const IBattlePassSkinConfig& config, Common::Assets::AssetController* assetController);
    // True once SetSetting has completed.
    bool IsLoaded() const { return m_Loaded; }

private:
    using SpriteMap = std::map<std::string, std::string>;
    void GenerateColors(const IBattlePassSkinConfig& config);
    tasks::Task<> GenerateSprites(const IBattlePassSkinConfig& config, Common::Assets::AssetController* assetController);
    void GeneratePrefabs(const IBattlePassSkinConfig& config, Utility::IDataLoader* dataLoader);
    void GenerateLocalizes(const IBattlePassSkinConfig& config);
    // The sprite of the label's map; a name the label lacks is an error.
    static std::string FromMap(const SpriteMap& map, const std::string& name, const std::string& label);
    // The sprite of the atlas; empty when the atlas does not hold it.
    static std::string FromAtlas(const std::set<std::string>& atlas, const std::string& name);

    std::string m_Id;
    std::string m_Label;
    std::string m_OfferLogoPrefabArt;
    std::string m_IconPrefab;
    bool m_IsUserPattern = false;
    bool m_IsShowShineLevel = false;
#define BP_SKIN_COLOR(json, name) engine::Color m_##name{0, 0, 0, 0};
    BATTLE_PASS_SKIN_COLORS(BP_SKIN_COLOR)
#undef BP_SKIN_COLOR
#define BP_SKIN_NAME(json, field, skin) std::string m_##skin;
    BATTLE_PASS_SKIN_LABEL_SPRITES(BP_SKIN_NAME)
    BATTLE_PASS_SKIN_ATLAS_SPRITES(BP_SKIN_NAME)
    BATTLE_PASS_SKIN_TEXTS(BP_SKIN_NAME)
#undef BP_SKIN_NAME
    bool m_Loaded = false;
};
