/*
 * Builds one tween sequence that takes all premium rows through the same steps at the same time,
 * each row with an inner sequence joined to the shared one. A new start first kills the one
 * before.
 */
#include "screens/BattlePass/BattlePassWindowOpenPremiumAnimator.h"

#include "core/Tweens/TweenHelper.h"
#include "screens/BattlePass/BattlePassWindow.h"

void BattlePassWindowOpenPremiumAnimator::AnimateOpenPremium() {
    StopAnimation();
    if (!m_Window) return;
    auto sequence = tween::Sequence::Create();
    for (LotLevelView* lot : m_Window->PremiumLotsPool()) {
        // The real status is copied before anything changes, as the first callback puts the closed
        // look over it and the second has to bring it back.
        const BattlePassViewLevelStatus status = lot->Status();
        engine::Ref<LotLevelView> ref(lot);
        const BattlePassViewLevelStatus close = m_Config.CloseStatus();
        auto lotSequence = tween::Sequence::Create();
        lotSequence->AppendCallback([ref, close] {
            if (ref) ref->SetStatus(&close);
        });
        lotSequence->AppendInterval(m_Config.TimeWait());
        lotSequence->AppendCallback([ref, status] {
            if (!ref) return;
            ref->SetStatus(&status);
            if (auto* lock = ref->Lock()) lock->SetActive(true);
            // Starts from nothing, so that the scale tween added below can grow the button to 1.
            if (auto* button = ref->CollectButton()) button->GetGameObject()->localScale = {0, 0, 0};
            if (auto* particle = ref->LockParticle()) particle->Play();
            if (auto* lock = ref->Lock()) lock->SetActive(false);
        });
        if (auto* button = lot->CollectButton())
            lotSequence->Append(TweenHelper::TweenDoScale(button->GetGameObject(), 1.f, m_Config.TimeShowButton())->SetEase(m_Config.ShowButtonEase()));
        sequence->Join(lotSequence);
    }
    m_Sequence = sequence;
}

void BattlePassWindowOpenPremiumAnimator::StopAnimation() {
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence = nullptr;
}
