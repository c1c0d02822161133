/*
 * Builds the animator on first use and runs it only between Show and Hide.
 */
#include "screens/Map/CloudRoot.h"

void CloudRoot::Init() {
    if (m_Animator) return;
    // Both ends of a range are equal, so nothing varies: with 24 s, cloud number i starts after 12
    // * i s.
    m_Animator = std::make_unique<UI::Map::CloudsAnimator>(m_Clouds, UI::Map::CloudsAnimator::Range(m_Duration, m_Duration),
                                                           UI::Map::CloudsAnimator::Range(m_Duration / 2, m_Duration / 2));
}

void CloudRoot::Show() {
    Init();
    GetGameObject()->SetActive(true);
    m_Animator->PlayAnimation(true);
}

void CloudRoot::Hide() {
    if (m_Animator) m_Animator->StopAnimation();
    GetGameObject()->SetActive(false);
}
