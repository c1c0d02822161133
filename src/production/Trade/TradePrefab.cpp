#include "production/Trade/TradePrefab.h"

#include "core/CustomEventTrigger.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Text.h"
#include "production/Characters/CargoLabel.h"
#include "production/Characters/Trolley.h"
#include "production/Lift/LiftPrefab.h"
#include "production/Views/LinePartsPrefab.h"
#include "production/Views/LineViewPrefab.h"

using engine::GameObject;

void TradePrefab::RegisterViews() {
    if (!LineViewPrefab::Has(kView))
        LineViewPrefab::Register(kView, [](GameObject* parent) {
            GameObject* root = GameObject::Create("TradeView", parent);
            root->AddComponent<ui::SpriteRenderer>();
            return root;
        });
    if (!LineViewPrefab::Has(kTrolley))
        LineViewPrefab::Register(kTrolley, [](GameObject* parent) {
            GameObject* root = GameObject::Create("Trolley", parent);
            auto* trolley = root->AddComponent<Trolley>();
            trolley->goods = GameObject::Create("goods", root);
            trolley->center = GameObject::Create("center", root);
            GameObject* label = GameObject::Create("label", root);
            auto* cargo = label->AddComponent<CargoLabel>();
            cargo->_label = label->AddComponent<ui::Text>();
            trolley->_cargoLabel = cargo;
            return root;
        });
}

TradeController* TradePrefab::Build(GameObject* parent) {
    RegisterViews();
    GameObject* root = GameObject::Create("TradeController", parent);
    root->localPosition = {kLaneLength, LiftPrefab::kSurfaceHeight, 0};
    auto* trade = root->AddComponent<TradeController>();
    // a1 and a2 at the market, b1 and b2 at the lift.
    trade->a1 = GameObject::Create("a1", root);
    trade->b1 = GameObject::Create("b1", root);
    trade->b1->localPosition = {-kLaneLength, 0, 0};
    trade->b2 = GameObject::Create("b2", root);
    trade->b2->localPosition = {-kLaneLength, 0, 0};
    trade->a2 = GameObject::Create("a2", root);
    trade->workers_parent = GameObject::Create("workers", root);
    trade->view_parent = GameObject::Create("view_parent", root);
    trade->lift_fountain = GameObject::Create("lift_fountain", root)->AddComponent<FountainAnim>();
    trade->sell_fountain = GameObject::Create("sell_fountain", root)->AddComponent<FountainAnim>();
    trade->rootEarn = GameObject::Create("rootEarn", root);
    GameObject* coinObject = GameObject::Create("coin", root);
    auto* coin = coinObject->AddComponent<EarnCoinPrefab>();
    coin->label = coinObject->AddComponent<ui::Text>();
    coin->icon = GameObject::Create("icon", coinObject)->AddComponent<ui::Image>();
    coin->group = coinObject->AddComponent<ui::CanvasGroup>();
    coinObject->SetActive(false);
    trade->coin_prefab = coin;
    trade->m_Canvas = GameObject::Create("canvas", root);
    trade->upgrade_button = LinePartsPrefab::UpgradeButton(root);
    GameObject* catcher = GameObject::Create("worker_click_catcher", root);
    catcher->localPosition = {-kLaneLength / 2, 0, 0};
    catcher->AddComponent<ui::BoxCollider2D>()->size = {kLaneLength, 3};
    trade->worker_click_catcher = catcher->AddComponent<Utility::UIElements::CustomEventTrigger>();
    return trade;
}
