#pragma once
// Writes the text of its key into the UI text on its object when it first runs, or into the
// object's world text when it has no UI text; again whenever the language changes.
#include "data/Localization/LocalizeMain.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

class UITextLocalize : public engine::Component {
public:
    ENGINE_CLONEABLE(UITextLocalize)

    Localization::LocalizeMain::String textS;
    // Found on the object when not set.
    engine::Ref<ui::Text> text;
    engine::Ref<ui::TextMesh> m_VellumText;

    virtual void Localize();

protected:
    void Start() override;
    void OnDestroy() override { m_Language.Stop(); }
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(text);
        map.Remap(m_VellumText);
    }
    // The UI text on the object (stored), or null.
    ui::Text* FindText();
    void WarnNoText() const;

private:
    Localization::LocalizeMain::LanguageListener m_Language;
};
