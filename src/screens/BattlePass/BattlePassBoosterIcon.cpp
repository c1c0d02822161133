/*
 * Passes the booster flag to the animator and draws the glow from the animator's state, not from
 * the flag. The flag comes from the booster controller's events or from UpdateState. LateUpdate
 * then shows the glow just while the active state plays. Init binds the tap to whatever m_Callback
 * holds at that moment, so UpdateState may come before or after it.
 */
#include "screens/BattlePass/BattlePassBoosterIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "progression/Boosters/BoosterController.h"

void BattlePassBoosterIcon::Start() {
    auto* boosters = BoosterController::Instance();
    // Without a controller nothing is subscribed, and the flag then changes through UpdateState
    // alone.
    if (!boosters) return;
    SetBoosterActive(boosters->Effect() > 1);
    // An instant-cash activation starts no timed booster, and the light goes out when the last
    // timed one ends: the multiplier says whether one runs.
    m_OnBooster = boosters->OnBoosterActivate.Subscribe([this, boosters](float) { SetBoosterActive(boosters->Effect() > 1); });
    // A multiplier of 1 changes nothing and counts as no booster; 2, for example, turns the light
    // on.
    m_OnBoosterEnd = boosters->OnEffectTimeLeft.Subscribe([this](float effect) { SetBoosterActive(effect > 1); });
}

void BattlePassBoosterIcon::LateUpdate() {
    ui::Image* glow = m_Glow.Get();
    if (!glow) return;
    ui::Animator* animator = m_Animator.Get();
    const ui::AnimatorStateInfo state = animator ? animator->GetCurrentAnimatorStateInfo() : ui::AnimatorStateInfo{};
    const bool lit = state.IsName(kActiveState);
    if (glow->GetGameObject()->ActiveSelf() != lit) glow->GetGameObject()->SetActive(lit);
    if (!lit) return;
    // One lap of the state turns the rays by one ray's spacing, so the loop shows no seam.
    const float lap = std::fmod(std::max(state.normalizedTime, 0.f), 1.f);
    // The wave starts each lap at 0.5, peaks at a lap of 0.25 and bottoms out at 0.75. Alpha thus
    // swings between 1 and 0.85, and scale between 1.02 and 0.95. A normalized time of 2.25 gives
    // the lap 0.25.
    const float wave = 0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * lap);
    glow->color.a = 0.85f + 0.15f * wave;
    const float scale = 0.95f + 0.07f * wave;
    glow->GetGameObject()->localScale = {scale, scale, 1};
    // Half a lap gives 11.25 degrees. The angle is set outright, not added up, so it cannot drift
    // over many laps.
    glow->GetGameObject()->localRotation = kRaySpacing * lap;
}

void BattlePassBoosterIcon::SetBoosterActive(bool active) {
    m_BoosterActive = active;
    if (m_Animator) m_Animator->SetBool("boosterActive", active);
}

void BattlePassBoosterIcon::UpdateState(const std::map<std::string, Value>& valuesMap) {
    // A missing key, or a value of another type, leaves the present setting as it is.
    if (auto it = valuesMap.find("boosterActive"); it != valuesMap.end())
        if (auto* active = std::get_if<bool>(&it->second)) SetBoosterActive(*active);
    if (auto it = valuesMap.find("callback"); it != valuesMap.end())
        if (auto* callback = std::get_if<std::function<void()>>(&it->second)) m_Callback = *callback;
}

void BattlePassBoosterIcon::Init() {
    if (!m_Button) return;
    // Clearing first lets Init run again without one tap calling the callback twice. It also
    // removes listeners that others put on this button.
    m_Button->onClick.RemoveAllListeners();
    m_Button->onClick.AddListener([this] {
        if (m_Callback) m_Callback();
    });
}

void BattlePassBoosterIcon::Unsubscribe() {
    if (m_Button) m_Button->onClick.RemoveAllListeners();
}
