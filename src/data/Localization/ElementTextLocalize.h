#pragma once
// Writes the text of its key into one kind of text element on its object when it first runs,
// and again whenever the language changes. The element is found on the object when not set;
// without one, a warning names the object.
#include <string>

#include "data/Localization/LocalizeMain.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace Localization {

inline void WriteElementText(ui::Text& element, const std::string& value) { element.SetText(value); }
inline void WriteElementText(ui::TextMesh& element, const std::string& value) { element.text = value; }

template <typename TextElement>
class ElementTextLocalize : public engine::Component {
public:
    LocalizeMain::String textS;
    engine::Ref<TextElement> text;

    virtual void Localize() {
        if (!text)
            if (auto* found = GetComponent<TextElement>()) text = found;
        if (auto* target = text.Get()) {
            WriteElementText(*target, textS.Text());
            return;
        }
        engine::Debug::LogWarning("Can't find Text component in " + GetGameObject()->GetName());
    }

protected:
    void Start() override {
        Localize();
        m_Language.Listen([this] { Localize(); });
    }
    void OnDestroy() override { m_Language.Stop(); }
    void OnCloned(const engine::CloneMap& map) override { map.Remap(text); }

private:
    LocalizeMain::LanguageListener m_Language;
};

}  // namespace Localization
