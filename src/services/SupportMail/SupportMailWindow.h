#pragma once
// Shows the waiting letters one after another: title, text and rewards; OK collects the shown
// letter and moves on to the next waiting one, or closes after the last.
#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/Server/PlayerRemoteDataMessage.h"
#include "ui/Rewards/RewardViewItem.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowPrefab.h"
#include "world/Rewards/Views/RewardView.h"

namespace Meta::SupportMail {

class SupportMailWindow final : public Window {
public:
    using GetReward = std::function<void(PlayerRemoteDataMessage&)>;
    using GetRewardViews = std::function<std::vector<RewardView>(const PlayerRemoteDataMessage&)>;

    // 188, 79, 255 of 255: the outline of the reward cells.
    static constexpr engine::Color m_OutlineColor{0.7372549f, 0.3098039f, 1, 1};
    // More cells than this make the row scroll.
    static constexpr std::size_t kCellsWithoutScroll = 2;

    engine::Ref<ui::Button> m_OkButton;
    engine::Ref<ui::Text> m_Title;
    engine::Ref<ui::Text> m_Message;
    engine::Ref<engine::GameObject> m_PremiumAwardsParent;
    engine::Ref<engine::GameObject> m_ScrollBar;

    SupportMailWindow* SetSetting(PlayerRemoteData* remoteData, GetReward getReward, GetRewardViews getRewardViews);
    void OnClick();
    // The letter on show; -1 for none.
    int IndexMailMessage() const { return m_IndexMailMessage; }
    std::vector<RewardViewItem*> Cells() const;
    bool IsScrollBarShown() const { return m_ScrollBar && m_ScrollBar->ActiveSelf(); }

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;

private:
    void SetGetRewardViews();
    void ReturnInPool();
    int FirstWaiting() const;

    GetReward m_GetReward;
    GetRewardViews m_GetRewardViews;
    PlayerRemoteData* m_PlayerRemoteData = nullptr;
    int m_IndexMailMessage = -1;
    std::vector<RewardView> m_RewardViews;
    std::vector<engine::Ref<RewardViewItem>> m_PoolPremiumAwards;
    std::size_t m_CellsInUse = 0;
};

engine::GameObject* BuildSupportMailWindow(engine::GameObject* parent);

}  // namespace Meta::SupportMail

WINDOW_PREFAB(SupportMailWindow, "SupportMailWindow", Meta::SupportMail::BuildSupportMailWindow);
