#include "production/Views/OffScreenWatcher.h"

#include "platform/engine/GameObject.h"

namespace Render {

bool OffScreenWatcher::Seen() const {
    const ui::SpriteRenderer* sprite = m_SpriteRenderer.Get();
    return sprite && sprite->IsVisible();
}

void OffScreenWatcher::OnEnable() {
    // Enabled out of view: the figures go off at once, not on the next change.
    m_Seen = Seen();
    if (!*m_Seen) BecameInvisible();
}

void OffScreenWatcher::LateUpdate() {
    const bool seen = Seen();
    if (m_Seen == seen) return;
    m_Seen = seen;
    if (seen) BecameVisible();
    else BecameInvisible();
}

void OffScreenWatcher::OnCloned(const engine::CloneMap& map) { map.Remap(m_SpriteRenderer); }

}  // namespace Render
