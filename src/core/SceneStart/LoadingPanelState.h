#pragma once
// What the start scene's loading panel shows: the bar's fill and its percent text, the text
// under the bar (a tip, already localized) and whether the panel is shown. The panel's view
// listens to OnChanged.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class LoadingPanelState final : public engine::Component {
public:
    // Fill in 0..1 (clamped) and "<percent>%" with no decimals.
    void SetProgress(float percent);
    void SetLabelText(std::string text);
    void SetVisible(bool visible);

    float GetProgress() const { return m_Progress; }
    const std::string& GetProgressText() const { return m_ProgressText; }
    const std::string& GetLabelText() const { return m_LabelText; }
    bool IsVisible() const { return m_Visible; }

    engine::Event<> OnChanged;

private:
    float m_Progress = 0;
    std::string m_ProgressText = "0%";
    std::string m_LabelText;
    bool m_Visible = true;
};
