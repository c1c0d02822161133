/*
 * Combines the key's text with a format string and shows the result in the object's UI text.
 */
#include "data/Localization/FormatedUITextLocalize.h"

#include "core/CompositeFormat.h"

void FormatedUITextLocalize::Localize() {
    ui::Text* target = FindText();
    if (!target) {
        WarnNoText();
        return;
    }
    // Changes formatS itself, so a later run finds nothing left to replace until a new format is
    // set.
    for (auto at = formatS.find("\\n"); at != std::string::npos; at = formatS.find("\\n", at + 1)) formatS.replace(at, 2, "\n");
    target->SetText(CompositeFormat::Format(formatS, {textS.Text()}));
}
