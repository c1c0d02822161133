#pragma once
// What the special offers use of the rest of the game, in one place: the named timers, the
// store, the reward model, the super managers and tokens they wait for, and where their
// windows and shop cards are made. FromGame() fills it from the offer controller's injected
// neighbours; tests fill it with their own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/TimeService/ITimeService.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "data/Utility/IDataLoader.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "shop/LimitedOffers/ILimitedOfferViews.h"
#include "shop/StorePurchasesController.h"
#include "ui/Hud/IButtonSlider.h"
#include "world/Rewards/IAppType.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfig.h"
#include "world/Rewards/Views/RewardView.h"

struct LimitedOffersServices {
    Core::Ads::TimeService::ITimeService* time = nullptr;

    // The store's price text of a product; empty when it has none.
    std::function<std::string(IAppType)> priceText;
    // Asks the store for the product; its grant arrives through the registered delivery.
    std::function<void(IAppType)> buy;
    // What a granted purchase of the product gives (registered before the store hands over
    // purchases left from an earlier run).
    std::function<void(IAppType, std::function<void()>)> registerDelivery;

    // The views of the rewards that can be built, in order.
    std::function<std::vector<RewardView>(const std::vector<RewardConfig>&)> rewardViews;
    // Grants every reward that can be built, in order.
    std::function<void(const std::vector<RewardConfig>&)> grant;

    std::function<int()> ownedSuperManagers;
    engine::Event<>* onAddSuperManager = nullptr;
    engine::Event<const std::string&, int>* onTokensChanged = nullptr;

    // The tree of the asset under the window root, its window registered; null (logged) when
    // the bundle has no such asset.
    std::function<engine::GameObject*(Utility::IDataLoader*, const std::string&)> spawnWindow;
    // The tree of the asset in the shop's fragments group.
    std::function<engine::GameObject*(Utility::IDataLoader*, const std::string&)> spawnShopCard;
    std::function<void()> updateShopLayout;
    std::function<bool()> isShopShownOnTop;
    // The HUD's offer banners; may be null.
    std::function<IButtonSlider*()> hudBanners;
    std::function<ISuperOfferButton*()> superOfferButton;

    // The game's parts an offer controller takes through its fields, each of which a scene may
    // lack: `LimitedOffersServices::Neighbours m_Neighbours{this};`.
    struct Neighbours {
        explicit Neighbours(Hollin::Injectable* owner)
            : time(owner), store(owner), collectors(owner), shopCards(owner), hudBanners(owner), superOfferButton(owner) {}
        Hollin::InjectOptional<Core::Ads::TimeService::ITimeService> time;
        Hollin::InjectOptional<StorePurchasesController> store;
        Hollin::InjectOptional<IRewardCollectorsContainer> collectors;
        Hollin::InjectOptional<IShopFragmentsGroup> shopCards;
        Hollin::InjectOptional<IButtonSlider> hudBanners;
        Hollin::InjectOptional<ISuperOfferButton> superOfferButton;
    };

    // The services over `from`, which must outlive them (the controller holds both); each
    // call reads the neighbour anew, so one destroyed since reads as none.
    static LimitedOffersServices FromGame(const Neighbours& from);
};
