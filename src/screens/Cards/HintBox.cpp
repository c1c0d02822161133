/*
 * Shows the localized hint of a group's first matching entry, or an empty line when there is none.
 */
#include "screens/Cards/HintBox.h"

#include "core/TextLocalizer.h"

void HintBox::SetGroup(ProductionGroup gr) {
    if (!hint_lbl) return;
    for (const StrByGroup& entry : hint_group)
        if (entry.group == gr) {
            hint_lbl->SetText(TextLocalizer::Localize(entry.text));
            return;
        }
    hint_lbl->SetText("");
}
