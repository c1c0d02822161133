#pragma once
// The developer screens' frame-rate display: frames counted over each real second.
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

class FpsShower final : public engine::Component {
public:
    engine::Ref<ui::Text> m_Label;
    int Shown() const { return m_Shown; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    double m_Since = 0;
    int m_Frames = 0;
    int m_Shown = 0;
};
