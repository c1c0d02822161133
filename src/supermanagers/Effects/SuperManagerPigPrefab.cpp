/*
 * Builds the pig's object tree in code and wires it to its animation and controller. The
 * controller sits on the figure's own object, where the piggy bank effect looks for it, while
 * everything visible hangs below one "Pig" object that can be switched on and off as a whole.
 */
#include "supermanagers/Effects/SuperManagerPigPrefab.h"

#include "production/Characters/Character.h"
#include "production/Views/SceneLook.h"
#include "supermanagers/Effects/SuperManagerPigController.h"

namespace SuperManagerPigPrefab {

SuperManagerPigController* Attach(Character* character) {
    using engine::GameObject;
    using namespace SceneLook;
    if (!character) return nullptr;
    GameObject* owner = character->GetGameObject();
    // A second controller would bring a second pig, so an existing one ends the call here.
    if (auto* existing = owner->GetComponent<SuperManagerPigController>()) return existing;
    auto* controller = owner->AddComponent<SuperManagerPigController>();

    // Beside the figure's head, under the shaft's level badge and over the ability's timer,
    // in front of the workers.
    GameObject* pigObject = GameObject::Create("Pig", owner);
    pigObject->localPosition = {2.3f, 1.15f, 0};
    // The scale applies to all children: the amount's x offset of 0.62 ends up at 2.3 + 2.2 × 0.62
    // = 3.664 beside the figure.
    pigObject->localScale = {2.2f, 2.2f, 1};
    auto* pig = pigObject->AddComponent<PigTween>();
    GameObject* bodyScale = GameObject::Create("BodyScale", pigObject);
    GameObject* body = GameObject::Create("Body", bodyScale);
    Sprite(body, "pig_body", {0.62f, 0.46f}, kLabels + 2);
    GameObject* head = GameObject::Create("Head", bodyScale);
    head->localPosition = {0.2f, 0.06f, 0};
    Sprite(head, "pig_head", {0.3f, 0.3f}, kLabels + 3);
    GameObject* legs = GameObject::Create("Legs", bodyScale);
    legs->localPosition = {0, -0.2f, 0};
    Sprite(legs, "pig_legs", {0.44f, 0.12f}, kLabels + 1);
    // The coin slot on the back: the coins drop into it.
    GameObject* goldMarker = GameObject::Create("GoldPos", pigObject);
    goldMarker->localPosition = {-0.05f, 0.3f, 0};
    GameObject* gold1 = GameObject::Create("Gold1", pigObject);
    GameObject* gold2 = GameObject::Create("Gold2", pigObject);
    gold1->localPosition = gold2->localPosition = goldMarker->localPosition;
    // The coins share the legs' layer, one below the body. Their picture is a placeholder until
    // WorkPig sets the location's own coin.
    controller->m_Coin = Sprite(gold1, "icon_soft_island1", {0.14f, 0.14f}, kLabels + 1);
    controller->m_Coin2 = Sprite(gold2, "icon_soft_island1", {0.14f, 0.14f}, kLabels + 1);
    GameObject* bodyMarker = GameObject::Create("BodyPos", pigObject);
    GameObject* headMarker = GameObject::Create("HeadPos", pigObject);
    // The markers sit outside "BodyScale", so scaling the body does not move them. This one must
    // match the head's offset, while the body's stays at the origin like the body itself.
    headMarker->localPosition = head->localPosition;

    GameObject* puff = GameObject::Create("Puff", pigObject);
    auto* effect = puff->AddComponent<ui::ParticleSystem>();
    // The puff neither repeats nor starts by itself; it has to be played.
    effect->loop = false;
    effect->playOnAwake = false;
    effect->duration = 0.6f;

    // The amount with its coin to the right of the pig.
    GameObject* amount = GameObject::Create("Amount", pigObject);
    amount->localPosition = {0.62f, 0.02f, 0};
    controller->m_PigCoinIcon = SpriteAt(amount, "Coin", "icon_soft_island1", {-0.05f, 0}, {0.18f, 0.18f}, kLabels + 4);
    controller->m_CoinReward = Label(amount, "Text", "", {0.4f, 0}, 0.2f, kLabels + 4, {1, 0.95f, 0.6f, 1});

    pig->m_BodyScale = bodyScale;
    pig->m_Body = body;
    pig->m_Head = head;
    pig->m_Gold1 = gold1;
    pig->m_Gold2 = gold2;
    pig->m_UnScale = {engine::Ref<GameObject>(legs)};
    pig->m_Effect = effect;
    pig->m_StartBodyPos = bodyMarker;
    pig->m_StartHeadPos = headMarker;
    pig->m_StartGoldPos = goldMarker;
    controller->m_Pig = pig;
    // Hiding comes last because DeactivatePig skips references that are not set; called before the
    // wiring, it would leave the pig visible.
    controller->DeactivatePig();
    return controller;
}

}  // namespace SuperManagerPigPrefab
