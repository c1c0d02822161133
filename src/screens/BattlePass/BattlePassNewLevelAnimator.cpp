/*
 * Builds a sequence that places the shadow at the old level at once, waits, reveals it with its
 * root and separator, slides its upper anchor to the new level and finally snaps it there.
 */
#include "screens/BattlePass/BattlePassNewLevelAnimator.h"

#include "core/Tweens/TweenHelper.h"
#include "platform/ui/RectTransform.h"
#include "screens/BattlePass/BattlePassWindow.h"

std::shared_ptr<tween::Sequence> BattlePassNewLevelAnimator::Animate(int oldLevel, int newLevel) {
    auto sequence = tween::Sequence::Create();
    if (!m_Window) return sequence;
    m_Window->FastSetBottomShadow(oldLevel);
    const float target = m_Window->GetAnchorYAtReachedLevel(newLevel);
    // The callbacks run later, perhaps after the window is destroyed, so they test this reference
    // instead of the raw pointer.
    engine::Ref<BattlePassWindow> window(m_Window);
    sequence->AppendInterval(m_Config.TimeWait());
    sequence->AppendCallback([window] {
        if (!window) return;
        if (auto* shadow = window->BottomShadow()) shadow->GetGameObject()->SetActive(true);
        if (auto* root = window->ShadowRoot()) root->SetActive(true);
        if (auto* separator = window->Separator()) separator->SetActive(true);
    });
    if (auto* shadow = m_Window->BottomShadow())
        sequence->Append(TweenHelper::TweenDOAnchorMax(shadow, {shadow->GetAnchorMax().x, target}, m_Config.TimeAnimation(), false));
    sequence->AppendCallback([window, newLevel] {
        if (window) window->FastSetBottomShadow(newLevel);
    });
    return sequence;
}
