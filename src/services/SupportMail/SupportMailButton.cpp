/*
 * Routes the button's press through Click to one stored handler, which is kept even without a
 * button entity.
 */
#include "services/SupportMail/SupportMailButton.h"

namespace Meta::SupportMail {

void SupportMailButton::SetSetting(std::function<void()> onClick) {
    m_OnClick = std::move(onClick);
    if (!m_ButtonEntity) return;
    m_ButtonEntity->onClick.RemoveAllListeners();
    m_ButtonEntity->onClick.AddListener([this] { Click(); });
}

}  // namespace Meta::SupportMail
