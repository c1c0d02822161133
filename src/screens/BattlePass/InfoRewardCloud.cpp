/*
 * Runs a whole showing as one tween sequence, held in m_Sequence until the last shrink completes;
 * that pointer is also what IsShowing reports. Show, Hide and OnDestroy kill the running sequence
 * before they replace or drop it, so two never scale the cloud at once. On a restart, Place runs
 * between the shrink and the growth, so the jump to the new lot happens at zero scale.
 */
#include "screens/BattlePass/InfoRewardCloud.h"

#include "core/Tweens/TweenHelper.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "screens/BattlePass/LotLevelView.h"

using H = TweenHelper;

void InfoRewardCloud::Show(LotLevelView* lot) {
    if (!lot || !m_Cloud) return;
    auto sequence = tween::Sequence::Create();
    if (m_Sequence) {
        m_Sequence->Kill();
        sequence->Append(H::TweenDoScale(m_Cloud.Get(), 0.f, m_TimeFastOpen));
    }
    // The callback can run after a 0.1 second shrink, so it keeps a Ref and tests it before
    // placing the cloud.
    engine::Ref<LotLevelView> target(lot);
    sequence->AppendCallback([this, target] {
        if (target) Place(target.Get());
    });
    sequence->Append(H::TweenDoScale(m_Cloud.Get(), 1.f, m_TimeNormalOpen));
    if (m_TextDescription) {
        m_TextDescription->color.a = 0;
        engine::Ref<ui::Text> text = m_TextDescription;
        sequence->Join(tween::Tween::Float(0, 1, m_TimeSlowOpen, [text](float a) {
            if (text) text->color.a = a;
        }));
    }
    sequence->AppendInterval(m_TimeHold);
    sequence->Append(H::TweenDoScale(m_Cloud.Get(), 0.f, m_TimeNormalOpen));
    sequence->OnComplete([this] { m_Sequence = nullptr; });
    m_Sequence = sequence;
}

void InfoRewardCloud::Place(LotLevelView* lot) {
    if (m_TextDescription) m_TextDescription->SetText(lot->Description());
    engine::GameObject* root = lot->RewardLotsRoot() ? lot->RewardLotsRoot() : lot->GetGameObject();
    const engine::Vector3 world = root->GetPosition();
    m_Cloud->SetPosition(world);
    const bool closed = !lot->Status().IsOpened();
    if (m_BottomPanel) m_BottomPanel->SetActive(closed);
    // Index counts from 0 and players see levels from 1: index 4 shows "5".
    if (closed && m_NumLevel) m_NumLevel->SetText(std::to_string(lot->Index() + 1));
    if (auto* rect = m_Cloud->GetComponent<ui::RectTransform>()) {
        // Into the window from the side the lot sits on.
        const float screenX = world.x - (GetGameObject()->GetPosition().x);
        const engine::Vector2 at = rect->GetAnchoredPosition();
        // Read after SetPosition, so the shift adds to the lot's place: a lot right of this object
        // moves the cloud by -80, any other by +80.
        rect->SetAnchoredPosition({at.x + (screenX > 0 ? -m_WindowOffset : m_WindowOffset), at.y});
    }
}

void InfoRewardCloud::Hide() {
    // No sequence means nothing is showing. IsShowing stays true until the shrink below completes.
    if (!m_Sequence || !m_Cloud) return;
    m_Sequence->Kill();
    auto sequence = tween::Sequence::Create();
    sequence->Append(H::TweenDoScale(m_Cloud.Get(), 0.f, m_TimeFastOpen));
    sequence->OnComplete([this] { m_Sequence = nullptr; });
    m_Sequence = sequence;
}

void InfoRewardCloud::OnDestroy() {
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence = nullptr;
}
