/*
 * Works out how far the list must move for the last reached level and returns a sequence that goes
 * there from the top. Nothing is stored here, so stopping it is up to the caller.
 */
#include "screens/BattlePass/BattlePassWindowScrollAnimator.h"

#include <algorithm>

#include "core/Tweens/TweenHelper.h"
#include "platform/ui/RectTransform.h"
#include "screens/BattlePass/BattlePassWindow.h"

float BattlePassWindowScrollAnimator::TargetY() const {
    auto* content = m_Window ? m_Window->Content() : nullptr;
    if (!content) return 0;
    float target = -m_Window->LastReachedPosition().y;
    // The list does not scroll past its ends.
    float travel = 0;
    // A content of 2380 in a viewport of 1000 can travel 1380, so a target of 1955 is cut to 1380
    // and a negative one to 0.
    if (auto* viewport = content->GetParentRect()) travel = std::max(0.f, content->GetSizeDelta().y - viewport->GetSize().y);
    return std::clamp(target, 0.f, travel);
}

std::shared_ptr<tween::Sequence> BattlePassWindowScrollAnimator::AnimateScroll() {
    auto sequence = tween::Sequence::Create();
    auto* content = m_Window ? m_Window->Content() : nullptr;
    if (!content) return sequence;
    const engine::Vector2 start = content->GetAnchoredPosition();
    // Fixed when the sequence is built, so the rows must be in place before this call.
    const float target = TargetY();
    engine::Ref<ui::RectTransform> ref(content);
    sequence->AppendCallback([ref, start] {
        if (ref) ref->SetAnchoredPosition({start.x, 0});
    });
    sequence->AppendInterval(m_Config.TimeStartWait());
    sequence->Append(TweenHelper::TweenDOAnchorPosY(content, target, m_Config.TimeScrolling(), false)->SetEase(m_Config.ScrollingEase()));
    return sequence;
}
