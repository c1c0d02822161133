#pragma once
// The tutorial's panel over the game: a line of help text and a praise panel. The screens
// library draws it and enters it in the container under this interface.
#include <string>

namespace Core::Tutorial::TutorialPanel {

class IActiveTutorPanel {
public:
    virtual ~IActiveTutorPanel() = default;
    virtual void HideAuxiliaryText() = 0;
    virtual void ShowAuxiliaryText(const std::string& text) = 0;
    virtual void HidePraisePanel() = 0;
    virtual void ShowPraisePanel(const std::string& praiseText, const std::string& additionalText) = 0;
};

}  // namespace Core::Tutorial::TutorialPanel
