/*
 * Resolves the world text when none is set, keeps the reference and assigns the key's current
 * text; a missing component only logs a warning.
 */
#include "data/Localization/VellumLocalize.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void VellumLocalize::Start() {
    Localize();
    m_Language.Listen([this] { Localize(); });
}

void VellumLocalize::Localize() {
    if (!text)
        if (auto* found = GetComponent<ui::TextMesh>()) text = found;
    if (auto* target = text.Get()) {
        target->text = textS.Text();
        return;
    }
    engine::Debug::LogWarning("Can't find Text component in " + GetGameObject()->GetName());
}
