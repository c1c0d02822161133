#pragma once
// The manager seat of one line (a shaft, the lift, the warehouse): the seated manager's
// figure with its ability button and the glow of a running ability, or the empty seat. The
// manager controller drives it; the seat's line tells it whether the line is on screen.
#include <memory>
#include <string>

#include "core/CustomEventTrigger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "production/Characters/Character.h"
#include "production/IVisible.h"
#include "production/LocationKeys.h"
#include "production/Managers/EffectConfig.h"
#include "production/Managers/IManagerData.h"
#include "production/Managers/ManagerButton.h"

class Manager final : public engine::Component, public IVisible {
public:
    using ManagerDataPtr = std::shared_ptr<IManagerData>;

    // The seat was tapped.
    engine::Event<Manager&> OnClick;
    // The ability button was pressed (in any state): the seated manager (null on an empty
    // seat) and the seat's line.
    engine::Event<ManagerDataPtr, LineKey> OnActivated;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> empty_view;
    engine::Ref<Utility::UIElements::CustomEventTrigger> manager_click_catcher;
    engine::Ref<ManagerButton> button;
    // Shown while the ability is active.
    engine::Ref<engine::GameObject> active_effect;
    // The ability's glow, and its particles (a ParticleSystemRenderer on the same object
    // takes the glow's material).
    engine::Ref<ui::Image> effectActivateManager;
    engine::Ref<ui::ParticleSystem> effectPartical;

    // Binds the seat to its line: a tap on the seat raises OnClick, a press of the ability
    // button OnActivated.
    void Init(const LineKey& key);

    // Seats the manager: `new_view` (the manager's figure) moves under the seat.
    void SetManager(ManagerDataPtr data, const std::string& effect_sprite, ::Character* new_view);
    // Empties the seat.
    void SetFree();
    // Shows the ability's phase on the button and on the figure.
    void SetState(TimerState state);
    void SetEffect(const EffectConfig& effectConfig);
    void DeactiveEffect();

    void Invisible() override;
    void Visible() override;

    ::Character* Character() const { return character.Get(); }
    const ManagerDataPtr& Data() const { return m_Data; }
    const LineKey& Key() const { return m_Key; }
    ProductionGroup Group() const { return m_Key.group; }
    // The seated manager's kind; MoveSpeed on an empty seat.
    ::ManagerType Type() const { return m_Data ? m_Data->ManagerType() : ::ManagerType::MoveSpeed; }
    const std::string& EffectSprite() const { return effect_sprite; }
    bool IsVisible() const { return m_IsVisible; }
    ui::Image* EffectActivateManager() const { return effectActivateManager.Get(); }
    ui::ParticleSystem* EffectPartical() const { return effectPartical.Get(); }
    bool IsGlowPulsing() const { return effectActivateManagerTween && effectActivateManagerTween->IsActive(); }

protected:
    void OnDestroy() override;

private:
    void RemoveView();
    void StopGlowTween();

    engine::Ref<::Character> character;
    std::string effect_sprite;
    ManagerDataPtr m_Data;
    LineKey m_Key = LineKey::Mine(0);
    tween::TweenPtr effectActivateManagerTween;
    bool m_IsVisible = false;
    bool m_ClickBound = false;
    engine::Subscription m_ButtonSubscription;
};
