/*
 * Fills one cell in two steps: Init builds the reward items, the cloud's description and the
 * button callbacks, then SetStatus shows or hides the marks. The order matters, because SetStatus
 * uses the reward count found by Init to choose between the small and the big pieces, and tints
 * the items Init took from the pool. Both can be called again on the same cell, since items return
 * to the pool and listeners are replaced.
 */
#include "screens/BattlePass/LotLevelView.h"

#include "core/CompositeFormat.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenHelpers.h"
#include "world/Rewards/RewardsConstants.h"

namespace {
// A reward's line in the info cloud. A currency's text is only its name (coins have none at
// all, and their cloud opened empty): its line says how much of it the level gives.
std::string CloudLine(const RewardView& view) {
    const std::string amount = view.Value().ToShortValue();
    if (view.RewardType() == RewardsConstants::CurrencyRewardType) {
        if (view.RewardSubType() == RewardsConstants::SoftCurrency && view.Description().empty())
            return CompositeFormat::Format(Utility::Localization::Localize("reward/coins"), {amount});
        // A gem's name already starts with its space.
        if (!view.Description().empty()) return amount + (view.Description().front() == ' ' ? "" : " ") + view.Description();
    }
    // Any other reward shows its description alone. With none, a currency other than the soft one
    // also ends up here, and an amount of 5 gives "x5".
    if (!view.Description().empty()) return view.Description();
    return "x" + amount;
}
}  // namespace

// A null list is logged and leaves the cell as it was, callbacks included. An empty list is valid:
// it returns the items, clears the description and hides the active frame.
void LotLevelView::Init(const std::vector<RewardView>* rewardViews, const RewardViewSettings& rewardViewSettings, std::function<void()> buttonCallback,
                        std::function<void()> buttonRewardInfo, int index, bool isShowShine) {
    if (!rewardViews) {
        engine::Debug::LogError("BattlePass >> list reward views is null");
        return;
    }
    m_IsShowShine = isShowShine;
    m_Index = index;
    // Built on the first call only, so m_RewardViewPrefab and m_RewardLotsRoot have to be set
    // before it; a later change of either does not reach the pool.
    if (!m_Pool) m_Pool = std::make_unique<BuiltPool<LotRewardView>>(m_RewardViewPrefab, m_RewardLotsRoot.Get());
    const bool any = !rewardViews->empty();
    if (any) {
        // Has to come before BuildRewards: it shows the small back, which BuildRewards hides again
        // when there are several rewards.
        SetActive(true);
        BuildRewards(*rewardViews, rewardViewSettings);
    } else {
        m_Pool->ReturnAllItems();
        m_Description.clear();
    }
    ScreenHelpers::SetShown(m_ActiveFrame, any);
    if (m_CollectButton) {
        // Without the removal a second Init would leave the old callback bound, and one tap would
        // run both.
        m_CollectButton->onClick.RemoveAllListeners();
        m_CollectButton->onClick.AddListener(std::move(buttonCallback));
    }
    if (m_RewardInfoButtom) {
        m_RewardInfoButtom->onClick.RemoveAllListeners();
        m_RewardInfoButtom->onClick.AddListener(std::move(buttonRewardInfo));
    }
}

void LotLevelView::BuildRewards(const std::vector<RewardView>& rewardViews, const RewardViewSettings& settings) {
    m_IsMultiReward = rewardViews.size() > 1;
    ScreenHelpers::SetShown(m_BigBack, m_IsMultiReward);
    ScreenHelpers::SetShown(m_Back, !m_IsMultiReward);
    m_Pool->ReturnAllItems();
    m_Description.clear();
    const float count = static_cast<float>(rewardViews.size());
    for (std::size_t i = 0; i < rewardViews.size(); ++i) {
        LotRewardView* item = m_Pool->Pop();
        // When the pool yields no item, the remaining rewards get neither an item nor a line in
        // the description.
        if (!item) break;
        item->SetRewardView(&rewardViews[i], &settings);
        auto* object = item->GetGameObject();
        // The horizontal layout of several rewards: side by side around the centre.
        const float x = m_IsMultiReward ? (static_cast<float>(i) - (count - 1) / 2) * m_MultiRewardSpacing : 0;
        // With a spacing of 150, two rewards sit at -75 and 75, three at -150, 0 and 150. A single
        // one is put back to 0 and full scale, as its item may come from a larger lot.
        if (auto* rect = object->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({x, 0});
        object->localScale = m_IsMultiReward ? m_MultiRewardSize : engine::Vector3{1, 1, 1};
        m_Description += CloudLine(rewardViews[i]) + "\r\n";
    }
    // Drops the last line break, which is two characters long, so the cloud's text has no empty
    // line at its end.
    if (m_Description.size() >= 2) m_Description.resize(m_Description.size() - 2);
    // Moves the stars behind all their siblings in the child order: with four children their index
    // becomes 3.
    if (m_Stars && m_Stars->GetParent()) m_Stars->SetSiblingIndex(static_cast<int>(m_Stars->GetParent()->GetChildCount()) - 1);
}

// The status is copied, so the caller's object need not outlive the call. For one reward, opened,
// neither collected nor closed, with the shine allowed, this shows the button, stars, small
// outline and small shine, and hides the lock, check mark, shadows and big pieces.
void LotLevelView::SetStatus(const BattlePassViewLevelStatus* status) {
    if (!status) {
        engine::Debug::LogError("BattlePass >> status is null");
        return;
    }
    m_Status = *status;
    const bool collected = status->IsCollected(), opened = status->IsOpened(), close = status->IsClose();
    const bool multi = m_IsMultiReward;
    // Both branches are needed: a pooled item may still carry the collected tint of its former
    // reward.
    for (LotRewardView* item : RewardItems()) collected ? item->SetCollected() : item->SetNotCollected();
    ScreenHelpers::SetShown(m_Shadow, !multi && collected);
    ScreenHelpers::SetShown(m_BigShadow, multi && collected);
    ScreenHelpers::SetShown(m_CheckMark, collected);
    ScreenHelpers::SetShown(m_CollectButton, !collected && opened && !close);
    ScreenHelpers::SetShown(m_Lock, close);
    ScreenHelpers::SetShown(m_Stars, opened && !collected);
    ScreenHelpers::SetShown(m_Outline, !multi && opened && !collected);
    ScreenHelpers::SetShown(m_BigOutline, multi && opened && !collected);
    ScreenHelpers::SetShown(m_Shine, !multi && opened && !collected && m_IsShowShine);
    ScreenHelpers::SetShown(m_BigShine, multi && opened && !collected && m_IsShowShine);
    if (m_CollectButton) m_CollectButton->interactable = opened && !collected;
}

// Sets the small and the big pieces alike, so a later change in the reward count needs no repaint.
// Empty names are assigned too.
void LotLevelView::SetBackSprite(const std::string& back, const std::string& shine) {
    if (m_Back) m_Back->sprite = back;
    if (m_BigBack) m_BigBack->sprite = back;
    if (m_Outline) m_Outline->sprite = shine;
    if (m_BigOutline) m_BigOutline->sprite = shine;
}

// Touches only the collect button and the small back, not the cell's own object.
void LotLevelView::SetActive(bool active) {
    ScreenHelpers::SetShown(m_CollectButton, active);
    ScreenHelpers::SetShown(m_Back, active);
}
