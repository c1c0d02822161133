#include "screens/BattlePass/BattlePassSkin.h"

#include "data/Localization/Localization.h"

tasks::Task<> BattlePassSkin::SetSetting(const IBattlePassSkinConfig& config) {
    Id = config.Id();
    IsUserPattern = config.IsUserPattern();
    IsShowShineLevel = config.IsShowShineLevel();
    Label = config.Label();
    GenerateColors(config);
    GenerateSprites(config);
    GeneratePrefabs(config);
    GenerateLocalizes(config);
    m_Loaded = true;
    return tasks::CompletedTask();
}

void BattlePassSkin::Unload() { *this = BattlePassSkin(); }

void BattlePassSkin::GenerateColors(const IBattlePassSkinConfig& config) {
#define BP_SKIN_COPY_COLOR(json, name) name = config.name();
    BATTLE_PASS_SKIN_COLORS(BP_SKIN_COPY_COLOR)
#undef BP_SKIN_COPY_COLOR
}

void BattlePassSkin::GenerateSprites(const IBattlePassSkinConfig& config) {
#define BP_SKIN_COPY_SPRITE(json, field, skin) skin = config.field();
    BATTLE_PASS_SKIN_LABEL_SPRITES(BP_SKIN_COPY_SPRITE)
    BATTLE_PASS_SKIN_ATLAS_SPRITES(BP_SKIN_COPY_SPRITE)
#undef BP_SKIN_COPY_SPRITE
}

void BattlePassSkin::GeneratePrefabs(const IBattlePassSkinConfig& config) {
    OfferLogoPrefabArt = config.OfferLogoPrefabArtName();
    IconPrefab = config.IconPrefabName().empty() ? std::string() : config.IconPrefabName();
}

void BattlePassSkin::GenerateLocalizes(const IBattlePassSkinConfig& config) {
#define BP_SKIN_LOCALIZE(json, field, skin) skin = Utility::Localization::Localize(config.field());
    BATTLE_PASS_SKIN_TEXTS(BP_SKIN_LOCALIZE)
#undef BP_SKIN_LOCALIZE
}
