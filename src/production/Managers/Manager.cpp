/*
 * Shows one seat's manager and keeps figure, ability button and glow in step with the ability
 * timer. Init ties taps and button presses to the seat's events; SetManager then takes over a
 * figure and ends in SetState, the central step that turns a timer phase into button, pose, face
 * and glow. Visible goes through SetState again to refresh a figure that was hidden. The seat
 * destroys the figure it holds when another replaces it or the seat is freed, and the endless glow
 * pulse has to be stopped explicitly.
 */
#include "production/Managers/Manager.h"

#include <stdexcept>

#include "core/DebugExtension.h"
#include "platform/ui/ParticleSystemRenderer.h"
#include "production/Characters/Face.h"
#include "production/Characters/IUniqueAnimationCharacter.h"
#include "production/Characters/SelectFaceExpressionCommand.h"
#include "production/Managers/IManagerEffectLooks.h"
#include "production/Managers/ManagerController.h"
#include "core/Hollin/Beans.h"

namespace {

constexpr float kFigureScale = 0.4f;
// The figure sits on its chair: its hips on the seat's cushion, its back against the chair's
// and its head above it, its legs down the seat's front (a figure at the seat's middle stood
// in front of the chair).
constexpr float kSeatedHeight = 0.1f;
// The glow's height swings between these two scales; each move from one to the other lasts
// kGlowStep.
constexpr float kGlowLow = 0.7f;
constexpr float kGlowHigh = 1.2f;
constexpr float kGlowStep = 0.3f;

// Null when the figure has no such animation, so callers must check.
IUniqueAnimationCharacter* UniqueAnimation(const Character& figure) {
    engine::GameObject* go = figure.GetGameObject();
    return go ? go->GetComponent<IUniqueAnimationCharacter>() : nullptr;
}

// A registered looks provider takes precedence and the controller is the fallback. With neither
// the result is null, which SetState logs.
std::shared_ptr<EffectConfig> EffectConfigOf(const IManagerData& data) {
    if (auto* looks = Hollin::Beans::Find<IManagerEffectLooks>()) return looks->GetEffectConfig(data);
    if (auto* controller = ManagerController::Instance()) return controller->GetEffectConfig(data);
    return nullptr;
}

void InvokeCallbackUpdateViews() {
    if (auto* looks = Hollin::Beans::Find<IManagerEffectLooks>()) {
        looks->InvokeCallbackUpdateViews();
        return;
    }
    if (auto* controller = ManagerController::Instance()) controller->CallbackUpdateViews.Invoke();
}

void ShowObject(engine::Component* component, bool shown) {
    if (component && component->GetGameObject()) component->GetGameObject()->SetActive(shown);
}

}  // namespace

void Manager::Init(const LineKey& key) {
    m_Key = key;
    // Init can run again for another line, but the tap callback is added just once, or a single
    // tap would raise OnClick several times. The flag is set only when a catcher exists, so a
    // later Init can still bind it.
    if (!m_ClickBound) {
        if (auto* catcher = manager_click_catcher.Get()) {
            m_ClickBound = true;
            engine::Ref<Manager> self(this);
            // The callback is never removed from the catcher, so it holds a checked reference to
            // the seat instead of a bare this.
            catcher->AddClickCallback([self] {
                if (self) self->OnClick.Invoke(*self.Get());
            });
        }
    }
    // Dropping the old subscription keeps a repeated Init from raising OnActivated twice for one
    // press. The new handler reads m_Data and m_Key at the time of the press, so seating another
    // manager needs no new subscription.
    m_ButtonSubscription.Reset();
    if (auto* abilityButton = button.Get()) {
        m_ButtonSubscription = abilityButton->OnActivated.Subscribe([this] { OnActivated.Invoke(m_Data, m_Key); });
    }
}

void Manager::RemoveView() {
    if (auto* figure = character.Get()) {
        // Gone from the player's sight now; the object itself goes at the end of the frame.
        figure->GetGameObject()->SetActive(false);
        engine::Object::Destroy(figure->GetGameObject());
    }
    character = {};
    m_Data.reset();
}

void Manager::SetManager(ManagerDataPtr data, const std::string& sprite, ::Character* new_view) {
    // Seated again with the figure it already shows: keep it.
    if (character.Get() == new_view) character = {};
    // Destroys whatever character still points to, so a figure that is being kept must be detached
    // first. It also clears m_Data; data is taken by value, so the manager survives even if this
    // seat held it.
    RemoveView();
    character = new_view;
    if (auto* figure = character.Get()) {
        engine::GameObject* go = figure->GetGameObject();
        go->SetParent(GetGameObject());
        go->localPosition = {0, kSeatedHeight, 0};
        go->localScale = {kFigureScale, kFigureScale, kFigureScale};
        if (m_IsVisible) figure->SetManagerAnim(ManagerAnims::Manager1);
        figure->SetBonusOrder(0);
        // The lift's seat stands beside the cabin and is seen whenever the mine is.
        go->SetActive(Group() == ProductionGroup::Lift || m_IsVisible);
    }
    if (auto* empty = empty_view.Get()) empty->SetActive(false);
    effect_sprite = sprite;
    m_Data = std::move(data);
    ShowObject(button.Get(), true);
    if (!m_Data) {
        DebugExtension::LogError(*this, "SetManager without manager data at " + m_Key.ToString());
        return;
    }
    // Comes last because SetState reads the figure, the sprite and m_Data set above.
    SetState(m_Data->Timer().TimerState());
}

void Manager::SetFree() {
    RemoveView();
    if (auto* empty = empty_view.Get()) empty->SetActive(true);
    ShowObject(button.Get(), false);
    if (auto* effect = active_effect.Get()) effect->SetActive(false);
    DeactiveEffect();
}

// The button is updated before the figure is looked at, so it follows the timer even on a seat
// without a figure.
void Manager::SetState(TimerState state) {
    if (auto* effect = active_effect.Get()) effect->SetActive(state == TimerState::Active);
    if (auto* abilityButton = button.Get()) {
        ShowObject(abilityButton, true);
        if (state == TimerState::Ready) {
            abilityButton->SetReady(effect_sprite);
        } else {
            // Without a manager both times are 0.
            const float baseTime = m_Data ? m_Data->Timer().BaseTime() : 0.0f;
            const float timeLeft = m_Data ? m_Data->Timer().GetTimeLeft() : 0.0f;
            abilityButton->SetActivated(effect_sprite, state, baseTime, timeLeft);
        }
    }
    ::Character* figure = character.Get();
    if (!figure) {
        DebugExtension::LogError(*this, "character is null at " + m_Key.ToString());
        return;
    }
    Face* face = figure->GetComponent<Face>();
    // A figure without a face stops here, so its pose and the glow stay as they were.
    if (!face) return;
    IUniqueAnimationCharacter* unique = UniqueAnimation(*figure);
    switch (state) {
        case TimerState::Cooldown:
            figure->SetManagerAnim(ManagerAnims::Idle);
            // Undoes the special animation that the active phase switched on.
            if (unique) unique->DeactivateAnimation();
            SelectFaceExpressionCommand(face, FaceExpression::Relaxed).Execute();
            DeactiveEffect();
            break;
        case TimerState::Active: {
            if (auto config = m_Data ? EffectConfigOf(*m_Data) : nullptr)
                SetEffect(*config);
            else
                DebugExtension::LogError(*this, "no effect config for the manager at " + m_Key.ToString());
            figure->SetManagerAnim(ManagerAnims::Manager2);
            if (unique) unique->ActivateAnimation();
            SelectFaceExpressionCommand(face, FaceExpression::Angry).Execute();
            break;
        }
        case TimerState::Ready:
            figure->SetManagerAnim(ManagerAnims::Manager1);
            break;
        default:
            throw std::out_of_range("Manager >>> unknown timer state " + std::to_string(static_cast<int>(state)));
    }
}

// Can run repeatedly for the same ability, for instance when the line comes back on screen, and
// each call starts the pulse afresh.
void Manager::SetEffect(const EffectConfig& effectConfig) {
    InvokeCallbackUpdateViews();
    ui::Image* glow = effectActivateManager.Get();
    if (glow) glow->sprite = effectConfig.m_SpriteEffect;
    if (auto* particles = effectPartical.Get()) {
        ShowObject(particles, true);
        if (auto* renderer = particles->GetComponent<ui::ParticleSystemRenderer>()) {
            renderer->material = effectConfig.m_Material;
            renderer->materialColor = effectConfig.m_ColorManager;
            renderer->renderMode = ui::ParticleSystemRenderMode::VerticalBillboard;
        }
    }
    ShowObject(glow, true);
    // The previous pulse must end first, or two tweens would write the same height.
    StopGlowTween();
    if (!glow) return;
    // The tween's functions outlive this call, so they check a reference to the glow's object:
    // once it is gone the getter gives 1 and the setter does nothing.
    engine::Ref<engine::GameObject> target(glow->GetGameObject());
    auto height = [target](float endValue) {
        return tween::Tween::To<float>(
                   [target] { return target ? target->localScale.y : 1.0f; },
                   [target](float y) {
                       if (target) target->localScale.y = y;
                   },
                   endValue, kGlowStep)
            ->SetEase(tween::Ease::Linear);
    };
    auto pulse = tween::Sequence::Create();
    // Starting at height 1, the first pass goes to 0.7 and then 1.2, and the yoyo plays the next
    // one backwards. With -1 loops it doesn't finish by itself; StopGlowTween ends it.
    pulse->Append(height(kGlowLow))->Append(height(kGlowHigh))->SetLoops(-1, tween::LoopType::Yoyo)->SetTarget(target.Get());
    effectActivateManagerTween = pulse;
}

void Manager::DeactiveEffect() {
    ShowObject(effectActivateManager.Get(), false);
    StopGlowTween();
    ShowObject(effectPartical.Get(), false);
}

void Manager::StopGlowTween() {
    // The pointer is null when no pulse was started, so stopping twice does no harm.
    if (effectActivateManagerTween) {
        effectActivateManagerTween->Kill();
        effectActivateManagerTween.reset();
    }
}

void Manager::Invisible() {
    // Remembered even on an empty seat: a shaft's manager seated while the line is off screen
    // stays hidden until Visible.
    m_IsVisible = false;
    if (auto* figure = character.Get()) {
        figure->SetEnabledAnimation(false);
        figure->GetGameObject()->SetActive(false);
    }
}

void Manager::Visible() {
    m_IsVisible = true;
    auto* figure = character.Get();
    if (!figure) return;
    figure->SetEnabledAnimation(true);
    figure->GetGameObject()->SetActive(true);
    // The timer may have changed phase while the figure was hidden, so the present one is applied
    // again, after the animation has been enabled.
    if (m_Data) SetState(m_Data->Timer().TimerState());
}

void Manager::OnDestroy() {
    // The pulse loops without end and the button's handler holds a bare this, so neither may
    // outlast the seat.
    StopGlowTween();
    m_ButtonSubscription.Reset();
}
