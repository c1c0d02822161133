#pragma once
// The cloud over a lot that says what its rewards are, and from which level they open: it
// pops up, holds two seconds and shrinks away; another lot's tap restarts it there.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Text.h"

class LotLevelView;

class InfoRewardCloud final : public engine::Component {
public:
    static constexpr float m_WindowOffset = 80;
    static constexpr float m_TimeFastOpen = 0.1f;
    static constexpr float m_TimeNormalOpen = 0.2f;
    static constexpr float m_TimeSlowOpen = 0.4f;
    static constexpr float m_TimeHold = 2;

    engine::Ref<ui::Text> m_TextDescription;
    engine::Ref<engine::GameObject> m_Cloud;
    engine::Ref<engine::GameObject> m_BottomPanel;
    engine::Ref<ui::Text> m_NumLevel;

    void Show(LotLevelView* lot);
    void Hide();
    bool IsShowing() const { return static_cast<bool>(m_Sequence); }

protected:
    void OnDestroy() override;

private:
    void Place(LotLevelView* lot);

    std::shared_ptr<tween::Sequence> m_Sequence;
};
