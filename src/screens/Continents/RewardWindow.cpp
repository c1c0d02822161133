/*
 * Shows one reward in the middle slot or two in the side slots, and closes on either of its
 * buttons.
 */
#include "screens/Continents/RewardWindow.h"

using ContinentViews::RewardWindow;

#include "platform/engine/Log.h"
#include "screens/SuperManagers/SuperManagerCards.h"

namespace {
// A null reward hides the slot and leaves its old contents, which the next fill overwrites.
void Fill(RewardWindow::Slot& slot, const RewardView* reward) {
    if (slot.m_Root) slot.m_Root->SetActive(reward != nullptr);
    if (!reward) return;
    if (slot.m_Icon) slot.m_Icon->sprite = reward->RewardIcon();
    if (slot.m_Amount) slot.m_Amount->SetText("x" + reward->Value().ToShortValue());
    if (slot.m_Description) slot.m_Description->SetText(reward->Description());
}
}  // namespace

void RewardWindow::AtInit() {
    // The button handlers can outlive the window, so they test a Ref before closing it.
    engine::Ref<RewardWindow> self(this);
    auto close = [self] {
        if (self) self->Close();
    };
    BindOnly(m_CloseButton.Get(), close);
    BindOnly(m_TakeButton.Get(), close);
}

void RewardWindow::SetRewards(const std::vector<RewardView>& rewards) {
    if (rewards.empty()) engine::Debug::LogError("RewardWindow >> no reward to show");
    if (rewards.size() > m_MaxRewards)
        engine::Debug::LogError("RewardWindow >> " + std::to_string(rewards.size()) + " rewards, the first " + std::to_string(m_MaxRewards) + " are shown");
    // All three slots are filled each time, so none keeps an earlier reward: one reward uses the
    // middle, three show the first two at the sides, none hides all.
    const bool pair = rewards.size() >= 2;
    Fill(m_Single, pair || rewards.empty() ? nullptr : &rewards[0]);
    Fill(m_Left, pair ? &rewards[0] : nullptr);
    Fill(m_Right, pair ? &rewards[1] : nullptr);
}
