#pragma once
// The tutorial's panel as the tests read it: the help line it shows, nothing else.
#include <string>

#include "tutorial/Tutorial/IActiveTutorPanel.h"

class FakeHelpPanel final : public Core::Tutorial::TutorialPanel::IActiveTutorPanel {
public:
    void HideAuxiliaryText() override { shown.clear(); }
    void ShowAuxiliaryText(const std::string& text) override { shown = text; }
    void HidePraisePanel() override {}
    void ShowPraisePanel(const std::string&, const std::string&) override {}
    std::string shown;
};
