/*
 * Grants research points as a currency reward and builds the view that shows them. Both classes
 * answer to the same reward key and resolve the island through IslandOf, so the icon shown and the
 * points credited belong to the same island as long as the player's island does not change in
 * between. Every check comes before AddPoints, so a refused reward changes nothing.
 */
#include "progression/Research/ResearchRewards.h"

#include <limits>

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "progression/Research/ResearchController.h"
#include "world/Rewards/RewardsConstants.h"

using Utility::Datas::BigIntegerWrapper;

namespace {
// "None" in a reward stands for the island the player is on.
Island IslandOf(const CurrencyReward& reward, const ResearchController& lab) {
    const Island island = reward.Location().island;
    return island == Island::None ? lab.CurrentIsland() : island;
}

// Returns false in every case, so a failed check can log and leave ReceiveReward in one statement.
bool Refuse(const CurrencyReward& reward, const std::string& why) {
    const std::string origin = reward.Origin().empty() ? std::string() : " (" + reward.Origin() + ")";
    engine::Debug::LogError("Rewards >> ResearchCurrencyReceiver: " + why + origin + ", nothing is granted");
    return false;
}
}  // namespace

std::string ResearchCurrencyReceiver::GetRewardKey() const { return RewardsConstants::ResearchCurrency; }

bool ResearchCurrencyReceiver::ReceiveReward(const CurrencyReward& reward) {
    auto* lab = m_ResearchController.Get();
    if (!lab) return Refuse(reward, "no ResearchController in the scene");
    const BigIntegerWrapper& value = reward.RewardValue();
    // This has to precede the narrowing to int below, which would otherwise cut off large values.
    // Zero passes.
    if (value.Sign() < 0 || value > BigIntegerWrapper(std::numeric_limits<int>::max()))
        return Refuse(reward, "research points out of range: " + value.ToString());
    const Island island = IslandOf(reward, *lab);
    const int before = lab->AmountIsland(island);
    // AmountIsland answers -1 for an island without an entry. Stopping here also keeps `before` at
    // zero or more, so the subtraction in the next check cannot overflow: with 2147483000 points
    // held, 647 more still fit and 648 are refused.
    if (before < 0) return Refuse(reward, "no research points on island " + ToString(island));
    const int amount = static_cast<int>(value.Value().get_si());
    // The island's record holds its points in an int.
    if (amount > std::numeric_limits<int>::max() - before) return Refuse(reward, "research points of island " + ToString(island) + " would overflow");
    lab->AddPoints(amount, island);
    return true;
}

std::string ResearchRewardViewConfigurator::GetRewardKey() const { return RewardsConstants::ResearchCurrency; }

RewardView ResearchRewardViewConfigurator::ReceiveRewardView(const CurrencyReward& reward) {
    auto* lab = m_ResearchController.Get();
    // Without a lab the view is still built, just with an empty icon name.
    const std::string icon = lab ? lab->GetSpritePoint(IslandOf(reward, *lab)) : std::string();
    const std::string text = CompositeFormat::Format(TextLocalizer::Localize("Shop_Subtitle_ResearchPointsAmount"), {reward.Amount()});
    return RewardView(icon, reward.RewardValue(), text, RewardsConstants::CurrencyRewardType, RewardsConstants::ResearchCurrency);
}
