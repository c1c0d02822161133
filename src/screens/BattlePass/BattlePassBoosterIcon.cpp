#include "screens/BattlePass/BattlePassBoosterIcon.h"

#include "progression/Boosters/BoosterController.h"

void BattlePassBoosterIcon::Start() {
    auto* boosters = BoosterController::Instance();
    if (!boosters) return;
    SetBoosterActive(boosters->Effect() > 1);
    m_OnBooster = boosters->OnBoosterActivate.Subscribe([this](float) { SetBoosterActive(true); });
}

void BattlePassBoosterIcon::SetBoosterActive(bool active) {
    m_BoosterActive = active;
    if (m_Animator) m_Animator->SetBool("boosterActive", active);
}

void BattlePassBoosterIcon::UpdateState(const std::map<std::string, Value>& valuesMap) {
    if (auto it = valuesMap.find("boosterActive"); it != valuesMap.end())
        if (auto* active = std::get_if<bool>(&it->second)) SetBoosterActive(*active);
    if (auto it = valuesMap.find("callback"); it != valuesMap.end())
        if (auto* callback = std::get_if<std::function<void()>>(&it->second)) m_Callback = *callback;
}

void BattlePassBoosterIcon::Init() {
    if (!m_Button) return;
    m_Button->onClick.RemoveAllListeners();
    m_Button->onClick.AddListener([this] {
        if (m_Callback) m_Callback();
    });
}

void BattlePassBoosterIcon::Unsubscribe() {
    if (m_Button) m_Button->onClick.RemoveAllListeners();
}
