#pragma once
// Writes the text of its key into the UI text on its object when it first runs, and again
// whenever the language changes.
#include "data/Localization/ElementTextLocalize.h"

class UITextLocalizationIncrStar : public Localization::ElementTextLocalize<ui::Text> {
public:
    ENGINE_CLONEABLE(UITextLocalizationIncrStar)
};
