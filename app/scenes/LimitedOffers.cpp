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
#include "core/Hollin/ClassInfo.h"

namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void LimitedOffersClasses() {
    Hollin::Register<::FragmentsOfferConfigParser,
                     ::SkinOfferController,
                     ::SuperManagerRewardViewConfigurator,
                     ::SuperManagersElementalsOfferController,
                     ::SuperManagersFragmentsOfferController>();
}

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
