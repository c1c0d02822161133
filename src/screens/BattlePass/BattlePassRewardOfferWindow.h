#pragma once
// Thanks the player once a pass's premium was bought.
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/BattlePass/IBattlePassSkin.h"
#include "ui/Windows/Window.h"

class BattlePassRewardOfferWindow final : public Window {
public:
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Image> m_Art;
    engine::Ref<ui::Text> m_Description;

    void InitWindow();
    void SetSkinConfig(const IBattlePassSkin& skin);
};
