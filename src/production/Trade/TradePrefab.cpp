/*
 * Builds the warehouse's object tree in code and hands its parts to the controller's fields. The
 * view builders are registered first, under the names by which view configs ask for them, so they
 * exist before the controller does. Everything else hangs below one root, so positions are
 * relative to the market's door. Workers are not built here: the controller gets a function that
 * makes one on demand.
 */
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
#include "production/Widgets/WorkerProgressPrefab.h"
#include "production/Views/TradeInactiveNotVisibleObject.h"
#include "production/Views/SceneLook.h"
#include "production/Views/WalkFacing.h"
#include "production/Trade/TradeWorker.h"

using engine::GameObject;

void TradePrefab::RegisterViews() {
    // A builder already registered under the name stays in place, so calling this again changes
    // nothing.
    if (!LineViewPrefab::Has(kView))
        LineViewPrefab::Register(kView, [](GameObject* parent) {
            GameObject* root = GameObject::Create("TradeView", parent);
            SceneLook::Sprite(root, "warehouse", {2.2f, 1.65f}, SceneLook::kProps);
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
    using namespace SceneLook;
    RegisterViews();
    GameObject* root = GameObject::Create("TradeController", parent);
    // Root height is the ground's top plus 0.3; every child position below counts from this point.
    root->localPosition = {kMarketX, LiftPrefab::kGroundTop + 0.3f, 0};
    auto* trade = root->AddComponent<TradeController>();
    // Captures nothing, so the controller can keep and call it long after Build has returned.
    trade->m_WorkerTemplate = [](GameObject* workers) {
        GameObject* trader = GameObject::Create("Trader", workers);
        trader->AddComponent<WalkFacing>()->sprite = Sprite(trader, "trolley", {0.8f, 0.53f}, kWorkers);
        auto* worker = trader->AddComponent<TradeWorker>();
        // The slider is the trader's child and would be mirrored with it; TradeWorker::TurnTo
        // flips it back.
        worker->progress_slider = WorkerProgressPrefab::Build(trader, {0, 0.45f}, 0.6f);
        return worker;
    };
    // a1 and a2 at the market's door, b1 and b2 beside the lift.
    trade->a1 = GameObject::Create("a1", root);
    trade->b1 = GameObject::Create("b1", root);
    // The lift lies to the left, hence the minus: with the root at x 1.3 and a lane of 2.7, b1 is
    // at 1.3 - 2.7 = -1.4 in the root's parent.
    trade->b1->localPosition = {-kLaneLength, 0, 0};
    trade->b2 = GameObject::Create("b2", root);
    trade->b2->localPosition = {-kLaneLength, 0, 0};
    trade->a2 = GameObject::Create("a2", root);
    trade->workers_parent = GameObject::Create("workers", root);
    trade->view_parent = GameObject::Create("view_parent", root);
    trade->view_parent->localPosition = {0.3f, 0.52f, 0};
    trade->lift_fountain = GameObject::Create("lift_fountain", root)->AddComponent<FountainAnim>();
    trade->sell_fountain = GameObject::Create("sell_fountain", root)->AddComponent<FountainAnim>();
    trade->rootEarn = GameObject::Create("rootEarn", root);
    trade->rootEarn->localPosition = {0.3f, 1.2f, 0};
    GameObject* coinObject = GameObject::Create("coin", root);
    MakeWorldCanvas(coinObject, {1.6f, 0.4f}, kButtons + 5);
    auto* coin = coinObject->AddComponent<EarnCoinPrefab>();
    coin->label = TextIn(Rect(coinObject, "amount", {16, 0}, {128, 40}), 28, ui::TextAlignment::Left, {1, 0.95f, 0.5f, 1});
    coin->label->bold = true;
    coin->icon = Rect(coinObject, "icon", {-60, 0}, {36, 36})->AddComponent<ui::Image>();
    // The icon must not catch taps meant for what lies behind it.
    coin->icon->raycastTarget = false;
    coin->group = coinObject->AddComponent<ui::CanvasGroup>();
    // Inactive, so that the template itself does not show over the warehouse.
    coinObject->SetActive(false);
    trade->coin_prefab = coin;
    trade->m_Canvas = GameObject::Create("canvas", root);
    trade->upgrade_button = LinePartsPrefab::UpgradeButton(root);
    // The button belongs half the ground's depth below the ground's top. Subtracting the root's
    // height turns that into a local position, which comes to -0.3 - kGroundDepth / 2.
    trade->upgrade_button->GetGameObject()->localPosition = {0.3f, LiftPrefab::kGroundTop - LiftPrefab::kGroundDepth / 2 - root->localPosition.y, 0};
    GameObject* catcher = GameObject::Create("worker_click_catcher", root);
    catcher->localPosition = {0.3f, 0.52f, 0};
    // Same centre and size as the warehouse sprite under view_parent, so the tap area covers the
    // building; change them together.
    catcher->AddComponent<ui::BoxCollider2D>()->size = {2.2f, 1.65f};
    trade->worker_click_catcher = catcher->AddComponent<Utility::UIElements::CustomEventTrigger>();
    // The warehouse's place on screen, drawn clear: its look is loaded later and replaced
    // with the location.
    ui::SpriteRenderer* area = SpriteAt(root, "visibility_area", "white", {0.3f, 0.52f}, {2.2f, 1.65f}, kTunnel);
    // Only the alpha is cleared; the renderer itself stays enabled for the component added next.
    area->color.a = 0;
    auto* hider = area->GetGameObject()->AddComponent<Render::TradeInactiveNotVisibleObject>();
    hider->m_TradeController = trade;
    hider->m_SpriteRenderer = area;
    return trade;
}
