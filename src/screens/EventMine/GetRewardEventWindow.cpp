/*
 * Fills a fixed set of cells with one task's rewards, pays them through RewardMaster when asked,
 * and plays a grow, hold and shrink sequence on the panel. SetWindow does all three and may be
 * called again mid-sequence, since it kills the old one first. The sequence ends by hiding the
 * reward row and the title but does not close the window; AtClose stops it and restores the scale.
 */
#include "screens/EventMine/GetRewardEventWindow.h"

#include "platform/engine/GameObject.h"
#include "screens/Common/WindowClose.h"
#include "world/Rewards/RewardMaster.h"

void GetRewardEventWindow::AtInit() {
    m_Close = WindowClose::WhileHeld(closeButton, this);
}

void GetRewardEventWindow::SetWindow(const TaskEventConfig& config, bool payOut) {
    selectedConfig = config;
    // Hidden first, so a task with two rewards does not show a third cell left over from an
    // earlier call.
    for (auto& cell : rewardEventItems)
        if (cell) cell->GetGameObject()->SetActive(false);
    const auto& rewards = config.rewardEvents;
    for (std::size_t i = 0; i < rewards.size() && i < rewardEventItems.size(); ++i)
        if (RewardEventItem* cell = rewardEventItems[i].Get()) {
            cell->GetGameObject()->SetActive(true);
            cell->SetItem(rewards[i].icon, rewards[i].amountReward);
        }
    // Payment walks the whole reward list rather than the cells, so a reward with no cell to show
    // it is still paid.
    if (payOut)
        if (RewardMaster* master = RewardMaster::Instance())
            for (const RewardEvent& reward : rewards) master->AddReward(reward.rewardType, reward.amountReward, false);

    engine::GameObject* object = scalable ? scalable.Get() : GetGameObject();
    if (m_Animation) m_Animation->Kill();
    object->localScale = {0.3f, 0.3f, 1};
    if (ui::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0.3f;
    if (engine::GameObject* row = parent.Get()) row->SetActive(true);
    if (engine::GameObject* title = titleTransform.Get()) title->SetActive(true);
    engine::Ref<GetRewardEventWindow> self(this);
    // One 0.3 s blend of scale and alpha together: halfway through the shrink from 1 to 0.5 the
    // scale is 0.75.
    auto grow = [self](float from, float to, float alphaFrom, float alphaTo) {
        return tween::Tween::Float(0, 1, 0.3f, [self, from, to, alphaFrom, alphaTo](float t) {
            if (!self) return;
            const float scale = from + (to - from) * t;
            engine::GameObject* target = self->scalable ? self->scalable.Get() : self->GetGameObject();
            target->localScale = {scale, scale, 1};
            if (ui::CanvasGroup* group = self->canvasGroup.Get()) group->alpha = alphaFrom + (alphaTo - alphaFrom) * t;
        });
    };
    m_Animation = tween::Sequence::Create();
    // Growing, holding and shrinking take 0.3 + 0.5 + 0.3 = 1.1 seconds.
    m_Animation->Append(grow(0.3f, 1, 0.3f, 1))->AppendInterval(0.5f)->Append(grow(1, 0.5f, 1, 0.3f))->AppendCallback([self] {
        if (!self) return;
        if (engine::GameObject* row = self->parent.Get()) row->SetActive(false);
        if (engine::GameObject* title = self->titleTransform.Get()) title->SetActive(false);
    });
    m_Animation->SetTarget(this);
}

void GetRewardEventWindow::AtClose() {
    if (m_Animation) m_Animation->Kill();
    m_Animation = nullptr;
    (scalable ? scalable.Get() : GetGameObject())->localScale = {1, 1, 1};
    GetGameObject()->SetActive(false);
}

void GetRewardEventWindow::OnDestroy() {
    if (m_Animation) m_Animation->Kill();
}
