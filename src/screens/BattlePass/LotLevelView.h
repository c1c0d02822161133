/*
 * Keeps the layout references that the owner fills in, together with the state Init and SetStatus
 * leave for others to read. InfoRewardCloud, for one, takes its text, position and level number
 * from the getters. The layout pieces come in a small and a big set, and the number of rewards
 * decides which one is used.
 */
#pragma once
// One level of one track in the pass window: its rewards on a cell, the collect button, and
// the marks of its status (collected, opened, locked).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlepass/View/BattlePassViewSettings.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "screens/BattlePass/BuiltPool.h"
#include "screens/BattlePass/LotRewardView.h"

// The owner sets the public references and the item factory first, then calls Init, then
// SetStatus.
class LotLevelView final : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_ActiveFrame;
    engine::Ref<ui::Image> m_Back;
    // Shown in place of m_Back when the lot holds more than one reward; the other Big pieces
    // follow the same rule.
    engine::Ref<ui::Image> m_BigBack;
    engine::Ref<ui::Button> m_CollectButton;
    engine::Ref<engine::GameObject> m_Shadow;
    engine::Ref<engine::GameObject> m_BigShadow;
    engine::Ref<engine::GameObject> m_CheckMark;
    engine::Ref<engine::GameObject> m_Lock;
    engine::Ref<engine::GameObject> m_Stars;
    engine::Ref<ui::Image> m_Outline;
    engine::Ref<ui::Image> m_BigOutline;
    engine::Ref<ui::Image> m_Shine;
    engine::Ref<ui::Image> m_BigShine;
    // Only handed out through LockParticle; neither Init nor SetStatus touches it.
    engine::Ref<ui::ParticleSystem> m_LockParticle;
    engine::Ref<engine::GameObject> m_RewardLotsRoot;
    engine::Ref<ui::Button> m_RewardInfoButtom;
    // Makes one reward item under the lot's reward root.
    std::function<LotRewardView*(engine::GameObject*)> m_RewardViewPrefab;
    // The reward items' scale when the lot holds several, and their spacing then.
    engine::Vector3 m_MultiRewardSize{0.822f, 0.822f, 1};
    // Measured from centre to centre, not as a gap between the items' edges.
    float m_MultiRewardSpacing = 150;

    void Init(const std::vector<RewardView>* rewardViews, const RewardViewSettings& rewardViewSettings, std::function<void()> buttonCallback,
              std::function<void()> buttonRewardInfo, int index, bool isShowShine);
    // A missing status changes nothing (logged).
    void SetStatus(const BattlePassViewLevelStatus* status);
    void SetBackSprite(const std::string& back, const std::string& shine);
    void SetActive(bool active);
    void SetActive() { SetActive(true); }
    void SetInactive() { SetActive(false); }

    engine::GameObject* Lock() const { return m_Lock.Get(); }
    // Holds a default-made status until the first SetStatus with a non-null argument.
    const BattlePassViewLevelStatus& Status() const { return m_Status; }
    // One line per built reward. The next Init rebuilds the string in place, so copy it to keep
    // it.
    const std::string& Description() const { return m_Description; }
    int Index() const { return m_Index; }
    // Can be null; InfoRewardCloud then uses the lot's own object.
    engine::GameObject* RewardLotsRoot() const { return m_RewardLotsRoot.Get(); }
    ui::Button* CollectButton() const { return m_CollectButton.Get(); }
    ui::ParticleSystem* LockParticle() const { return m_LockParticle.Get(); }
    bool IsMultiReward() const { return m_IsMultiReward; }
    // Empty before the first Init. The list is a copy, but the items belong to the pool and are
    // returned to it by the next Init, so do not keep the pointers.
    std::vector<LotRewardView*> RewardItems() const { return m_Pool ? m_Pool->Active() : std::vector<LotRewardView*>{}; }

private:
    void BuildRewards(const std::vector<RewardView>& rewardViews, const RewardViewSettings& settings);

    // Created by the first Init, which is why RewardItems tests it.
    std::unique_ptr<BuiltPool<LotRewardView>> m_Pool;
    BattlePassViewLevelStatus m_Status;
    std::string m_Description;
    int m_Index = 0;
    bool m_IsMultiReward = false;
    bool m_IsShowShine = false;
};
