/*
 * Fills one skin from its config entry in a fixed order: colours, sprites, templates, texts.
 * SetSetting drives the run as a coroutine and works on its own copy of the entry, because the
 * sprite step suspends twice while assets load. Sprites come from two sources, a name map loaded
 * by label and a text atlas of the same label, and a name absent from the first is an error while
 * one absent from the second just gives an empty string. The loaded flag is raised only after the
 * last step, so a step that throws leaves it down.
 */
#include "screens/BattlePass/BattlePassSkin.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

#include "content/assets/AssetController.h"
#include "data/Localization/Localization.h"
#include "data/Utility/IDataLoader.h"
#include "platform/engine/Log.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "ui/Windows/WindowPrefab.h"

using Common::Assets::AssetController;
using Common::Assets::AssetHandle;
using Common::Assets::SpriteAsset;
using Common::Assets::TextAsset;

namespace {

// An atlas is a text asset of the label listing the sprites it packs: {"sprites": [names]}.
std::set<std::string> AtlasSprites(const TextAsset& atlas) {
    std::set<std::string> names;
    // Parsing runs with exceptions off, so malformed text gives a discarded value that fails
    // is_object and ends in the same error as JSON of the wrong shape.
    const auto json = nlohmann::json::parse(atlas.Text(), nullptr, false);
    if (!json.is_object() || !json.contains("sprites") || !json["sprites"].is_array())
        throw std::runtime_error("BattlePassSkin >> the atlas " + atlas.Name() + " is not a list of sprites");
    // Entries that are not strings are skipped and repeats collapse: ["a", 3, "a"] gives the set
    // {"a"}.
    for (const auto& name : json["sprites"])
        if (name.is_string()) names.insert(name.get<std::string>());
    return names;
}

// The entry as it is now: the load goes on over frames, while the table may be read anew.
BattlePassSkinConfig Snapshot(const IBattlePassSkinConfig& c) {
    BattlePassSkinConfig copy;
    copy.m_Id = c.Id();
    copy.m_IsUserPattern = c.IsUserPattern();
    copy.m_IsShowShineLevel = c.IsShowShineLevel();
    copy.m_Label = c.Label();
// The field lists are macros that apply a given macro to each field, so a field added to one of
// these lists is copied here without another line.
#define BP_SKIN_COPY_COLOR(json, name) copy.m_##name = c.name();
    BATTLE_PASS_SKIN_COLORS(BP_SKIN_COPY_COLOR)
#undef BP_SKIN_COPY_COLOR
#define BP_SKIN_COPY_NAME(json, field, ...) copy.m_##field = c.field();
    BATTLE_PASS_SKIN_LABEL_SPRITES(BP_SKIN_COPY_NAME)
    BATTLE_PASS_SKIN_ATLAS_SPRITES(BP_SKIN_COPY_NAME)
    BATTLE_PASS_SKIN_OTHER_NAMES(BP_SKIN_COPY_NAME)
    BATTLE_PASS_SKIN_TEXTS(BP_SKIN_COPY_NAME)
#undef BP_SKIN_COPY_NAME
    return copy;
}

}  // namespace

// GenerateSprites looks its label sprites up in a map loaded from exactly these names, and FromMap
// throws on a miss. A name read there through FromMap must therefore be listed here too; names
// read from the atlas alone, such as the title back, need no entry.
std::vector<std::string> BattlePassSkin::SpriteNames(const IBattlePassSkinConfig& c) {
    return {c.GeneralTopSpriteName(), c.BackScrollPatternSpriteName(), c.ProgressLineBackSpriteName(), c.ProgressLineFillSpriteName(),
            c.BannerMain1Name(),      c.IconEventName(),               c.BigIconEventName(),           c.BackStepCollectedName(),
            c.BackStepUncollectedName(), c.CellFreeName(),             c.CellFreeShineName(),          c.IconName(),
            c.FreeFlagName(),         c.PremiumFlagName(),             c.PopupBackName(),              c.SubtitleName(),
            c.InfoAtr1Name(),         c.InfoAtr2Name(),                c.InfoAtr3Name(),               c.OfferArtName(),
            c.OfferPatternArtName(),  c.MainIconName(),                c.StartArtName(),               c.StartHeaderName(),
            c.StartRewardName()};
}

tasks::Task<> BattlePassSkin::SetSetting(const IBattlePassSkinConfig& entry, AssetController* assetController,
                                         std::shared_ptr<Utility::IDataLoader> dataLoader) {
    const BattlePassSkinConfig config = Snapshot(entry);
    // Lowered before anything changes, so a second set-up that fails halfway does not still report
    // the skin as loaded.
    m_Loaded = false;
    m_Id = config.Id();
    m_IsUserPattern = config.IsUserPattern();
    m_IsShowShineLevel = config.IsShowShineLevel();
    m_Label = config.Label();
    GenerateColors(config);
    co_await GenerateSprites(config, assetController);
    // The loader arrives as a shared pointer held by this coroutine, which keeps the raw pointer
    // passed here valid after the wait for the sprites.
    GeneratePrefabs(config, dataLoader.get());
    GenerateLocalizes(config);
    m_Loaded = true;
}

// Works from the entry's label alone and needs no skin object; without a controller nothing is
// released.
void BattlePassSkin::Unload(const IBattlePassSkinConfig& config, AssetController* assetController) {
    if (assetController) assetController->UnloadByLabel(config.Label());
}

void BattlePassSkin::GenerateColors(const IBattlePassSkinConfig& config) {
#define BP_SKIN_COPY_COLOR(json, name) m_##name = config.name();
    BATTLE_PASS_SKIN_COLORS(BP_SKIN_COPY_COLOR)
#undef BP_SKIN_COPY_COLOR
}

std::string BattlePassSkin::FromMap(const SpriteMap& map, const std::string& name, const std::string& label) {
    auto it = map.find(name);
    if (it == map.end()) throw std::runtime_error("BattlePassSkin >> no sprite '" + name + "' carries the label " + label);
    return it->second;
}

// A missing name is tolerated here, unlike in FromMap, and the empty result tells the user of the
// skin that there is no such sprite.
std::string BattlePassSkin::FromAtlas(const std::set<std::string>& atlas, const std::string& name) {
    return atlas.contains(name) ? name : std::string();
}

tasks::Task<> BattlePassSkin::GenerateSprites(const IBattlePassSkinConfig& config, AssetController* assetController) {
    // Called with the set-up's own copy of the entry, which outlives this routine.
    if (!assetController) throw std::runtime_error("BattlePassSkin >> no asset controller: the sprites of " + config.Label() + " cannot load");
    const std::string label = config.Label();

    // Every sprite of the label in one batch, by name for the names asked for.
    tasks::TaskCompletionSource<SpriteMap> sprites;
    // Turns the callback into something to await: the lambda holds a copy of the completion
    // source, and both copies refer to the one task awaited below.
    assetController->LoadAssetByLabelAsyncToMap<SpriteAsset>(
        label, SpriteNames(config), [sprites](std::optional<std::map<std::string, std::shared_ptr<const SpriteAsset>>> loaded, const std::string& error) mutable {
            if (!loaded) {
                // The stored exception is thrown again at the co_await, so it leaves through
                // SetSetting to whoever awaits that.
                sprites.TrySetException(std::make_exception_ptr(std::runtime_error("BattlePassSkin >> the label's sprites did not load: " + error)));
                return;
            }
            SpriteMap map;
            for (const auto& [name, sprite] : *loaded) map[name] = sprite->Sprite();
            sprites.TrySetResult(std::move(map));
        });
    const SpriteMap map = co_await sprites.GetTask();

    // Then the label's atlases, and the one the entry names out of them.
    tasks::TaskCompletionSource<> atlases;
    // This only signals that the label's text assets have finished; the handler does not look at
    // the outcome, and a missing atlas is noticed by the null check further down.
    assetController->LoadAssetByLabelAsync<TextAsset>(label)->OnCompleted([atlases](Common::Assets::LabelHandle&) mutable { atlases.TrySetResult(); });
    co_await atlases.GetTask();
    std::shared_ptr<AssetHandle> handle;
    // Nothing waits after this call, so only a handle that is already done counts. That is why the
    // text assets of the label are loaded first.
    assetController->TryGetOrLoadObjectAsync(config.TitleBackAtlasName(), handle);
    std::shared_ptr<const TextAsset> atlasAsset = handle && handle->IsDone() ? handle->As<TextAsset>() : nullptr;
    if (!atlasAsset) throw std::runtime_error("BattlePassSkin >> no atlas '" + config.TitleBackAtlasName() + "' carries the label " + label);
    const std::set<std::string> atlas = AtlasSprites(*atlasAsset);

    // The sprite members are written after the last wait, so they do not change while loading is
    // under way. A FromMap that throws partway leaves the members above it with new values and
    // those below with their old ones.
    m_GeneralTopSprite = FromMap(map, config.GeneralTopSpriteName(), label);
    m_TitleBackSprite = FromAtlas(atlas, config.TitleBackSpriteName());
    m_TitleBackShadowSprite = FromAtlas(atlas, config.TitleBackShadowSpriteName());
    m_BackScrollPatternSprite = FromMap(map, config.BackScrollPatternSpriteName(), label);
    m_ProgressLineBackSprite = FromMap(map, config.ProgressLineBackSpriteName(), label);
    m_ProgressLineFillSprite = FromMap(map, config.ProgressLineFillSpriteName(), label);
    m_BannerMain1 = FromMap(map, config.BannerMain1Name(), label);
    m_IconEvent = FromMap(map, config.IconEventName(), label);
    m_BigIconEvent = FromMap(map, config.BigIconEventName(), label);
    m_BackStepCollected = FromMap(map, config.BackStepCollectedName(), label);
    m_BackStepUncollected = FromMap(map, config.BackStepUncollectedName(), label);
    m_CellFree = FromMap(map, config.CellFreeName(), label);
    m_CellFreeShine = FromMap(map, config.CellFreeShineName(), label);
    m_Icon = FromMap(map, config.IconName(), label);
    m_FreeFlagSprite = FromMap(map, config.FreeFlagName(), label);
    m_PremiumFlagSprite = FromMap(map, config.PremiumFlagName(), label);
    m_PopupBackBottom = FromAtlas(atlas, config.PopupBackBottomName());
    m_PopupBack = FromMap(map, config.PopupBackName(), label);
    // Fetched with the label's sprites, taken from the atlas.
    m_Subtitle = FromAtlas(atlas, config.SubtitleName());
    m_InfoAtr1 = FromMap(map, config.InfoAtr1Name(), label);
    m_InfoAtr2 = FromMap(map, config.InfoAtr2Name(), label);
    m_InfoAtr3 = FromMap(map, config.InfoAtr3Name(), label);
    m_OfferArt = FromMap(map, config.OfferArtName(), label);
    m_MainIcon = FromMap(map, config.MainIconName(), label);
    m_OfferPatternArt = FromMap(map, config.OfferPatternArtName(), label);
    m_StartArt = FromMap(map, config.StartArtName(), label);
    m_StartHeader = FromMap(map, config.StartHeaderName(), label);
    m_StartReward = FromMap(map, config.StartRewardName(), label);
}

void BattlePassSkin::GeneratePrefabs(const IBattlePassSkinConfig& config, Utility::IDataLoader* dataLoader) {
    // A template the windows bundle lacks is one the game ships.
    auto exists = [dataLoader](const std::string& name) {
        // The loader is asked first and a null loader goes straight to Find.
        return (dataLoader && WindowPrefab::Load(*dataLoader, name)) || WindowPrefab::Find(name);
    };
    // The offer's logo is made by the overview window's logo maker, by this name.
    m_OfferLogoPrefabArt = config.OfferLogoPrefabArtName();
    // Cleared first, so setting the skin up again with no icon, or with one that has no template,
    // does not keep the earlier name.
    m_IconPrefab.clear();
    if (!config.IconPrefabName().empty()) {
        // A missing template is logged rather than thrown: the skin still completes, with an empty
        // icon name.
        if (exists(config.IconPrefabName())) m_IconPrefab = config.IconPrefabName();
        else engine::Debug::LogError("BattlePassSkin >> no template " + config.IconPrefabName() + " for " + config.Id());
    }
}

void BattlePassSkin::GenerateLocalizes(const IBattlePassSkinConfig& config) {
// Config fields hold localization keys and the skin members hold the resolved strings, which stay
// as they are until the next set-up.
#define BP_SKIN_LOCALIZE(json, field, skin) m_##skin = Utility::Localization::Localize(config.field());
    BATTLE_PASS_SKIN_TEXTS(BP_SKIN_LOCALIZE)
#undef BP_SKIN_LOCALIZE
}
