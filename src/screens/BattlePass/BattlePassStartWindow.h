/*
 * Holds the window's widgets, the id of the pass it was last dressed for and the callback that
 * opens that pass. InitWindow binds the buttons once, and SetSkinConfig must run before the window
 * is shown.
 */
#pragma once
// Announces a pass that has begun; its go button opens the pass's window once it has closed.
#include <functional>
#include <string>

#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/BattlePass/IBattlePassSkin.h"
#include "ui/Windows/Window.h"

class BattlePassStartWindow final : public Window {
public:
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_GoButton;
    engine::Ref<ui::Image> m_Back;
    engine::Ref<ui::Image> m_Header;
    engine::Ref<ui::Image> m_Art;
    engine::Ref<ui::Image> m_Reward;
    engine::Ref<ui::Image> m_PatternMask;
    engine::Ref<ui::Image> m_Pattern;
    engine::Ref<ui::Text> m_HeaderText;
    engine::Ref<ui::Text> m_Description;
    engine::Ref<ui::Text> m_ButtonText;
    engine::Ref<ui::Text> m_LastTime;

    void InitWindow(std::function<void(const std::string&)> openPassStartWindow);
    tasks::Task<> SetSkinConfig(const IBattlePassSkin& skin);
    // Called again as the countdown ticks; a window without the time label ignores it.
    void SetTimeText(const std::string& text) {
        if (m_LastTime) m_LastTime->SetText(text);
    }
    const std::string& IndexBattlePass() const { return m_IndexBattlePass; }

private:
    void OpenPassStartWindow();

    // Set by SetSkinConfig and read when the go button is tapped.
    std::string m_IndexBattlePass;
    std::function<void(const std::string&)> m_OpenPassStartWindow;
    // Holds the one-shot wait for the end of the close, and is empty otherwise.
    engine::Subscription m_AfterClose;
};
