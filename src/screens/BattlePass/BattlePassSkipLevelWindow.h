#pragma once
// Buys the next level of a pass for hard currency.
#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class BattlePassSkipLevelWindow final : public Window {
public:
    static constexpr const char* m_KeyLocalizDescriptions = "training_pass/skip_stage_long";

    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_BuyButton;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Text> m_Description;

    // Prepares the window for the next level; does not show it.
    void InitWindow(const std::string& price, const std::string& amountPoints, std::function<void()> actionBuy);
    void Buy() {
        if (m_ActionBuy) m_ActionBuy();
    }

private:
    std::function<void()> m_ActionBuy;
};
