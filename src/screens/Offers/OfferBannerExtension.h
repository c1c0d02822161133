#pragma once
// An offer's strip inside another window (the offline income, the boosters): a highlighted
// line about the offer, an optional coin line, and an info button that opens the offer's
// pop-up. The window it sits in decides when it shows; `m_Place` names that window.
#include <functional>
#include <optional>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/TextFormatter.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/Offers/IOfferBanner.h"

class OfferBannerExtension final : public engine::Component, public IOfferBanner {
public:
    std::string m_Place;
    engine::Ref<ui::Image> m_Pattern, m_Shadow, m_Outline;
    engine::Ref<ui::Text> m_Description;
    engine::Color m_HighlightColor{1, 0.85f, 0.2f, 1};
    engine::Ref<ui::Button> m_InfoButton;
    std::string m_DescriptionSmartOfferMainKey;
    std::string m_DescriptionSmartOfferSubKey;
    engine::Ref<ui::Image> m_IconCoin;
    engine::Ref<ui::Text> m_CountCoin;
    engine::Ref<engine::GameObject> m_CoinObject;

    void SetSettings(OverviewSettingsPtr settings, std::function<void()> infoClick) override;
    void SetCoinCount(const std::string& count, const std::string& icon);
    void SetCoinActive(bool status);
    void SetSmartOfferSubKey(const std::string& text);
    // Filled by an offer that is on sale.
    bool HasSettings() const { return static_cast<bool>(m_Settings); }

private:
    void RebuildDescription(const std::string& subText);

    std::optional<Utility::TextFormatter> m_TextFormatter;
    OverviewSettingsPtr m_Settings;
};
