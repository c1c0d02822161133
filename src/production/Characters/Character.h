#pragma once
// A worker or manager figure: a tree of sprite renderers with an animator. It plays the
// figure's animations, shows the tool in hand or the carried trolley, takes its look (hair,
// beard, colours) and dresses for the event island.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Renderer.h"
#include "production/Characters/CharacterEnums.h"
#include "production/Characters/EventWorkerClothes.h"
#include "production/Characters/WorkerEquipKey.h"

class Character final : public engine::Component {
public:
    ENGINE_CLONEABLE(Character)

    struct ExtraClothesSlot {
        engine::Ref<ui::SpriteRenderer> renderer;
        ExtraClothes type = ExtraClothes::Apron;
    };

    // ---- set by the template ----
    engine::Ref<ui::Animator> animator;
    engine::Ref<engine::GameObject> cart_root;
    engine::Ref<ui::SpriteRenderer> hair;
    engine::Ref<ui::SpriteRenderer> beard;
    engine::Ref<ui::SpriteRenderer> equipment;
    engine::Ref<ui::SpriteRenderer> hat;
    engine::Ref<ui::SpriteRenderer> auraManager;
    std::vector<engine::Ref<ui::SpriteRenderer>> skin_sprites;
    Sex sexCharacter = Sex::Male;
    std::vector<ExtraClothesSlot> characterExtraClothes;

    int BonusOrder() const { return m_BonusOrder; }
    void SetBonusOrder(int value);
    ui::SpriteRenderer* Equipment() const { return equipment.Get(); }
    void SetEquipment(ui::SpriteRenderer* renderer) { equipment = renderer; }
    engine::GameObject* TrolleyRoot() const { return cart_root.Get(); }
    void SetTrolleyRoot(engine::GameObject* root) { cart_root = root; }
    ui::SpriteRenderer* Hair() const { return hair.Get(); }
    ui::SpriteRenderer* Hat() const { return hat.Get(); }
    Sex SexCharacter() const { return sexCharacter; }
    const std::vector<ExtraClothesSlot>& CharacterExtraClothes() const { return characterExtraClothes; }
    // The carried object made by SetEqipedObject, or null.
    engine::GameObject* EquipedObject() const { return m_EquipedObject.Get(); }

    // ---- look ----
    void SetBodyColor(engine::Color color);
    void SetHairColor(engine::Color color);
    void SetHair(const std::string& sprite);
    // Only for a figure with a beard renderer.
    void SetBeard(const std::string& sprite);

    // ---- animation ----
    // Plays the state, when the animator is enabled and the figure is active.
    void PlayAnimation(const std::string& name);
    void SetIdleAnim();
    void SetMinerAnim(MinerAnims anim);
    void SetLiftAnim(LifterAnims anim);
    void SetShopperAnim(ShopperAnims anim);
    void SetManagerAnim(ManagerAnims anim);
    // Remembers the key's tool; when the figure is active, plays the key's animation and shows
    // the tool.
    void SetAnim(const WorkerEquipKey& key);
    void SetAnim(const std::string& name);
    void SetEnabledAnimation(bool enabled);

    // Replaces the carried object by an active copy of `original` under the cart mount. When
    // the copy is a trolley its label shows the current location's currency, its mesh takes
    // `material` and its cargo shows `icon` (at the trolley's target scale when `scaleToTarget`).
    void SetEqipedObject(const engine::GameObject& original, const std::string& material, const std::string& icon, bool scaleToTarget);

    // ---- event clothes ----
    // Hides every extra-clothes slot.
    void DeActiveAddedCloth();
    // On the event island: the event's clothes of the figure's sex go into their slots, and
    // the event's listed slots are shown. Elsewhere nothing.
    void SetAddedClothes(bool onEventIsland, const EventWorkerClothes* eventConfig);

    void SetAura() {}
    void SetDefault() {}

    // The last tool shown through SetAnim(key).
    const std::string& EquipmentSprite() const { return m_EquipmentSprite; }
    bool EquipmentEnabled() const { return m_EquipmentEnabled; }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void HideTool();
    std::vector<ui::SpriteRenderer*> AllSpriteRenderers() const;

    engine::Ref<engine::GameObject> m_EquipedObject;
    int m_BonusOrder = 0;
    std::string m_EquipmentSprite;
    bool m_EquipmentEnabled = false;
};
