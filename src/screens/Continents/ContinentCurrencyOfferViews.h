#pragma once
// The gem offers on screen, in the super-manager shop: three gem cards, the gem pack of the
// player's tier and the daily delivery card. They show what the gem-offer controller hands
// them and run its actions; the delivery card counts down to its next collection. The pack
// cards and the delivery card carry an info button that opens the offer's overview window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "continents/ContinentCurrencyOfferController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/Offers/IOfferWindows.h"
#include "shop/Offers/OfferInfoWindowConfig.h"
#include "shop/Offers/OverviewWindowSettings.h"

class IOfferWindows;

// One gem colour for hard currency.
class ShopCardGems final : public engine::Component {
public:
    ContinentCurrencyType m_ContinentCurrencyType = ContinentCurrencyType::BlueGems;
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Text> m_Reward, m_Name, m_Price, m_Cause;
    engine::Ref<ui::Button> m_BuyButton;
    engine::Ref<engine::GameObject> m_DisabledPanel, m_Stars;
    // Flies the colour's icon from the card after a purchase; may be empty.
    std::function<void(engine::GameObject* from, const std::string& icon)> m_Fly;

    void SetSettings(const ShopCardGemSettings* settings);
    bool IsEnabled() const { return m_Enabled; }

private:
    bool m_Enabled = false;
};

class ContinentCurrencyGemsOfferViewManager final : public engine::Component {
public:
    std::vector<engine::Ref<ShopCardGems>> m_ShopCardGems;
    void SetSettings(const ContinentCurrencyGemsOfferSettings* settings);
};

// The gem pack card of one tier.
class ShopPackContinent final : public engine::Component {
public:
    static constexpr const char* m_TitleKey = "mainland/shop/offer_pack/title";
    static constexpr const char* m_DescriptionKey = "mainland/shop/offer_pack/description";
    engine::Ref<ui::Text> m_Title, m_Description, m_PriceText;
    engine::Ref<ui::Button> m_BuyButton, m_InfoButton;
    void Init(const ContinentCurrencyOfferSettings& settings, std::function<void()> info);
};

// The daily delivery: bought once, then a collection every day for its 30 days.
class DeliveryCard final : public engine::Component {
public:
    static constexpr const char* m_DescriptionKey = "mainland/shop/delivery/description";
    static constexpr const char* m_WaitKey = "mainland/shop/delivery/wait";
    static constexpr const char* m_LeftKey = "mainland/shop/delivery/left";
    // Hard currency of one collection, and what the 30 days hold in all.
    int m_RewardAmount = ContinentOffersConstants::m_RewardAmout;
    int m_RemainingReward = ContinentOffersConstants::m_RewardAmout * ContinentOffersConstants::m_CountDays;
    engine::Ref<engine::GameObject> m_BuyState, m_CollectState, m_WaitBlock;
    engine::Ref<ui::Text> m_PriceText, m_TimerText, m_RemainingText, m_Description;
    engine::Ref<ui::Button> m_BuyButton, m_CollectButton, m_InfoButton;

    void SetSettings(const ContinentCurrencyOfferSettings& settings, const DeliveryState& state, std::function<void()> info = {});
    void SetRewardAmount(int collected);
    const DeliveryState& State() const { return m_State; }

protected:
    void Update() override;

private:
    void ShowLook(DeliveryState::Look look);
    DeliveryState m_State;
    ContinentCurrencyOfferSettings m_Settings;
};

// What the gem-offer controller draws into; one per shop window.
class ContinentCurrencyOfferViewManager final : public engine::Component, public IContinentCurrencyOfferViews, public Hollin::Injectable {
public:
    engine::Ref<ContinentCurrencyGemsOfferViewManager> m_Gems;
    std::vector<engine::Ref<ShopPackContinent>> m_ShopPacks;
    engine::Ref<DeliveryCard> m_EveryDayDelivery;
    // Shows what an offer gave (the reward window of the game).
    std::function<void(int offerIndex)> m_ShowReward;
    // In place of the shipped window configs (tests).
    std::shared_ptr<const OfferInfoWindowConfigs> m_Configs;

    void SetGemSettings(const ContinentCurrencyGemsOfferSettings& settings) override;
    void SetOfferSettings(const ContinentCurrencyOfferSettings& settings, bool isFakeShow) override;
    void SetDeliverySettings(const ContinentCurrencyOfferSettings& settings, const DeliveryState& state, int countDays) override;
    void ShowReward(int offerIndex) override {
        if (m_ShowReward) m_ShowReward(offerIndex);
    }
    // The overview window of the pack card `index`, or of the delivery.
    void ShowInfoOffer(int index);
    void ShowInfoDelivery();
    // What those windows show; none for an offer without a config or not on sale.
    OverviewSettingsPtr OfferOverview(int index) const;
    const OverviewSettingsPtr& DeliveryOverview() const { return m_DeliveryOverview; }

    // The cards of the offers under `parent` (the shop's scroll content).
    static ContinentCurrencyOfferViewManager* Build(engine::GameObject* parent);

private:
    const OfferInfoWindowConfig* FindConfig(IAppType product) const;
    std::vector<OverviewSettingsPtr> m_OfferOverviews;
    OverviewSettingsPtr m_DeliveryOverview;
    Hollin::Inject<IOfferWindows> m_Windows{this};
};

HOLLIN_CLASS(ContinentCurrencyGemsOfferViewManager, .MonoController());
HOLLIN_CLASS(DeliveryCard, .MonoController());
HOLLIN_CLASS(ContinentCurrencyOfferViewManager, .MonoController().Implements<IContinentCurrencyOfferViews>());
