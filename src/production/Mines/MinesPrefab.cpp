/*
 * Builds the mine's object tree in code and wires its components to one another. Build registers
 * the two view factories first, then creates the controller, fills its slot list from BuildShaft
 * and attaches the block from BuildBuyBlock. A slot holds the fixed parts, such as anchors, labels
 * and tap area, while rock, ore pile and veins belong to the registered shaft view. Positions
 * inside a slot are relative to its middle line, so moving the slot's root moves all its parts.
 */
#include "production/Mines/MinesPrefab.h"

#include <string>

#include "core/CustomEventTrigger.h"
#include "core/TextLocalizer.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Text.h"
#include "production/Views/FountainItem.h"
#include "production/Views/LinePartsPrefab.h"
#include "production/Views/LineViewPrefab.h"
#include "production/Views/MineInactiveNotVisibleObject.h"
#include "production/Views/MineView.h"
#include "production/Views/SceneLook.h"
#include "production/Views/WalkFacing.h"
#include "production/Mine/MineContainerView.h"
#include "production/Widgets/WorkerProgressPrefab.h"
#include "production/Workers/MineWorker.h"

using engine::GameObject;

void MinesPrefab::RegisterViews() {
    // The Has checks let Build run more than once without registering a name twice. Both factories
    // capture nothing and make a new object under the given parent on each run.
    if (!LineViewPrefab::Has(kShaftView))
        LineViewPrefab::Register(kShaftView, [](GameObject* parent) {
            using namespace SceneLook;
            GameObject* root = GameObject::Create("ShaftView", parent);
            auto* view = root->AddComponent<MineView>();
            // The ore waiting for the lift, on the floor by the lift's column.
            GameObject* goods = GameObject::Create("goods", root);
            // Shares its x with the container and id labels of BuildShaft, so pile, amount and
            // number form one column. The lower pieces reach down to -0.62 - 0.18 = -0.8, about
            // level with the miners' feet at -0.35 - 0.465 = -0.815.
            goods->localPosition = {-1.05f, -0.62f, 0};
            SpriteAt(goods, "ore", "ore", {-0.2f, 0}, {0.36f, 0.36f}, kPile);
            SpriteAt(goods, "ore2", "ore", {0.18f, 0.02f}, {0.36f, 0.36f}, kPile);
            SpriteAt(goods, "ore3", "ore", {0, 0.2f}, {0.36f, 0.36f}, kPile + 1);
            view->goods = goods;
            view->bukket = GameObject::Create("bukket", root);
            // The extra 0.02 makes neighbouring rocks overlap, 3.02 high at a spacing of 3.0, so
            // no gap shows between shafts.
            view->m_MeshRenderer = SpriteAt(root, "rock", "shaft_rock", {0, 0}, {kSceneWidth, kShaftSpacing + 0.02f}, kRock);
            view->m_InGroundResources.emplace_back(SpriteAt(root, "vein", "ore", {2.95f, -0.2f}, {0.5f, 0.5f}, kProps));
            view->m_InGroundResources.emplace_back(SpriteAt(root, "vein2", "ore", {2.75f, 0.15f}, {0.35f, 0.35f}, kProps));
            return root;
        });
    if (!LineViewPrefab::Has(kOrePiece))
        LineViewPrefab::Register(kOrePiece, [](GameObject* parent) {
            GameObject* root = GameObject::Create("OrePiece", parent);
            auto* item = root->AddComponent<FountainItem>();
            item->m_Sprites.emplace_back(SceneLook::Sprite(root, "ore", {0.3f, 0.3f}, SceneLook::kCabin + 1));
            return root;
        });
}

MineLine* MinesPrefab::BuildShaft(GameObject* parent, int slot) {
    using namespace SceneLook;
    GameObject* root = GameObject::Create("Mine" + std::to_string(slot), parent);
    // Slots run downwards: slot 0 sits at y 0, slot 2 at -6.
    root->localPosition = {0, -kShaftSpacing * static_cast<float>(slot), 0};
    // The lift's column at the left and the tunnel to the right; the rock around them is the
    // shaft view's.
    SpriteAt(root, "lift_column", "lift_shaft", {kLiftX, 0}, {1.0f, kShaftSpacing + 0.02f}, kShaftColumn);
    // Spans x -1.65 to 3.25, just right of the lift column, which ends at -1.8. The click catcher
    // below repeats this centre and size, so change both together or the tap area no longer
    // matches the picture.
    ui::SpriteRenderer* tunnel = SpriteAt(root, "tunnel", "shaft_tunnel", {0.8f, -0.15f}, {4.9f, 2.1f}, kTunnel);
    auto* line = root->AddComponent<MineLine>();
    auto* hider = tunnel->GetGameObject()->AddComponent<Render::MineInactiveNotVisibleObject>();
    hider->m_MineLine = line;
    hider->m_SpriteRenderer = tunnel;
    // A function rather than a ready object: each call makes another miner under the parent it is
    // given. It captures nothing, so it stays valid after BuildShaft has returned.
    line->m_WorkerTemplate = [](GameObject* workers) {
        GameObject* miner = GameObject::Create("Miner", workers);
        miner->AddComponent<WalkFacing>()->sprite = Sprite(miner, "miner", {0.62f, 0.93f}, kWorkers);
        auto* worker = miner->AddComponent<MineWorker>();
        // The sprite's top is 0.93 / 2 = 0.465 above the miner's centre, so 0.52 puts the bar just
        // over the head.
        worker->progress_slider = WorkerProgressPrefab::Build(miner, {0, 0.52f}, 0.6f);
        return worker;
    };
    // Miners walk on the floor from the pile by the lift to the ore face; the ore face's
    // place comes from the shaft's view config.
    line->a = GameObject::Create("a", root);
    line->a->localPosition = {-0.7f, kFloorY, 0};
    line->b = GameObject::Create("b", root);
    line->b->localPosition = {2.3f, kFloorY, 0};
    line->lift_anchor = GameObject::Create("lift_anchor", root);
    line->lift_anchor->localPosition = {kLiftX, kFloorY, 0};
    line->lift_bottom_anchor = GameObject::Create("lift_bottom_anchor", root);
    // One full spacing down is the middle line of the next slot: for slot 1, -3 - 3 = -6, where
    // slot 2 sits.
    line->lift_bottom_anchor->localPosition = {kLiftX, -kShaftSpacing, 0};
    line->workers_parent = GameObject::Create("workers", root);
    line->view_rootMine = GameObject::Create("view_rootMine", root);
    line->view_rootLiftBlock = GameObject::Create("view_rootLiftBlock", root);
    // Content placed at the origin of this root is centred on the lift column, while view_rootMine
    // keeps the slot's own origin.
    line->view_rootLiftBlock->localPosition = {kLiftX, 0, 0};
    // A tap anywhere on the shaft sets its miners to work; the work button shows where.
    GameObject* catcher = GameObject::Create("worker_click_catcher", root);
    catcher->localPosition = {0.8f, -0.15f, 0};
    catcher->AddComponent<ui::BoxCollider2D>()->size = {4.9f, 2.1f};
    line->worker_click_catcher = catcher->AddComponent<Utility::UIElements::CustomEventTrigger>();
    // Left of the HUD's side column down the screen's right edge, which every shaft passes
    // under as the mine is scrolled.
    GameObject* work = GameObject::Create("work_button", root);
    // Only a picture and a label, with no collider or button component added here. It spans x 1.3
    // to 2.4 and y 0.29 to 0.71, which lies inside the click catcher's area.
    work->localPosition = {1.85f, 0.5f, 0};
    Sprite(work, "button_orange", {1.1f, 0.42f}, kLabels);
    Label(work, "text", "WORK", {0, 0.01f}, 0.22f, kLabels + 1);
    line->upgrade_button = LinePartsPrefab::UpgradeButton(root);
    line->upgrade_button->GetGameObject()->localPosition = {0.35f, 0.5f, 0};
    GameObject* containerObject = GameObject::Create("container_view", root);
    containerObject->localPosition = {-1.05f, 0.05f, 0};
    MakeWorldCanvas(containerObject, {1.0f, 0.34f}, kLabels);
    containerObject->AddComponent<ui::Image>()->sprite = "hud_panel";
    auto* container = containerObject->AddComponent<MineContainerView>();
    // Sizes inside a canvas are a hundred times its world size: 1.0 by 0.34 gives 100 by 34, and
    // the text takes 96 by 32 of it.
    container->label = TextIn(Rect(containerObject, "amount", {0, 0}, {96, 32}), 22);
    container->label->bold = true;
    line->container_view = container;
    GameObject* idObject = GameObject::Create("id_label", root);
    idObject->localPosition = {-1.05f, 0.55f, 0};
    MakeWorldCanvas(idObject, {0.5f, 0.4f}, kLabels);
    idObject->AddComponent<ui::Image>()->sprite = "notify_badge";
    line->id_label = TextIn(Rect(idObject, "text", {0, 0}, {50, 40}), 24);
    line->id_label->bold = true;
    line->fountainAnim = GameObject::Create("fountain", root)->AddComponent<FountainAnim>();
    return line;
}

BuyMineBlock* MinesPrefab::BuildBuyBlock(GameObject* parent) {
    using namespace SceneLook;
    GameObject* root = GameObject::Create("BuyMineBlock", parent);
    auto* block = root->AddComponent<BuyMineBlock>();
    // The visible parts get an object of their own beside the animation's, so either can be
    // switched on or off without the other.
    GameObject* visible = GameObject::Create("byMineBlock", root);
    block->byMineBlock = visible;
    SpriteAt(visible, "rock", "shaft_rock", {0, 0}, {kSceneWidth, kShaftSpacing + 0.02f}, kRock);
    Label(visible, "title", TextLocalizer::Localize("NewShaft_Title"), {0.8f, 0.75f}, 0.3f, kLabels, {1, 0.95f, 0.75f, 1});
    auto makeButton = [visible](const char* name, float x, const char* look, const char* icon) {
        GameObject* object = GameObject::Create(name, visible);
        object->localPosition = {x, -0.1f, 0};
        MakeWorldCanvas(object, {1.9f, 0.7f}, kButtons);
        object->AddComponent<ui::Image>()->sprite = look;
        auto* button = object->AddComponent<BuyMineButton>();
        button->button = object->AddComponent<ui::Button>();
        // The shade of a price the wallet cannot pay dims the button under its price and
        // icon, which stay readable.
        GameObject* cover = Rect(object, "cover", {0, 0}, {190, 70});
        auto* shade = cover->AddComponent<ui::Image>();
        // The same sprite as the button's face, so the shade keeps its outline.
        shade->sprite = look;
        shade->color = {0.15f, 0.15f, 0.15f, 0.55f};
        // The shade covers the whole 190 by 70 face, so it is kept out of raycasts and leaves taps
        // to the button.
        shade->raycastTarget = false;
        button->not_enough_cover = cover;
        button->price_text = TextIn(Rect(object, "price", {18, 0}, {140, 60}), 30);
        button->price_text->bold = true;
        button->currency_icon = Rect(object, "icon", {-66, 0}, {44, 44})->AddComponent<ui::Image>();
        button->currency_icon->sprite = icon;
        button->currency_icon->raycastTarget = false;
        return button;
    };
    // Both left of the HUD's side column, as the shafts' WORK buttons.
    block->soft_button = makeButton("soft_button", -0.6f, "button_green", "soft_currency");
    block->hard_button = makeButton("hard_button", 1.5f, "button_blue", "hard_currency");
    GameObject* animationObject = GameObject::Create("animationAddedMine", root);
    auto* animation = animationObject->AddComponent<AnimationAddedMine>();
    animation->pick = GameObject::Create("pick", animationObject)->AddComponent<ui::RectTransform>();
    animation->hammer = GameObject::Create("hammer", animationObject)->AddComponent<ui::RectTransform>();
    // Starts switched off, and the pick and hammer with it as its children.
    animationObject->SetActive(false);
    block->animationAddedMine = animation;
    return block;
}

MinesController* MinesPrefab::Build(GameObject* parent) {
    // Comes first so that both names are registered before a shaft view can be asked for.
    RegisterViews();
    GameObject* root = GameObject::Create("MinesController", parent);
    auto* controller = root->AddComponent<MinesController>();
    for (int slot = 0; slot < MinesController::m_MaxMinesCount; ++slot) {
        MineLine* line = BuildShaft(root, slot);
        line->GetGameObject()->SetActive(false);
        // Appended in slot order, so all_mines[i] is the shaft at y -3 * i. Each one starts
        // inactive.
        controller->all_mines.emplace_back(line);
    }
    controller->buy_block = BuildBuyBlock(root);
    return controller;
}
