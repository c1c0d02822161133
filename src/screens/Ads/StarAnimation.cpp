/*
 * Plays a repeating grow, shrink and rest cycle on a clock that Update advances, choosing the
 * phase from m_Time alone. OnEnable restarts the cycle at zero size, and the rotation it finds
 * there becomes the base of the first turn.
 */
#include "screens/Ads/StarAnimation.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void StarAnimation::OnEnable() {
    GetGameObject()->localScale = {0, 0, 0};
    m_StartRotation = GetGameObject()->localRotation;
    m_Time = 0;
    m_Running = true;
}

void StarAnimation::Update() {
    if (!m_Running) return;
    m_Time += static_cast<float>(engine::Time::DeltaTime());
    // The floor of 0.01 keeps the divisions below defined for a zero m_TimeShowed. With the
    // defaults 1 and 1.5 the star grows until 0.5, shrinks until 1 and starts over at 2.5.
    const float half = std::max(0.01f, m_TimeShowed * 0.5f);
    engine::GameObject* star = GetGameObject();
    ui::Image* image = m_Image.Get();
    if (m_Time < half) {
        const float t = m_Time / half;
        star->localScale = {m_DoScale.x * t, m_DoScale.y * t, m_DoScale.z * t};
        star->localRotation = m_StartRotation + 45 * t;
        if (image) image->color.a = t;
    } else if (m_Time < 2 * half) {
        const float t = (m_Time - half) / half;
        star->localScale = {m_DoScale.x * (1 - t), m_DoScale.y * (1 - t), m_DoScale.z * (1 - t)};
        // The last growing frame usually stops short of the full turn, so the end angle is set
        // outright.
        star->localRotation = m_StartRotation + 45;
        if (image) image->color.a = 1 - t;
    } else {
        star->localScale = {0, 0, 0};
        if (image) image->color.a = 0;
        if (m_Time >= 2 * half + m_Interval) {
            // The next cycle turns on from the present rotation.
            m_StartRotation = star->localRotation;
            m_Time = 0;
        }
    }
}
