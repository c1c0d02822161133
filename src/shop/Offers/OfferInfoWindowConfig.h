#pragma once
// The look and texts of one offer's windows, as authored per offer in the data asset
// "Data/Offers/OfferInfoWindowConfigs": title, icons, colours, the description blocks and the
// smart offer's parts. Texts are localization keys; sprites and templates are asset names.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shop/Offers/OverviewWindowSettings.h"

class OfferInfoWindowConfig {
public:
    std::string m_MainIcon;
    std::string m_TitleText;
    engine::Color m_CloseButtonColor;
    engine::Color m_TitleRibbonColor;
    engine::Color m_OutlineTitleTextColor;
    MainDescriptionSettings m_MainDescription;
    std::vector<MainDescriptionSettings> m_SubMainDescriptions;
    // The rewards block's title and description keys; its rewards and colours come from the
    // offer that shows it.
    std::optional<RewardsDescriptionSettings> m_RewardDescription;
    std::optional<BottomDescriptionSettings> m_BottomDescription;
    std::optional<std::string> m_BottomShieldText;
    engine::Color m_BottomPanelColor;
    ColorRange m_GradientColor;
    std::string m_BackPattern;
    ColorRange m_BackColor;
    std::optional<std::string> m_SmartOfferRewardPrefab;
    std::optional<std::string> m_DescriptionSmartOfferMainKey;
    std::optional<std::string> m_DescriptionSmartOfferSubKey;
};

// Every offer's config, by the name of the offer that owns it.
class OfferInfoWindowConfigs {
public:
    static constexpr const char* AssetName = "Data/Offers/OfferInfoWindowConfigs";

    // Throws std::runtime_error naming the entry and field at fault.
    static std::shared_ptr<OfferInfoWindowConfigs> Read(const std::string& text, const std::string& where);
    // The shipped asset, read once; empty (logged) when it is missing or broken.
    static std::shared_ptr<const OfferInfoWindowConfigs> BuiltIn();

    // None when the asset has no entry for that offer.
    const OfferInfoWindowConfig* Find(const std::string& offer) const;
    std::size_t Count() const { return m_Configs.size(); }
    void Set(const std::string& offer, OfferInfoWindowConfig config) { m_Configs[offer] = std::move(config); }

private:
    std::map<std::string, OfferInfoWindowConfig> m_Configs;
};
