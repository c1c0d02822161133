#include "scenes/SpecialOffers.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "screens/Offers/SpecialOfferWindows.h"
#include "screens/Offers/SpecialOffersScreensPrefab.h"
#include "screens/Shop/ShopWindow.h"
#include "shop/SpecialOffers/FragmentsOfferConfigParser.h"
#include "shop/SpecialOffers/SkinOfferController.h"
#include "shop/SpecialOffers/SuperManagerRewardViewConfigurator.h"
#include "shop/SpecialOffers/SuperManagersElementalsOfferController.h"
#include "shop/SpecialOffers/SuperManagersFragmentsOfferController.h"

namespace game::scenes {

void SpecialOffersGameScene(engine::Scene&) {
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
    SpecialOffersScreensPrefab::BuildShopFragmentsGroup(engine::Engine::Get().FindObjectOfType<ShopWindow>(true));
}

}  // namespace game::scenes
