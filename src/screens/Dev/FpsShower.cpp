/*
 * Counts frames until at least one unscaled second has passed, shows their average rate and starts
 * again; enabling restarts the count.
 */
#include "screens/Dev/FpsShower.h"

#include <string>

#include "platform/engine/Time.h"

void FpsShower::OnEnable() {
    m_Since = engine::Time::UnscaledTime();
    m_Frames = 0;
    if (ui::Text* label = m_Label.Get()) label->SetText("FPS: -");
}

void FpsShower::Update() {
    ++m_Frames;
    const double now = engine::Time::UnscaledTime();
    if (now - m_Since < 1.0) return;
    // Adding 0.5 rounds to nearest: 60 frames in 1.01 seconds give 59.4, shown as 59.
    m_Shown = static_cast<int>(m_Frames / (now - m_Since) + 0.5);
    m_Since = now;
    m_Frames = 0;
    if (ui::Text* label = m_Label.Get()) label->SetText("FPS: " + std::to_string(m_Shown));
}
