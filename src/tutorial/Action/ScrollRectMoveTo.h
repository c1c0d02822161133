#pragma once
// Sets a scroll view to a place when a step starts: 1 is the top, 0 the bottom.
#include "platform/engine/Component.h"
#include "platform/ui/ScrollRect.h"
#include "tutorial/Tutorial/ITutorialElement.h"

namespace Common::Tutorial::Action {

class ScrollRectMoveTo final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override {
        if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(m_Value);
    }
    void End() override {}

    ui::ScrollRect* m_ScrollRect = nullptr;
    float m_Value = 1;
};

}  // namespace Common::Tutorial::Action
