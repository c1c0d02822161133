#pragma once
// Writes its format, with the text of its key as {0}, into the UI text on its object. A
// backslash followed by n in the format is a line break.
#include <string>

#include "data/Localization/UITextLocalize.h"

class FormatedUITextLocalize : public UITextLocalize {
public:
    ENGINE_CLONEABLE(FormatedUITextLocalize)

    std::string formatS;

    void Localize() override;
};
