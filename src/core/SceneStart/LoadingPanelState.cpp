/*
 * Each setter stores its value before raising OnChanged, so listeners read the new state.
 */
#include "core/SceneStart/LoadingPanelState.h"

#include <algorithm>
#include <cmath>

void LoadingPanelState::SetProgress(float percent) {
    // NaN is tested first because clamp would let it through. A progress of 0.456 shows as 46%.
    m_Progress = std::isnan(percent) ? 0.f : std::clamp(percent, 0.f, 1.f);
    m_ProgressText = std::to_string(std::lround(m_Progress * 100.0)) + "%";
    OnChanged.Invoke();
}

void LoadingPanelState::SetLabelText(std::string text) {
    m_LabelText = std::move(text);
    OnChanged.Invoke();
}

void LoadingPanelState::SetVisible(bool visible) {
    m_Visible = visible;
    OnChanged.Invoke();
}
