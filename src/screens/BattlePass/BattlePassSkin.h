#pragma once
// One pass's look at run time, filled from its entry of "BattlePassSkinConfigs": the colours as
// they are, the sprites and templates by name, the texts localized once.
#include <string>

#include "battlepass/Skins/BattlePassSkinConfig.h"
#include "platform/engine/Math.h"
#include "platform/tasks/Task.h"

class BattlePassSkin {
public:
    std::string Id;
    bool IsUserPattern = false;
    bool IsShowShineLevel = false;
    std::string Label;
#define BP_SKIN_COLOR(json, name) engine::Color name{0, 0, 0, 0};
    BATTLE_PASS_SKIN_COLORS(BP_SKIN_COLOR)
#undef BP_SKIN_COLOR
#define BP_SKIN_SPRITE(json, field, skin) std::string skin;
    BATTLE_PASS_SKIN_LABEL_SPRITES(BP_SKIN_SPRITE)
    BATTLE_PASS_SKIN_ATLAS_SPRITES(BP_SKIN_SPRITE)
#undef BP_SKIN_SPRITE
    // The names of the window templates: the offer's logo and the HUD icon (empty for none).
    std::string OfferLogoPrefabArt;
    std::string IconPrefab;
#define BP_SKIN_TEXT(json, field, skin) std::string skin;
    BATTLE_PASS_SKIN_TEXTS(BP_SKIN_TEXT)
#undef BP_SKIN_TEXT

    // Fills the skin from its entry; the sprites are the game's images by name, so the task
    // completes within the call. A skin whose entry names no template keeps IconPrefab empty.
    tasks::Task<> SetSetting(const IBattlePassSkinConfig& config);
    // Empties the skin; its pass is back to waiting.
    void Unload();
    bool IsLoaded() const { return m_Loaded; }

private:
    void GenerateColors(const IBattlePassSkinConfig& config);
    void GenerateSprites(const IBattlePassSkinConfig& config);
    void GeneratePrefabs(const IBattlePassSkinConfig& config);
    void GenerateLocalizes(const IBattlePassSkinConfig& config);

    bool m_Loaded = false;
};
