/*
 * Looks for the target text when none is set, keeps it for later calls and writes the key's
 * current text; start and language changes share this path.
 */
#include "data/Localization/UITextLocalizationIncrStar.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void UITextLocalizationIncrStar::Start() {
    Localize();
    m_Language.Listen([this] { Localize(); });
}

void UITextLocalizationIncrStar::Localize() {
    if (!text)
        if (auto* found = GetComponent<ui::Text>()) text = found;
    if (auto* target = text.Get()) {
        target->SetText(textS.Text());
        return;
    }
    engine::Debug::LogWarning("Can't find Text component in " + GetGameObject()->GetName());
}
