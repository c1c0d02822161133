/*
 * Reads the authored look of the offers' windows from JSON into a map keyed by offer name. Small
 * helpers each read one kind of value and decide what a missing key means, ReadBlock combines them
 * for a description block, and Read does so for a whole entry. An error in one entry abandons the
 * read, so BuiltIn yields either the complete map or an empty one. Callers then use Find and must
 * handle null.
 */
#include "shop/Offers/OfferInfoWindowConfig.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "production/Views/AssetJson.h"

using namespace AssetJson;

namespace {

// An absent key and an explicit null both give nullopt, so an author can switch a text off either
// way.
std::optional<std::string> OptionalString(const nlohmann::json& j, const char* key, const std::string& where) {
    if (!Has(j, key) || j[key].is_null()) return std::nullopt;
    return String(j, key, where);
}

// Only an absent key takes the fallback, which is opaque white unless the caller names another; a
// key that is present must hold a readable colour.
engine::Color ColorOf(const nlohmann::json& j, const char* key, const std::string& where, engine::Color fallback = {1, 1, 1, 1}) {
    if (!Has(j, key)) return fallback;
    return ReadColor(j[key], Member(where, key));
}

// A gradient: [lower, upper].
ColorRange RangeOf(const nlohmann::json& j, const char* key, const std::string& where) {
    // Without the key the range stays default-constructed.
    if (!Has(j, key)) return {};
    const std::string at = Member(where, key);
    const auto& pair = j[key];
    // The size is checked before elements 0 and 1 are read; a single colour or a list of three
    // fails here.
    if (!pair.is_array() || pair.size() != 2) Fail(at, "not a pair of colours");
    return {ReadColor(pair[0], Item(at, 0)), ReadColor(pair[1], Item(at, 1))};
}

// Only the description text is required. The logo processor stays null, because JSON cannot carry
// one; code that needs it has to set it on its own copy of the block.
MainDescriptionSettings ReadBlock(const nlohmann::json& j, const std::string& where) {
    Object(j, where);
    MainDescriptionSettings block;
    block.m_LogoPrefab = String(j, "logo", where, std::string());
    block.m_LogoIcon = String(j, "logo_icon", where, std::string());
    block.m_FonColor = ColorOf(j, "fon_color", where);
    block.m_OutlineColor = ColorOf(j, "outline_color", where);
    block.m_DescriptionText = String(j, "description", where);
    block.m_AmountText = OptionalString(j, "amount", where);
    block.m_ShieldText = OptionalString(j, "shield", where);
    return block;
}

}  // namespace

std::shared_ptr<OfferInfoWindowConfigs> OfferInfoWindowConfigs::Read(const std::string& text, const std::string& where) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) Fail(where, "not JSON");
    Object(json, where);
    auto configs = std::make_shared<OfferInfoWindowConfigs>();
    const auto& list = Array(json, "configs", where, true);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = Item(Member(where, "configs"), i);
        const auto& entry = Object(list[i], at);
        const std::string offer = String(entry, "offer", at);
        // The emplace at the end of the loop would silently keep the first of two equal names, so
        // a duplicate is refused here.
        if (configs->m_Configs.contains(offer)) Fail(Member(at, "offer"), "\"" + offer + "\" is listed twice");
        OfferInfoWindowConfig c;
        c.m_MainIcon = String(entry, "main_icon", at);
        c.m_TitleText = String(entry, "title", at);
        c.m_CloseButtonColor = ColorOf(entry, "close_button_color", at);
        c.m_TitleRibbonColor = ColorOf(entry, "title_ribbon_color", at);
        // The title outline falls back to black, unlike the other colours of the entry, which fall
        // back to white.
        c.m_OutlineTitleTextColor = ColorOf(entry, "title_outline_color", at, {0, 0, 0, 1});
        // The entry is const, and operator[] on a const JSON object must not be used with a key
        // that is absent, so presence is tested first.
        if (!Has(entry, "main_description")) Fail(Member(at, "main_description"), "missing");
        c.m_MainDescription = ReadBlock(entry["main_description"], Member(at, "main_description"));
        const auto& subs = Array(entry, "sub_descriptions", at);
        for (std::size_t s = 0; s < subs.size(); ++s) c.m_SubMainDescriptions.push_back(ReadBlock(subs[s], Item(Member(at, "sub_descriptions"), s)));
        if (Has(entry, "reward_description")) {
            const std::string rewardAt = Member(at, "reward_description");
            const auto& reward = Object(entry["reward_description"], rewardAt);
            // The reward list is left empty and the three colours are fixed placeholders; only the
            // title, which is required, and the description come from the asset.
            c.m_RewardDescription = RewardsDescriptionSettings({}, {1, 1, 1, 1}, String(reward, "title", rewardAt), {0, 0, 0, 1}, {1, 1, 1, 1},
                                                               String(reward, "description", rewardAt, std::string()));
        }
        if (auto bottom = OptionalString(entry, "bottom_description", at)) c.m_BottomDescription = BottomDescriptionSettings{{0, 0, 0, 1}, *bottom};
        c.m_BottomShieldText = OptionalString(entry, "bottom_shield", at);
        c.m_BottomPanelColor = ColorOf(entry, "bottom_panel_color", at);
        c.m_GradientColor = RangeOf(entry, "gradient_color", at);
        c.m_BackPattern = String(entry, "back_pattern", at, std::string());
        c.m_BackColor = RangeOf(entry, "back_color", at);
        c.m_SmartOfferRewardPrefab = OptionalString(entry, "smart_offer_content", at);
        c.m_DescriptionSmartOfferMainKey = OptionalString(entry, "smart_offer_main_key", at);
        c.m_DescriptionSmartOfferSubKey = OptionalString(entry, "smart_offer_sub_key", at);
        configs->m_Configs.emplace(offer, std::move(c));
    }
    return configs;
}

std::shared_ptr<const OfferInfoWindowConfigs> OfferInfoWindowConfigs::BuiltIn() {
    // Filled only by a successful read. After a missing or broken asset it stays null, so the next
    // call tries again and logs again, and each failed call returns its own new empty object.
    static std::shared_ptr<const OfferInfoWindowConfigs> cached;
    if (cached) return cached;
    auto text = engine::Resources::LoadText(AssetName);
    if (!text) {
        engine::Debug::LogError(std::string("OfferInfoWindowConfigs >>> ") + AssetName + " is missing: no offer has its windows");
        return std::make_shared<OfferInfoWindowConfigs>();
    }
    try {
        cached = Read(*text, AssetName);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("OfferInfoWindowConfigs >>> ") + e.what() + ": no offer has its windows");
        return std::make_shared<OfferInfoWindowConfigs>();
    }
    return cached;
}

const OfferInfoWindowConfig* OfferInfoWindowConfigs::Find(const std::string& offer) const {
    // The pointer refers to the map's own element. Adding other offers does not move it, but Set
    // with the same name overwrites the config it points to.
    auto it = m_Configs.find(offer);
    return it == m_Configs.end() ? nullptr : &it->second;
}
