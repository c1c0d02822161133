/*
 * Drives a figure's renderers and animator through references that may be unset, so nearly every
 * method tests its target and quietly skips a missing one. The animation setters go through
 * PlayAnimation, which ignores inactive figures, and some of them also hide the tool. Carried
 * objects are instantiated copies held one at a time, and event clothes are sprites placed into
 * typed slots.
 */
#include "production/Characters/Character.h"

#include "production/Characters/Trolley.h"
#include "production/ILocationsViewSource.h"
#include "core/Hollin/Beans.h"

std::vector<ui::SpriteRenderer*> Character::AllSpriteRenderers() const {
    return GetGameObject() ? GetGameObject()->GetComponentsInChildren<ui::SpriteRenderer>(true) : std::vector<ui::SpriteRenderer*>{};
}

void Character::SetBonusOrder(int value) {
    // The number is only stored; the renderers receive the layer name, not this value.
    m_BonusOrder = value;
    for (auto* renderer : AllSpriteRenderers()) renderer->sortingLayerName = "Game";
}

void Character::SetBodyColor(engine::Color color) {
    for (auto& skin : skin_sprites)
        if (auto* renderer = skin.Get()) renderer->color = color;
}

void Character::SetHairColor(engine::Color color) {
    if (auto* renderer = hair.Get()) renderer->color = color;
    if (auto* renderer = beard.Get()) renderer->color = color;
}

void Character::SetHair(const std::string& sprite) {
    if (auto* renderer = hair.Get()) renderer->sprite = sprite;
}

void Character::SetBeard(const std::string& sprite) {
    if (auto* renderer = beard.Get()) renderer->sprite = sprite;
}

void Character::PlayAnimation(const std::string& name) {
    auto* a = animator.Get();
    // Callers get no sign that the request was dropped, and it is not replayed when the figure
    // becomes active later.
    if (!a || !a->IsEnabled() || !GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return;
    a->Play(name);
}

void Character::HideTool() {
    if (auto* tool = equipment.Get()) tool->SetEnabled(false);
}

void Character::SetIdleAnim() {
    PlayAnimation("Idle");
    // Runs even when PlayAnimation returned early, so an inactive figure still loses its tool.
    HideTool();
}

void Character::SetMinerAnim(MinerAnims anim) {
    PlayAnimation(ToString(anim));
    HideTool();
}

// Unlike the miner and shopper variants, this leaves the tool renderer as it was.
void Character::SetLiftAnim(LifterAnims anim) { PlayAnimation(ToString(anim)); }

void Character::SetShopperAnim(ShopperAnims anim) {
    PlayAnimation(ToString(anim));
    HideTool();
}

void Character::SetManagerAnim(ManagerAnims anim) { PlayAnimation(ToString(anim)); }

void Character::SetAnim(const WorkerEquipKey& key) {
    // Stored before the activity test, so the getters report the key's tool even for an inactive
    // figure. HideTool does not reset these fields; they tell which key came last, not what is
    // visible now.
    m_EquipmentSprite = key.equipment;
    m_EquipmentEnabled = true;
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return;
    PlayAnimation(key.animation_key);
    if (auto* tool = equipment.Get()) {
        tool->sprite = key.equipment;
        tool->SetEnabled(true);
    }
}

void Character::SetAnim(const std::string& name) {
    // Goes straight to the animator, without the enabled and active checks of PlayAnimation.
    if (auto* a = animator.Get()) a->Play(name);
}

void Character::SetEnabledAnimation(bool enabled) {
    if (auto* a = animator.Get()) a->SetEnabled(enabled);
}

void Character::SetEqipedObject(const engine::GameObject& original, const std::string& material, const std::string& icon, bool scaleToTarget) {
    if (auto* previous = m_EquipedObject.Get()) engine::Object::Destroy(previous);
    // Cleared at once so that the reference does not point at the destroyed object while the new
    // copy is being made.
    m_EquipedObject = nullptr;
    engine::GameObject* mount = cart_root.Get();
    // Without a cart mount the object hangs directly on the figure.
    if (!mount) mount = GetGameObject();
    engine::GameObject* copy = engine::GameObject::Instantiate(original, mount);
    // Scale and position are set after parenting, so the copy sits at the mount's origin whatever
    // offset the template had.
    copy->localScale = engine::Vector3::One();
    copy->localPosition = {};
    // Templates may be kept switched off; the carried copy is always shown.
    copy->SetActive(true);
    m_EquipedObject = copy;
    if (auto* trolley = copy->GetComponent<Trolley>()) {
        auto* locations = Hollin::Beans::Find<ILocationsViewSource>();
        trolley->SetIconCoin(locations ? locations->GetCurrentSpriteCurrency() : std::string());
        trolley->SetMaterial(material);
        trolley->SetResourceIcon(icon, scaleToTarget);
    }
}

void Character::DeActiveAddedCloth() {
    for (auto& slot : characterExtraClothes)
        if (auto* renderer = slot.renderer.Get()) renderer->GetGameObject()->SetActive(false);
}

void Character::SetAddedClothes(bool onEventIsland, const EventWorkerClothes* eventConfig) {
    // Leaves slots as they are, including ones shown earlier; hiding them is the job of
    // DeActiveAddedCloth.
    if (!onEventIsland || !eventConfig) return;
    auto slotOf = [this](ExtraClothes type) -> ui::SpriteRenderer* {
        for (auto& slot : characterExtraClothes)
            if (slot.type == type) return slot.renderer.Get();
        // A figure may lack a slot for some clothes type; both loops below then skip that item.
        return nullptr;
    };
    // The two passes are independent: the first only changes sprites, the second only switches
    // slots on. A slot that gets a sprite but is not in stackExtraClothes keeps its current
    // visibility.
    const auto& clothes = sexCharacter == Sex::Male ? eventConfig->manWorkerCloth : eventConfig->womanWorkerCloth;
    for (const auto& cloth : clothes)
        if (auto* renderer = slotOf(cloth.type)) renderer->sprite = cloth.sprite;
    for (ExtraClothes type : eventConfig->stackExtraClothes)
        if (auto* renderer = slotOf(type)) renderer->GetGameObject()->SetActive(true);
}

void Character::OnCloned(const engine::CloneMap& map) {
    // Every reference into the figure's own tree has to be listed here; one left out would not be
    // redirected to the copy's parts.
    map.Remap(animator);
    map.Remap(cart_root);
    map.Remap(hair);
    map.Remap(beard);
    map.Remap(equipment);
    map.Remap(hat);
    map.Remap(auraManager);
    for (auto& skin : skin_sprites) map.Remap(skin);
    for (auto& slot : characterExtraClothes) map.Remap(slot.renderer);
    // A copy carries its own copy of the cart (if any), not the original's.
    map.Remap(m_EquipedObject);
}
