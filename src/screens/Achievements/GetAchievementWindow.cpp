/*
 * Shows one reached step and, when its button is pressed, plays the closing animation and then
 * runs the stored callback.
 */
#include "screens/Achievements/GetAchievementWindow.h"

void GetAchievementWindow::Init() {
    // The window calls this from each of its own Inits; the flag keeps one listener on the button.
    if (m_Initialized || !m_Button) return;
    m_Initialized = true;
    engine::Ref<GetAchievementWindow> self(this);
    m_Button->onClick.AddListener([self] {
        if (self) self->ButtonCallback();
    });
}

GetAchievementWindow& GetAchievementWindow::SetAchievement(const std::string& name, const std::string& icon, const std::string& back) {
    if (m_NameText) m_NameText->SetText(name);
    if (m_BackImage) m_BackImage->sprite = back;
    if (m_IconImage) m_IconImage->sprite = icon;
    return *this;
}

void GetAchievementWindow::Show() {
    GetGameObject()->SetActive(true);
    if (m_ExecPopup) m_ExecPopup->ExecShow({});
}

void GetAchievementWindow::ButtonCallback() {
    engine::Ref<GetAchievementWindow> self(this);
    auto closed = [self] {
        if (!self) return;
        // Hidden before the action runs, because the action may show this same popup for the next
        // step, and hiding afterwards would remove it.
        self->GetGameObject()->SetActive(false);
        if (self->m_Action) self->m_Action();
    };
    if (m_ExecPopup) m_ExecPopup->ExecClose(closed);
    else closed();
}
