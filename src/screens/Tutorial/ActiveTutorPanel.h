/*
 * Passes tutorial requests on to two separate panels, one that blocks clicks and one that shows
 * help and praise texts. It keeps no state about what is visible, and a call whose panel is not
 * set does nothing. The text calls implement IActiveTutorPanel, while the click blocker is reached
 * through the concrete class.
 */
#pragma once
// The tutorial's panel over the game: the click blocker and the texts.
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "screens/Tutorial/TutorClickBlockerPanel.h"
#include "screens/Tutorial/TutorialTextPanel.h"
#include "tutorial/Tutorial/IActiveTutorPanel.h"

namespace Core::Tutorial::TutorialPanel {

class ActiveTutorPanel final : public engine::Component, public IActiveTutorPanel {
public:
    void ShowClickBlockerPanel() {
        if (m_ClickBlockerPanel) m_ClickBlockerPanel->Show();
    }
    void HideClickBlockerPanel() {
        if (m_ClickBlockerPanel) m_ClickBlockerPanel->Hide();
    }
    void HideAuxiliaryText() override {
        if (m_TextPanel) m_TextPanel->HideAuxiliaryText();
    }
    void ShowAuxiliaryText(const std::string& text) override {
        if (m_TextPanel) m_TextPanel->ShowAuxiliaryText(text);
    }
    void HidePraisePanel() override {
        if (m_TextPanel) m_TextPanel->HidePraisePanel();
    }
    void ShowPraisePanel(const std::string& praiseText, const std::string& additionalText) override {
        if (m_TextPanel) m_TextPanel->ShowPraisePanel(praiseText, additionalText);
    }

    // Plain pointers that this class neither creates nor deletes; they must stay valid while calls
    // can still arrive.
    TutorClickBlockerPanel* m_ClickBlockerPanel = nullptr;
    TutorialTextPanel* m_TextPanel = nullptr;
};

HOLLIN_CLASS(ActiveTutorPanel, .MonoController().Implements<IActiveTutorPanel>());

}  // namespace Core::Tutorial::TutorialPanel
