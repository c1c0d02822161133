/*
 * Passes requests to show or hide the help line and the praise panel on to their own components; a
 * request for one that is not set does nothing.
 */
#pragma once
// The texts of the tutorial panel: the help line and the praise panel.
#include <string>

#include "platform/engine/Component.h"
#include "screens/Tutorial/AuxiliaryText.h"
#include "screens/Tutorial/PraisePanel.h"

namespace Core::Tutorial::TutorialPanel {

class TutorialTextPanel final : public engine::Component {
public:
    void ShowAuxiliaryText(const std::string& text) {
        if (m_AuxiliaryText) m_AuxiliaryText->Show(text);
    }
    void HideAuxiliaryText() {
        if (m_AuxiliaryText) m_AuxiliaryText->Hide();
    }
    void ShowPraisePanel(const std::string& praiseText, const std::string& additionalText) {
        if (m_PraisePanel) m_PraisePanel->Show(praiseText, additionalText);
    }
    void HidePraisePanel() {
        if (m_PraisePanel) m_PraisePanel->Hide();
    }

    // Neither pointer is created or freed here. TutorialScreensPrefab::Build sets both after
    // adding this component.
    PraisePanel* m_PraisePanel = nullptr;
    AuxiliaryText* m_AuxiliaryText = nullptr;
};

}  // namespace Core::Tutorial::TutorialPanel
