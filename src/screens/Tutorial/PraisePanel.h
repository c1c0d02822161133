/*
 * Holds the praise panel's widgets, its two end scales and the sequences that move between them.
 * Callers need just Show and Hide. The widget pointers are checked before use, so one left null
 * drops its part of the panel.
 */
#pragma once
// The panel that praises the player between steps: a dimmed background and two texts that
// grow in and shrink away.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Core::Tutorial::TutorialPanel {

class PraisePanel final : public engine::Component {
public:
    static constexpr float kVisibleAlpha = 0.9f;
    static constexpr float kInvisibleAlpha = 0.0f;
    static constexpr float kScaleTime = 0.2f;

    void Show(const std::string& praiseText, const std::string& additionalText);
    void Hide();
    void SetAlpha(float value);
    void SetSize(engine::Vector3 scale);

    ui::Image* m_Panel = nullptr;
    ui::RectTransform* m_ScalableObject = nullptr;
    ui::Text* m_GeneralPanelText = nullptr;
    ui::Text* m_AdditionalPanelText = nullptr;
    // The scale Hide shrinks to; at zero nothing of the content is left to see.
    engine::Vector3 m_SmallScale{0, 0, 0};
    engine::Vector3 m_BigScale{1, 1, 1};

protected:
    // Ends the sequences along with the component, so none goes on for an owner that is gone.
    void OnDestroy() override { KillAnimations(); }

private:
    void KillAnimations();
    void PutTexts(const std::string& praise, const std::string& additional);

    std::string m_CurrentPraiseText;
    std::string m_CurrentAdditionalText;
    // A sequence that has run to its end stays here until the next KillAnimations.
    std::shared_ptr<tween::Sequence> m_ShowAnimation;
    std::shared_ptr<tween::Sequence> m_HideAnimation;
};

}  // namespace Core::Tutorial::TutorialPanel
