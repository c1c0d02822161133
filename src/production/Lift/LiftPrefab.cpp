/*
 * Builds the lift of the game scene in code and registers the templates its exchangeable view
 * pieces are made from. Registration comes first in a build; the templates are only stored
 * callbacks, which create objects when a view is asked for by name. The build then hangs every
 * part under one root and wires the parts into the controller and the cabin through their scene
 * fields. Nothing here starts the cabin: it receives its parameters and its state later, through
 * LiftWorker::Init.
 */
#include "production/Lift/LiftPrefab.h"

#include <string>

#include "core/CustomEventTrigger.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Renderer.h"
#include "production/Lift/LiftBlockElement.h"
#include "production/Lift/RopeHeight.h"
#include "production/Mines/MinesPrefab.h"
#include "production/Views/LiftView.h"
#include "production/Views/LinePartsPrefab.h"
#include "production/Views/LineViewPrefab.h"
#include "production/Views/SceneLook.h"
#include "production/Widgets/BoxLiftSlider.h"
#include "production/Widgets/WorkerProgressPrefab.h"

using engine::GameObject;
using namespace SceneLook;

void LiftPrefab::RegisterViews() {
    // Every build calls this method, so each name is checked first and a second lift registers
    // nothing again.
    if (!LineViewPrefab::Has(kHead))
        LineViewPrefab::Register(kHead, [](GameObject* parent) {
            GameObject* root = GameObject::Create("LiftHead", parent);
            auto* view = root->AddComponent<LiftView>();
            // The winch's wheel sits where the rope starts.
            SpriteAt(root, "head", "lift_head", {0, RopeHeight::kTop - kRestHeight - 0.3f}, {1.4f, 1.6f}, kProps);
            view->goods = GameObject::Create("goods", root);
            view->goods->localPosition = {1.05f, -0.3f, 0};
            SpriteAt(view->goods.Get(), "ore", "ore", {0, 0}, {0.36f, 0.36f}, kPile);
            SpriteAt(view->goods.Get(), "ore2", "ore", {0.3f, 0}, {0.36f, 0.36f}, kPile);
            GameObject* rope = GameObject::Create("rope", root);
            // The rope's top is given in the lift's frame. Subtracting kRestHeight turns it into
            // the head's frame, which fits a head placed at view_root_lift, itself at kRestHeight.
            rope->localPosition = {0, RopeHeight::kTop - kRestHeight, 0};
            auto* ropeSprite = Sprite(rope, "lift_rope", {0.12f, 1}, kShaftColumn + 1);
            // With the pivot at the middle of the top edge, a change of the sprite's height moves
            // only its lower end and the winch end stays put.
            ropeSprite->pivot = {0.5f, 1};
            rope->AddComponent<RopeHeight>()->rope = ropeSprite;
            view->rope = rope;
            return root;
        });
    for (const char* name : {kBox, kBottom, kBlock})
        if (!LineViewPrefab::Has(name))
            LineViewPrefab::Register(name, [name](GameObject* parent) {
                GameObject* root = GameObject::Create(name, parent);
                // The cabin's ore box has a look, the block beside each shaft the ground under
                // the lift (shown where the location gives it a texture); the bottom piece
                // marks a place.
                if (std::string(name) == kBlock) {
                    auto* element = root->AddComponent<LiftBlockElement>();
                    element->m_Ground = SpriteAt(root, "ground", "", {0, MinesPrefab::kFloorY - 0.12f}, {1.1f, 0.28f}, kProps);
                    element->m_Ground->GetGameObject()->SetActive(false);
                }
                if (std::string(name) == kBox) {
                    // Three ore boxes stacked in the cabin, bottom first.
                    auto* boxes = root->AddComponent<BoxLiftSlider>();
                    // The boxes sit at heights 0, 0.16 and 0.32. Each is 0.18 high, so neighbours
                    // overlap by 0.02, and the rising sorting order separates them. They start
                    // hidden, and their order in cargos is the order of the stack.
                    for (int i = 0; i < 3; ++i) {
                        ui::SpriteRenderer* box = SpriteAt(root, "box" + std::to_string(i), "ore", {0, 0.16f * static_cast<float>(i)}, {0.3f, 0.18f}, kCabin + 1 + i);
                        boxes->cargos.emplace_back(box->GetGameObject());
                        box->GetGameObject()->SetActive(false);
                    }
                }
                return root;
            });
}

LiftController* LiftPrefab::Build(GameObject* parent) {
    RegisterViews();
    GameObject* root = GameObject::Create("LiftController", parent);
    // Child heights count from this root at 2.0. The rest height is 3.0 + 0.45 - 2.0 = 1.45, which
    // puts the cabin's centre 0.45 above the ground's top.
    root->localPosition = {MinesPrefab::kLiftX, kRootHeight, 0};
    auto* lift = root->AddComponent<LiftController>();
    // The column from the surface down to the first shaft.
    SpriteAt(root, "column", "lift_shaft", {0, kGroundTop - kRootHeight - kGroundDepth / 2}, {1.0f, kGroundDepth}, kShaftColumn);
    // LiftWorker::Init puts the cabin here and every trip ends here. The cabin object below is
    // created at the same height, so the first Init does not make it jump.
    lift->start_position = GameObject::Create("start_position", root);
    lift->start_position->localPosition = {0, kRestHeight, 0};
    lift->view_root_lift = GameObject::Create("view_root_lift", root);
    lift->view_root_lift->localPosition = {0, kRestHeight, 0};
    lift->bottom_root = GameObject::Create("bottom_root", root);
    lift->container_view = LinePartsPrefab::ContainerLabel("container_view", root);
    lift->container_view->GetGameObject()->localPosition = {1.3f, kRestHeight + 1.15f, 0};
    // The tap area hangs on the root and not on the cabin, so it stays at the surface while the
    // cabin is down the shaft.
    GameObject* catcher = GameObject::Create("worker_click_catcher", root);
    catcher->localPosition = {0, kRestHeight, 0};
    catcher->AddComponent<ui::BoxCollider2D>()->size = {1.0f, 1.2f};
    lift->worker_click_catcher = catcher->AddComponent<Utility::UIElements::CustomEventTrigger>();
    lift->upgrade_button = LinePartsPrefab::UpgradeButton(root);
    // This is the middle of the column: 3.0 - 2.0 - 0.75 = 0.25 in the root's frame.
    lift->upgrade_button->GetGameObject()->localPosition = {0.05f, kGroundTop - kRootHeight - kGroundDepth / 2, 0};

    GameObject* cabinObject = GameObject::Create("cabin", root);
    cabinObject->localPosition = {0, kRestHeight, 0};
    Sprite(cabinObject, "lift_cabin", {0.9f, 0.9f}, kCabin);
    auto* cabin = cabinObject->AddComponent<LiftWorker>();
    cabin->liftBoxRoot = GameObject::Create("box_root", cabinObject);
    cabin->liftBoxRoot->localPosition = {0, -0.15f, 0};
    cabin->character_anchor = GameObject::Create("character_anchor", cabinObject);
    cabin->container_view = LinePartsPrefab::ContainerLabel("cargo_label", cabinObject);
    cabin->container_view->GetGameObject()->localPosition = {0, 0.62f, 0};
    cabin->container_view->GetGameObject()->localScale = {0.008f, 0.008f, 1};
    // The fountain belongs to the root, unlike the box anchor, label and progress bar, which are
    // children of the cabin and travel with it.
    cabin->fountainAnim = GameObject::Create("fountain", root)->AddComponent<FountainAnim>();
    cabin->progress_slider = WorkerProgressPrefab::Build(cabinObject, {0, -0.56f}, 0.7f);
    lift->worker = cabin;
    return lift;
}
