#pragma once
// What the offer modules reach of the screens: the offer windows, the shop's pack cards and
// the offer banners in other windows; and whether the screen is quiet enough for an offer
// pop-up (no tutorial step under way, no camera glide into a location).
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "shop/Offers/IOfferPopupGate.h"
#include "shop/Offers/IOfferWindows.h"
#include "tutorial/Tutorial/HardTutorialController.h"

class OfferWindows final : public engine::Component, public IOfferWindows, public IOfferPopupGate, public Hollin::Injectable {
public:
    void ShowOverview(OverviewSettingsPtr settings) override;
    void ShowSmartOffer(OverviewSettingsPtr settings) override;
    void ShowReward(OverviewSettingsPtr settings, std::function<void()> onEndShow) override;
    void RemoveSmartOfferFromStack() override;
    IShopPackCard* FindPackCard(ShopPackType type) override;
    std::vector<IOfferBanner*> FindBanners(const std::string& place) override;

    bool IsScreenBusy() const override;

private:
    engine::Subscription m_RewardShown;
    Hollin::Inject<Core::Tutorial::HardTutorialController> m_HardTutorialController{this};
};

HOLLIN_CLASS(OfferWindows, .MonoController().Implements<IOfferWindows, IOfferPopupGate>());
