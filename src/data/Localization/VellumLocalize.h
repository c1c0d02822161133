#pragma once
// Writes the text of its key into the world text on its object when it first runs, and again
// whenever the language changes.
#include "data/Localization/ElementTextLocalize.h"

class VellumLocalize : public Localization::ElementTextLocalize<ui::TextMesh> {
public:
    ENGINE_CLONEABLE(VellumLocalize)
};
