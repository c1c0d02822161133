#pragma once
// Writes the text of its key into the world text on its object when it first runs, and again
// whenever the language changes.
#include "data/Localization/LocalizeMain.h"
#include "platform/engine/Component.h"
#include "platform/ui/TextMesh.h"

class VellumLocalize : public engine::Component {
public:
    ENGINE_CLONEABLE(VellumLocalize)

    Localization::LocalizeMain::String textS;
    // Found on the object when not set.
    engine::Ref<ui::TextMesh> text;

    virtual void Localize();

protected:
    void Start() override;
    void OnDestroy() override { m_Language.Stop(); }
    void OnCloned(const engine::CloneMap& map) override { map.Remap(text); }

private:
    Localization::LocalizeMain::LanguageListener m_Language;
};
