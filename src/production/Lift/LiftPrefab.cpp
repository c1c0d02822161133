#include "production/Lift/LiftPrefab.h"

#include "core/CustomEventTrigger.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Renderer.h"
#include "production/Views/LinePartsPrefab.h"
#include "production/Views/LiftView.h"
#include "production/Views/LineViewPrefab.h"

using engine::GameObject;

void LiftPrefab::RegisterViews() {
    if (!LineViewPrefab::Has(kHead))
        LineViewPrefab::Register(kHead, [](GameObject* parent) {
            GameObject* root = GameObject::Create("LiftHead", parent);
            auto* view = root->AddComponent<LiftView>();
            view->goods = GameObject::Create("goods", root);
            GameObject::Create("ore", view->goods.Get())->AddComponent<ui::SpriteRenderer>();
            view->rope = GameObject::Create("rope", root);
            return root;
        });
    for (const char* name : {kBox, kBottom, kBlock})
        if (!LineViewPrefab::Has(name))
            LineViewPrefab::Register(name, [name](GameObject* parent) {
                GameObject* root = GameObject::Create(name, parent);
                root->AddComponent<ui::SpriteRenderer>();
                return root;
            });
}

LiftController* LiftPrefab::Build(GameObject* parent) {
    RegisterViews();
    GameObject* root = GameObject::Create("LiftController", parent);
    auto* lift = root->AddComponent<LiftController>();
    lift->start_position = GameObject::Create("start_position", root);
    lift->start_position->localPosition = {0, kSurfaceHeight, 0};
    lift->view_root_lift = GameObject::Create("view_root_lift", root);
    lift->view_root_lift->localPosition = {0, kSurfaceHeight, 0};
    lift->bottom_root = GameObject::Create("bottom_root", root);
    lift->container_view = LinePartsPrefab::ContainerLabel("container_view", root);
    GameObject* catcher = GameObject::Create("worker_click_catcher", root);
    catcher->localPosition = {0, kSurfaceHeight, 0};
    catcher->AddComponent<ui::BoxCollider2D>()->size = {3, kSurfaceHeight};
    lift->worker_click_catcher = catcher->AddComponent<Utility::UIElements::CustomEventTrigger>();
    lift->upgrade_button = LinePartsPrefab::UpgradeButton(root);

    GameObject* cabinObject = GameObject::Create("cabin", root);
    cabinObject->localPosition = {0, kSurfaceHeight, 0};
    auto* cabin = cabinObject->AddComponent<LiftWorker>();
    cabin->liftBoxRoot = GameObject::Create("box_root", cabinObject);
    cabin->character_anchor = GameObject::Create("character_anchor", cabinObject);
    cabin->container_view = LinePartsPrefab::ContainerLabel("cargo_label", cabinObject);
    cabin->fountainAnim = GameObject::Create("fountain", root)->AddComponent<FountainAnim>();
    lift->worker = cabin;
    return lift;
}
