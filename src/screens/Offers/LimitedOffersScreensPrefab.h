#pragma once
// The object trees of the special offers: the dragon, elemental and skin offer windows, the
// shop cards of the dragon offer and the fragment packs, the elemental offer's shop panel,
// and the shop window's section that holds them. The windows and cards are the assets of the
// bundles "briefcase/offers" and "windows/windows".
#include "platform/engine/GameObject.h"
#include "ui/Windows/WindowPrefab.h"

class ShopWindow;
class ShopFragmentsGroup;
class SuperOfferButton;

class LimitedOffersScreensPrefab {
public:
    static constexpr int kDragonRewards = 3;
    static constexpr int kPackRewards = 2;
    static constexpr int kElementalCells = 2;

    static engine::GameObject* BuildDragonWindow(engine::GameObject* parent);
    static engine::GameObject* BuildDragonShopCard(engine::GameObject* parent);
    static engine::GameObject* BuildSmallPackCard(engine::GameObject* parent);
    static engine::GameObject* BuildBigPackCard(engine::GameObject* parent);
    static engine::GameObject* BuildElementalWindow(engine::GameObject* parent);
    static engine::GameObject* BuildElementalShopPanel(engine::GameObject* parent);
    static engine::GameObject* BuildSkinOfferWindow(engine::GameObject* parent);
    // The elemental offer's slide-in button at the HUD's left edge.
    static SuperOfferButton* BuildSuperOfferButton(engine::GameObject* hudCanvas);
    // The fragment offers' section of the shop page, after its offers.
    static ShopFragmentsGroup* BuildShopFragmentsGroup(ShopWindow* shop);
};

WINDOW_PREFAB(DragonOffer, "DragonOffer", LimitedOffersScreensPrefab::BuildDragonWindow);
WINDOW_PREFAB(DragonShopOffer, "DragonShopOffer", LimitedOffersScreensPrefab::BuildDragonShopCard);
WINDOW_PREFAB(SmallFragmentsOffer, "SmallFragmentsOffer", LimitedOffersScreensPrefab::BuildSmallPackCard);
WINDOW_PREFAB(BigFragmentsOffer, "BigFragmentsOffer", LimitedOffersScreensPrefab::BuildBigPackCard);
WINDOW_PREFAB(ElementalsOffer, "ElementalsOffer", LimitedOffersScreensPrefab::BuildElementalWindow);
WINDOW_PREFAB(ElementalsShopOfferPanel, "ElementalsShopOfferPanel", LimitedOffersScreensPrefab::BuildElementalShopPanel);
WINDOW_PREFAB(SkinOffer, "SkinOffer", LimitedOffersScreensPrefab::BuildSkinOfferWindow);
