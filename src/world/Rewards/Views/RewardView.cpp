/*
 * Keeps the exact number in m_Value and derives the int m_Amount from it, so each change of the
 * value must end in ClampAmount.
 */
#include "world/Rewards/Views/RewardView.h"

#include <limits>

using Utility::Datas::BigIntegerWrapper;

RewardView::RewardView(std::string icon, BigIntegerWrapper value, std::string description, std::string rewardType, std::string rewardSubType,
                       std::optional<std::string> time)
    : m_RewardIcon(std::move(icon)),
      m_Description(std::move(description)),
      m_Time(std::move(time)),
      m_RewardType(std::move(rewardType)),
      m_RewardSubType(std::move(rewardSubType)),
      m_Value(std::move(value)) {
    ClampAmount();
}

// Adds to the exact value, not the clamped one: 2147483647 plus 10 gives Value 2147483657 while
// Amount stays 2147483647.
void RewardView::AddValue(const BigIntegerWrapper& value) {
    m_Value += value;
    ClampAmount();
}

// The two range checks must come before the narrowing to int in the last branch.
void RewardView::ClampAmount() {
    // A soft reward can be far beyond the int range; the int amount saturates instead of wrapping.
    if (m_Value > std::numeric_limits<int>::max()) m_Amount = std::numeric_limits<int>::max();
    else if (m_Value < std::numeric_limits<int>::min()) m_Amount = std::numeric_limits<int>::min();
    else m_Amount = static_cast<int>(m_Value.Value().get_si());
}
