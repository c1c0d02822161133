#include "scenes/LimitedOffers.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "screens/Offers/LimitedOfferWindows.h"
#include "screens/Offers/LimitedOffersScreensPrefab.h"
#include "screens/Shop/ShopWindow.h"
#include "shop/LimitedOffers/FragmentsOfferConfigParser.h"
#include "shop/LimitedOffers/SkinOfferController.h"
#include "shop/LimitedOffers/SuperManagerRewardViewConfigurator.h"
#include "shop/LimitedOffers/SuperManagersElementalsOfferController.h"
#include "shop/LimitedOffers/SuperManagersFragmentsOfferController.h"

namespace game::scenes {

void LimitedOffersGameScene(engine::Scene&) {
    using engine::GameObject;
    // The fragment offers' controller starts the elemental offer's, on the same object.
    GameObject* offers = GameObject::Create("SpecialOffers");
    offers->AddComponent<SuperManagersFragmentsOfferController>();
    offers->AddComponent<SuperManagersElementalsOfferController>();
    // The super managers they sell are shown as rewards.
    offers->AddComponent<SuperManagerRewardViewConfigurator>();
    // The skin offer follows the tutorial block that buys the second shaft.
    GameObject::Create("SkinOfferController")->AddComponent<SkinOfferController>()->m_TutorialBlockName = "SecondShaft";
    // Their cards go into a section of the shop page.
    LimitedOffersScreensPrefab::BuildShopFragmentsGroup(engine::Engine::Get().FindObjectOfType<ShopWindow>(true));
    // The elemental offer's slide-in button on the HUD.
    for (ui::Canvas* canvas : engine::Engine::Get().FindObjectsOfType<ui::Canvas>(true))
        if (canvas->GetGameObject()->GetName() == "GameUICanvas") LimitedOffersScreensPrefab::BuildSuperOfferButton(canvas->GetGameObject());
}

}  // namespace game::scenes
