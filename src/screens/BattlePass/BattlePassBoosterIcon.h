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
#include "platform/ui/Image.h"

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
    // The rays behind the icon: they show, pulse and turn while the animator is in its active state.
    engine::Ref<ui::Image> m_Glow;
    // The angle between two rays of the rays' picture.
    static constexpr float kRaySpacing = 22.5f;

    static constexpr const char* kActiveState = "Active";

    // "boosterActive" (bool) goes to the animator, "callback" (action) is what a tap does.
    void UpdateState(const std::map<std::string, Value>& valuesMap) override;
    void Init();
    void Unsubscribe();
    bool BoosterActive() const { return m_BoosterActive; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override {
        m_OnBooster = {};
        m_OnBoosterEnd = {};
    }

private:
    void SetBoosterActive(bool active);

    std::function<void()> m_Callback;
    engine::Subscription m_OnBooster;
    engine::Subscription m_OnBoosterEnd;
    bool m_BoosterActive = false;
};
