/*
 * Tries the UI text first and the world text second, keeps whichever reference it finds, and logs
 * a warning when the object has neither.
 */
#include "data/Localization/UITextLocalize.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void UITextLocalize::Start() {
    Localize();
    // Localize is virtual, so a subclass's override also runs on language changes.
    m_Language.Listen([this] { Localize(); });
}

ui::Text* UITextLocalize::FindText() {
    if (!text)
        if (auto* found = GetComponent<ui::Text>()) text = found;
    return text.Get();
}

void UITextLocalize::WarnNoText() const { engine::Debug::LogWarning("Can't find Text component in " + GetGameObject()->GetName()); }

void UITextLocalize::Localize() {
    if (auto* target = FindText()) {
        target->SetText(textS.Text());
        return;
    }
    if (!m_VellumText)
        if (auto* found = GetComponent<ui::TextMesh>()) m_VellumText = found;
    if (auto* vellum = m_VellumText.Get()) {
        vellum->text = textS.Text();
        return;
    }
    WarnNoText();
}
