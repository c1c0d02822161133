#pragma once
// The one help line on the screen, shared by the steps' plug-ins that show it: the last to
// show it holds it and only the holder takes it down, so a lesson that hands the finger to
// another in the same frame never takes the other's line away, whichever of them runs first.
#include <string>

namespace Tutorial::HelpLine {

// Shows the localized text of `key` on the tutorial's panel; false without a panel.
bool Show(const void* holder, const std::string& key);
// Takes the line down when `holder` showed it last.
void Hide(const void* holder);

}  // namespace Tutorial::HelpLine
