#pragma once
// How a reward is shown before it is granted: an icon, a number and a line of text.
#include <optional>
#include <string>

#include "core/BigIntegerWrapper.h"

class RewardView {
public:
    // The empty view: no icon, amount 0, no time, empty texts.
    RewardView() = default;
    RewardView(std::string icon, int amount, std::string description, std::string rewardType, std::string rewardSubType,
               std::optional<std::string> time = std::nullopt)
        : RewardView(std::move(icon), Utility::Datas::BigIntegerWrapper(amount), std::move(description), std::move(rewardType),
                     std::move(rewardSubType), std::move(time)) {}
    // For currency amounts beyond the int range: the number shown keeps every digit.
    RewardView(std::string icon, Utility::Datas::BigIntegerWrapper value, std::string description, std::string rewardType,
               std::string rewardSubType, std::optional<std::string> time = std::nullopt);

    // The sprite name; empty for none.
    const std::string& RewardIcon() const { return m_RewardIcon; }
    // The number shown, held to the int range (see Value).
    int Amount() const { return m_Amount; }
    // The whole number shown.
    const Utility::Datas::BigIntegerWrapper& Value() const { return m_Value; }
    const std::string& Description() const { return m_Description; }
    const std::optional<std::string>& Time() const { return m_Time; }
    const std::string& RewardType() const { return m_RewardType; }
    const std::string& RewardSubType() const { return m_RewardSubType; }

    void AddAmount(int amount) { AddValue(Utility::Datas::BigIntegerWrapper(amount)); }
    void AddValue(const Utility::Datas::BigIntegerWrapper& value);

private:
    void ClampAmount();

    std::string m_RewardIcon;
    int m_Amount = 0;
    std::string m_Description;
    std::optional<std::string> m_Time;
    std::string m_RewardType;
    std::string m_RewardSubType;
    Utility::Datas::BigIntegerWrapper m_Value;
};
