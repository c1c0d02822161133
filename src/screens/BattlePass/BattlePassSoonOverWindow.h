#pragma once
// Tells the player a pass with its premium not bought ends soon, with every premium reward the
// upgrade would still give and a button to the shop's pass offers.
#include <functional>

#include "screens/BattlePass/BattlePassFramedWindow.h"

class BattlePassSoonOverWindow final : public BattlePassPremiumWindow {
public:
    engine::Ref<ui::Text> m_TopDescription;
    engine::Ref<ui::Text> m_LastTime;

    void InitWindow(std::function<void()> openShop) { InitPremium(std::move(openShop)); }
    BattlePassSoonOverWindow* SetSkinConfig(const IBattlePassSkin& skin);
    void SetTimeText(const std::string& text) {
        if (m_LastTime) m_LastTime->SetText(text);
    }
};
