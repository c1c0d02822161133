#pragma once
// The HUD's carousel of offer banners. One banner shows at a time; with two or more there are
// arrows, a swipe slides to the next one, and after five seconds of rest it moves on by
// itself. A banner with a time shows its countdown and leaves when the time is up.
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Timer/TweenTimer.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Hud/IButtonSlider.h"

class ButtonSlider final : public engine::Component,
                           public IButtonSlider,
                           public ui::IPointerClickHandler,
                           public ui::IBeginDragHandler,
                           public ui::IDragHandler,
                           public ui::IEndDragHandler {
public:
    static constexpr float kSlideTime = 1;
    static constexpr float kRestTime = 5;
    static constexpr float kSwipeScale = 1.5f;
    static constexpr float kMinSwipe = 10;

    engine::Ref<ui::Image> m_CurrentView;
    engine::Ref<ui::Image> m_AdditionalView;
    engine::Vector2 m_Center, m_Left, m_Right;
    engine::Ref<engine::GameObject> m_TimerPanel;
    engine::Ref<ui::Text> m_TimerText;
    engine::Ref<ui::Button> m_LeftButton;
    engine::Ref<ui::Button> m_RightButton;

    using IButtonSlider::Add;
    void Add(const BilletInfo& billet) override;
    void Remove(const std::string& key) override;
    void StartAutoScroll() { m_AutoScroll = true, m_Rest = 0; }
    void StopAutoScroll() { m_AutoScroll = false; }

    void OnPointerClick(ui::PointerEventData& data) override;
    void OnBeginDrag(ui::PointerEventData& data) override;
    void OnDrag(ui::PointerEventData&) override {}
    void OnEndDrag(ui::PointerEventData&) override {}
    void OnClickLeftButton();
    void OnClickRightButton();

    std::size_t Count() const { return m_Infos.size(); }
    const BilletInfo* Current() const { return m_CurrentBilletInfo ? &*m_CurrentBilletInfo : nullptr; }
    bool IsSliding() const { return m_Seq && m_Seq->IsActive() && !m_Seq->IsComplete(); }
    bool AutoScrolling() const { return m_AutoScroll; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { m_AutoScroll = false; }

private:
    void ValidateIndex();
    void PlayAnimation(bool isLeft);
    void StartTimerTween(const BilletInfo& billet);
    void SetArrows(bool shown);
    // The slide's resting place: the shown banner's picture in the centre, the other view aside.
    void ResetViews();
    void ShowTimer(const BilletInfo& billet);

    std::vector<BilletInfo> m_Infos;
    std::optional<BilletInfo> m_CurrentBilletInfo;
    int m_BilletIndex = 0;
    std::shared_ptr<tween::Sequence> m_Seq;
    bool m_AutoScroll = false;
    float m_Rest = 0;
    TweenTimer m_TimeTween;
};

HOLLIN_CLASS(ButtonSlider, .MonoController().Implements<IButtonSlider>());
