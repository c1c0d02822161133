#pragma once
// The button at the next level's point that buys that level for hard currency.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class BuyLevelComponent final : public engine::Component {
public:
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Button> m_BuyButton;

    void Init(const std::string& price, std::function<void()> action);
    void Click() {
        if (m_ButtonCallback) m_ButtonCallback();
    }
    void SetActive() { GetGameObject()->SetActive(true); }
    void SetInactive() { GetGameObject()->SetActive(false); }
    void SetParent(engine::GameObject* parent);

private:
    std::function<void()> m_ButtonCallback;
};
