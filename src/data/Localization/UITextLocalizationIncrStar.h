#pragma once
// Writes the text of its key into the UI text on its object when it first runs, and again
// whenever the language changes.
#include "data/Localization/LocalizeMain.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

class UITextLocalizationIncrStar : public engine::Component {
public:
    ENGINE_CLONEABLE(UITextLocalizationIncrStar)

    Localization::LocalizeMain::String textS;
    // Found on the object when not set.
    engine::Ref<ui::Text> text;

    virtual void Localize();

protected:
    void Start() override;
    void OnDestroy() override { m_Language.Stop(); }
    void OnCloned(const engine::CloneMap& map) override { map.Remap(text); }

private:
    Localization::LocalizeMain::LanguageListener m_Language;
};
