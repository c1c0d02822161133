/*
 * Hangs extra objects on a manager's figure according to the ids of its active effects, and wires
 * them to the animation components that later move or switch them. Dress decides which of the
 * three sets apply, and each set builds its objects under the figure before handing them to its
 * component. That component also marks the figure as dressed, so a repeated call adds nothing
 * twice.
 */
#include "screens/SuperManagers/SuperManagerFigureLooks.h"

#include <algorithm>

#include "production/Characters/Character.h"
#include "production/Views/SceneLook.h"
#include "screens/SuperManagers/SuperManagerCharacterEffects.h"
#include "supermanagers/Effects/BehaviourEffects.h"
#include "supermanagers/SuperManager.h"

namespace {

using engine::GameObject;
using namespace SceneLook;

// Where the figure holds what it carries, in its own units (its feet at the origin): at its
// chest, on the side away from the seat's ability button.
constexpr engine::Vector3 kHand{-0.75f, 0.8f, 0};
// The three golems' colours, also the stops of the crystal's three-colour round.
constexpr engine::Color kRed{1, 0.25f, 0.2f, 1}, kBlue{0.25f, 0.5f, 1, 1}, kGreen{0.3f, 0.9f, 0.35f, 1};

// Looks for a part of the id, case-sensitively, in any of the manager's active effects; with no
// effects the answer is false.
bool Names(const SuperManager& manager, const std::string& part) {
    const auto& entries = manager.ManagerConfig().m_ActiveEffects;
    return std::any_of(entries.begin(), entries.end(), [&](const ActiveEffectSuperManager& e) { return e.IndexEffect.find(part) != std::string::npos; });
}

void DressGolem(GameObject* owner, engine::Color color) {
    auto* crystal = owner->AddComponent<SuperManagerGolemCrystalAnimation>();
    GameObject* holder = GameObject::Create("Crystal", owner);
    holder->localPosition = kHand;
    crystal->m_Glow = SpriteAt(holder, "Glow", "sm_golem_crystal_glow", {0, 0}, {1.5f, 1.5f}, kLabels);
    // Glow and glare start at alpha 0, so only the stone is seen until a colour round begins.
    crystal->m_Glow->color = {color.r, color.g, color.b, 0};
    crystal->m_Crystal = SpriteAt(holder, "Stone", "sm_golem_crystal", {0, 0}, {0.6f, 0.9f}, kLabels + 1);
    // The same corner from which Transition starts the glare's slide.
    crystal->m_Glare = SpriteAt(holder, "Glare", "sm_golem_glare", {-0.35f, -0.35f}, {0.4f, 0.4f}, kLabels + 2);
    crystal->m_Glare->color = {1, 1, 1, 0};
    crystal->m_ElementalColor = color;
    crystal->m_Red = kRed;
    crystal->m_Blue = kBlue;
    crystal->m_Green = kGreen;
    // Must come after m_Crystal and m_ElementalColor are set, or the stone would not get the
    // golem's colour.
    crystal->ResetColor();
}

void DressScientist(GameObject* owner) {
    GameObject* holder = GameObject::Create("PlasmaBall", owner);
    holder->localPosition = kHand;
    auto* orb = Sprite(holder, "sm_plasma_orb", {0.7f, 0.7f}, kLabels + 1);
    auto* start = GameObject::Create("ShotStart", holder)->AddComponent<ui::ParticleSystem>();
    // One burst per shot: the effect waits for PlayAttackAnimation to call Play.
    start->loop = false;
    start->playOnAwake = false;
    start->duration = 0.3f;
    // Hung on the figure rather than on the holder, so the holder's recoil does not drag the ball
    // along in flight.
    GameObject* projectile = GameObject::Create("Projectile", owner);
    Sprite(projectile, "sm_plasma_orb", {0.7f, 0.7f}, kLabels + 2);
    // Hidden until PlayAttackAnimation places and shows it. The landing effect is not set here; it
    // comes through Init.
    projectile->SetActive(false);

    auto* shot = owner->AddComponent<SuperManagerScientistAttackAnimation>();
    shot->m_StartPos = holder;
    shot->m_StartEffect = start;
    shot->m_Projectile = projectile;
    // While its ability runs it shoots the ball instead of holding it.
    owner->AddComponent<UniqueAnimationManagerScientist>()->m_StaticOrb = orb;
}

void DressDragon(GameObject* owner) {
    GameObject* hand = GameObject::Create("FireHand", owner);
    hand->localPosition = kHand;
    Sprite(hand, "sm_fire_hand", {0.6f, 0.9f}, kLabels + 1);
    // The flames sit on the hand object itself, so one switch of that object covers both the
    // picture and the fire.
    auto* fire = hand->AddComponent<ui::ParticleSystem>();
    fire->loop = true;
    owner->AddComponent<UniqueAnimationManagerDragon>()->m_FireHand = fire;
    // Lit only while its ability runs.
    hand->SetActive(false);
}

}  // namespace

// Writes the colour only on a match. On false the argument is untouched, so the caller must test
// the result before reading it.
bool SuperManagerFigureLooks::GolemColor(const std::string& kind, engine::Color& color) {
    if (kind == ElementalEffect::m_TypeEffectRed) color = kRed;
    else if (kind == ElementalEffect::m_TypeEffectBlue) color = kBlue;
    else if (kind == ElementalEffect::m_TypeEffectGreen) color = kGreen;
    else return false;
    return true;
}

void SuperManagerFigureLooks::Dress(Character& figure, const SuperManager& manager) {
    GameObject* owner = figure.GetGameObject();
    if (!owner) return;
    const auto& entries = manager.ManagerConfig().m_ActiveEffects;
    engine::Color golem;
    // Only the first effect can make a golem, and its id must equal the kind exactly, while the
    // two checks below search all effects for a part of the id. The order of the conditions
    // matters: the list is known to have a front before it is read, and the colour is used only
    // once GolemColor has set it.
    if (!entries.empty() && GolemColor(entries.front().IndexEffect, golem) && !owner->GetComponent<SuperManagerGolemCrystalAnimation>())
        DressGolem(owner, golem);
    if (Names(manager, "TeleporLiftResourcesToTrader") && !owner->GetComponent<SuperManagerScientistAttackAnimation>()) DressScientist(owner);
    if (Names(manager, "Dragon") && !owner->GetComponent<UniqueAnimationManagerDragon>()) DressDragon(owner);
}
