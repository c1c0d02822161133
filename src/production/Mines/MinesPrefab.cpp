#include "production/Mines/MinesPrefab.h"

#include <string>

#include "core/CustomEventTrigger.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Text.h"
#include "production/Views/FountainItem.h"
#include "production/Views/LinePartsPrefab.h"
#include "production/Views/LineViewPrefab.h"
#include "production/Views/MineView.h"

using engine::GameObject;

void MinesPrefab::RegisterViews() {
    if (!LineViewPrefab::Has(kShaftView))
        LineViewPrefab::Register(kShaftView, [](GameObject* parent) {
            GameObject* root = GameObject::Create("ShaftView", parent);
            auto* view = root->AddComponent<MineView>();
            GameObject* goods = GameObject::Create("goods", root);
            GameObject::Create("ore", goods)->AddComponent<ui::SpriteRenderer>();
            view->goods = goods;
            view->bukket = GameObject::Create("bukket", root);
            view->m_MeshRenderer = GameObject::Create("rock", root)->AddComponent<ui::SpriteRenderer>();
            view->m_InGroundResources.emplace_back(GameObject::Create("vein", root)->AddComponent<ui::SpriteRenderer>());
            return root;
        });
    if (!LineViewPrefab::Has(kOrePiece))
        LineViewPrefab::Register(kOrePiece, [](GameObject* parent) {
            GameObject* root = GameObject::Create("OrePiece", parent);
            auto* item = root->AddComponent<FountainItem>();
            item->m_Sprites.emplace_back(root->AddComponent<ui::SpriteRenderer>());
            return root;
        });
}

MineLine* MinesPrefab::BuildShaft(GameObject* parent, int slot) {
    GameObject* root = GameObject::Create("Mine" + std::to_string(slot), parent);
    root->localPosition = {0, -kShaftSpacing * static_cast<float>(slot), 0};
    auto* line = root->AddComponent<MineLine>();
    line->a = GameObject::Create("a", root);
    line->b = GameObject::Create("b", root);
    line->lift_anchor = GameObject::Create("lift_anchor", root);
    line->lift_bottom_anchor = GameObject::Create("lift_bottom_anchor", root);
    line->lift_bottom_anchor->localPosition = {0, -kShaftSpacing, 0};
    line->workers_parent = GameObject::Create("workers", root);
    line->view_rootMine = GameObject::Create("view_rootMine", root);
    line->view_rootLiftBlock = GameObject::Create("view_rootLiftBlock", root);
    GameObject* catcher = GameObject::Create("worker_click_catcher", root);
    catcher->AddComponent<ui::BoxCollider2D>()->size = {8, kShaftSpacing};
    line->worker_click_catcher = catcher->AddComponent<Utility::UIElements::CustomEventTrigger>();
    line->upgrade_button = LinePartsPrefab::UpgradeButton(root);
    GameObject* containerObject = GameObject::Create("container_view", root);
    auto* container = containerObject->AddComponent<MineContainerView>();
    container->label = containerObject->AddComponent<ui::Text>();
    container->CurrencyIcon = GameObject::Create("icon", containerObject)->AddComponent<ui::Image>();
    line->container_view = container;
    line->id_label = GameObject::Create("id_label", root)->AddComponent<ui::Text>();
    line->fountainAnim = GameObject::Create("fountain", root)->AddComponent<FountainAnim>();
    return line;
}

BuyMineBlock* MinesPrefab::BuildBuyBlock(GameObject* parent) {
    GameObject* root = GameObject::Create("BuyMineBlock", parent);
    auto* block = root->AddComponent<BuyMineBlock>();
    GameObject* visible = GameObject::Create("byMineBlock", root);
    block->byMineBlock = visible;
    auto makeButton = [visible](const char* name, float x) {
        GameObject* object = GameObject::Create(name, visible);
        object->localPosition = {x, 0, 0};
        auto* button = object->AddComponent<BuyMineButton>();
        button->button = object->AddComponent<ui::Button>();
        button->price_text = GameObject::Create("price", object)->AddComponent<ui::Text>();
        button->currency_icon = GameObject::Create("icon", object)->AddComponent<ui::Image>();
        button->not_enough_cover = GameObject::Create("cover", object);
        return button;
    };
    block->soft_button = makeButton("soft_button", -1.5f);
    block->hard_button = makeButton("hard_button", 1.5f);
    GameObject* animationObject = GameObject::Create("animationAddedMine", root);
    auto* animation = animationObject->AddComponent<AnimationAddedMine>();
    animation->pick = GameObject::Create("pick", animationObject)->AddComponent<ui::RectTransform>();
    animation->hammer = GameObject::Create("hammer", animationObject)->AddComponent<ui::RectTransform>();
    animationObject->SetActive(false);
    block->animationAddedMine = animation;
    return block;
}

MinesController* MinesPrefab::Build(GameObject* parent) {
    RegisterViews();
    GameObject* root = GameObject::Create("MinesController", parent);
    auto* controller = root->AddComponent<MinesController>();
    for (int slot = 0; slot < MinesController::m_MaxMinesCount; ++slot) {
        MineLine* line = BuildShaft(root, slot);
        line->GetGameObject()->SetActive(false);
        controller->all_mines.emplace_back(line);
    }
    controller->buy_block = BuildBuyBlock(root);
    return controller;
}
