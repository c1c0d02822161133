#pragma once
// The tutorial's line of help text: it shrinks away, takes the new text and grows back.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Text.h"

namespace Core::Tutorial::TutorialPanel {

class AuxiliaryText final : public engine::Component {
public:
    static constexpr float kScaleTime = 0.2f;

    void Show(const std::string& text);
    void Hide();
    const std::string& CurrentText() const { return m_CurrentText; }

    ui::Text* m_AuxiliaryText = nullptr;
    engine::Vector3 m_EndScale{0, 0, 0};
    engine::Vector3 m_StartScale{1, 1, 1};

protected:
    void OnDestroy() override { KillAnimations(); }

private:
    void KillAnimations();

    std::string m_CurrentText;
    std::shared_ptr<tween::Sequence> m_ShowAnimation;
    std::shared_ptr<tween::Sequence> m_HideAnimation;
};

}  // namespace Core::Tutorial::TutorialPanel
