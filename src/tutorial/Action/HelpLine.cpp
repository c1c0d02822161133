/*
 * Keeps the pointer of the last successful caller and compares it by address on hiding.
 */
#include "tutorial/Action/HelpLine.h"

#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "tutorial/Tutorial/IActiveTutorPanel.h"

namespace Tutorial::HelpLine {

namespace {
const void* s_Holder = nullptr;
}

bool Show(const void* holder, const std::string& key) {
    auto* panel = Hollin::Beans::Find<Core::Tutorial::TutorialPanel::IActiveTutorPanel>();
    if (!panel) return false;
    // Recorded only once a panel is found, so a failed call leaves the earlier holder in place.
    s_Holder = holder;
    panel->ShowAuxiliaryText(TextLocalizer::Localize(key));
    return true;
}

void Hide(const void* holder) {
    if (holder != s_Holder) return;
    s_Holder = nullptr;
    if (auto* panel = Hollin::Beans::Find<Core::Tutorial::TutorialPanel::IActiveTutorPanel>()) panel->HideAuxiliaryText();
}

}  // namespace Tutorial::HelpLine
