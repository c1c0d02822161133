#pragma once
// The booster pass's extra HUD icon: it glows while a booster runs.
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"

class IBattlePassIcon {
public:
    using Value = std::variant<bool, std::function<void()>>;
    virtual ~IBattlePassIcon() = default;
    virtual void UpdateState(const std::map<std::string, Value>& valuesMap) = 0;
};

class BattlePassBoosterIcon final : public engine::Component, public IBattlePassIcon {
public:
    engine::Ref<ui::Animator> m_Animator;
    engine::Ref<ui::Button> m_Button;

    // "boosterActive" (bool) goes to the animator, "callback" (action) is what a tap does.
    void UpdateState(const std::map<std::string, Value>& valuesMap) override;
    void Init();
    void Unsubscribe();
    bool BoosterActive() const { return m_BoosterActive; }

protected:
    void Start() override;
    void OnDestroy() override { m_OnBooster = {}; }

private:
    void SetBoosterActive(bool active);

    std::function<void()> m_Callback;
    engine::Subscription m_OnBooster;
    bool m_BoosterActive = false;
};
