#pragma once
// The loading overlay shown while a window waits for its content: the backdrop fades in
// and the spinner grows; hiding waits for the show animation to finish.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

class LoadingContentWindow : public engine::Component {
public:
    engine::Ref<ui::Image> m_Background;
    engine::Ref<engine::GameObject> m_Scalable;
    float m_ShowTime = 0.5f;
    float m_HideTime = 0.5f;

    void Show();
    void Hide();

    const std::shared_ptr<tween::Sequence>& CurrentTween() const { return m_Tween; }

protected:
    void OnDestroy() override;

private:
    void PlayHide();

    std::shared_ptr<tween::Sequence> m_Tween;
};
