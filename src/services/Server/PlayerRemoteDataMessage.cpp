/*
 * Turns the entries of a support letter into reward descriptions, and those into rewards.
 * GetRewardConfigs splits each key with GetIsland and puts the entry through a chain of checks; a
 * failed check logs its reason and skips that entry alone, so the rest of the letter still counts.
 * GetRewards hands the descriptions that remain to the reward model. Neither method marks the
 * letter as collected, so each call builds everything anew.
 */
#include "services/Server/PlayerRemoteDataMessage.h"

#include <charconv>
#include <optional>

#include "platform/engine/Log.h"
#include "world/Rewards/RewardConfiguratorsController.h"

namespace Meta::SupportMail {

namespace {

// An island a letter may pay into: a named island of the game. "None" would mean the current
// island, which the support team cannot mean.
bool IsGameIsland(::Island island) {
    if (island == ::Island::None) return false;
    // The island may be a number cast from the key, so it counts only when the name it converts to
    // can be parsed back into an island.
    return ParseIsland(ToString(island)).has_value();
}

}  // namespace

::Island PlayerRemoteDataMessage::GetIsland(const std::string& key, std::string& rewardType, int& index) {
    // "gems_3" gives the type "gems", index 3 and the island of value 2. In "a_b_3" the type is
    // "a", the number is 3 and the middle part is dropped.
    const auto first = key.find(m_Separator);
    rewardType = key.substr(0, first);
    index = 0;
    if (first == std::string::npos) return m_DefaultIsland;
    const std::string last = key.substr(key.rfind(m_Separator) + 1);
    int value = 0;
    auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), value);
    // The whole last part must be the number: "3x" stops before the end and a number too big for
    // an int reports an error, so both leave the index at 0.
    if (error == std::errc() && end == last.data() + last.size()) index = value;
    return static_cast<::Island>(index - 1);
}

std::vector<RewardConfig> PlayerRemoteDataMessage::GetRewardConfigs() const {
    std::vector<RewardConfig> configs;
    auto refuse = [this](const std::string& what, const std::string& why) {
        engine::Debug::LogError("PlayerRemoteDataMessage >>> letter \"" + m_id + "\": " + what + " " + why + ", nothing is granted for it");
    };
    // The amount in decimal when it is a whole number above zero; otherwise refused and none.
    auto positive = [&refuse](const std::string& what, const Server::Wire::Raw& amount) -> std::optional<std::string> {
        std::string why;
        auto text = amount.WholeNumber(why);
        // The amount is judged as decimal text, so a currency too large for an int still passes:
        // "5000000000" is kept, while "-5" and "0" are refused.
        if (!text) refuse(what, "has the amount " + amount.Shown() + ", which " + why);
        else if (text->front() == '-' || *text == "0") refuse(what, "has the amount " + *text);
        else return text;
        return std::nullopt;
    };
    for (const RewardSupportCurrency& reward : m_RewardsCollection.m_Rewards) {
        std::string type;
        int index = 0;
        const ::Island island = GetIsland(reward.m_key, type, index);
        const std::string what = "reward \"" + reward.m_key + "\"";
        // Checked apart from the amount so that the log names the wrong shape. An empty list
        // passes here and is refused next, as its amount is null.
        if (!reward.m_count.value.is_array()) {
            refuse(what, "has the count " + reward.m_count.Shown() + ", which is not a list");
            continue;
        }
        const auto amount = positive(what, reward.Count());
        if (!amount) continue;
        if (!IsGameIsland(island)) {
            refuse(what, "names no island of the game");
            continue;
        }
        // With the amount 50, "gems_2" becomes gems with "1", the island's number counted from 0,
        // while "coal_2" becomes currency with "coal" as its third value.
        if (type == m_GemsKey) configs.emplace_back(m_GemsKey, ToString(island), std::to_string(index - 1), *amount);
        else configs.emplace_back(m_CurrencyKey, ToString(island), type, *amount);
        configs.back().SetOrigin("support letter " + m_id);
    }
    for (const Item& item : m_Items) {
        std::string type;
        int index = 0;
        const ::Island island = GetIsland(item.collection, type, index);
        const std::string what = "item \"" + item.collection + "\" " + item.item_id.Shown();
        std::string why;
        const auto id = item.item_id.Int(why);
        if (!id) {
            refuse(what, "has the item id " + item.item_id.Shown() + ", which " + why);
            continue;
        }
        if (*id <= 0) {
            refuse(what, "has no item id from 1 on");
            continue;
        }
        const auto amount = positive(what, item.amount);
        if (!amount) continue;
        // Stricter than for currencies: an item's amount must also fit an int, though the decimal
        // text is what is passed on.
        if (!item.amount.Int(why)) {
            refuse(what, "has the amount " + *amount + ", which " + why);
            continue;
        }
        if (!IsGameIsland(island)) {
            refuse(what, "names no island of the game");
            continue;
        }
        // Ids arrive counted from 1 and are passed on from 0, so id 1 becomes "0"; the check above
        // keeps this from going negative.
        configs.emplace_back(type, ToString(island), std::to_string(*id - 1), *amount);
        configs.back().SetOrigin("support letter " + m_id);
    }
    return configs;
}

std::vector<std::shared_ptr<IReward>> PlayerRemoteDataMessage::GetRewards() const {
    std::vector<std::shared_ptr<IReward>> rewards;
    auto* configurators = RewardConfiguratorsController::Instance();
    // Made before the model is checked, so refused entries are logged even without a model, and a
    // letter with nothing to grant adds no error about it.
    const auto configs = GetRewardConfigs();
    if (!configurators) {
        if (!configs.empty()) engine::Debug::LogError("PlayerRemoteDataMessage >>> no reward model: the rewards of letter \"" + m_id + "\" cannot be built");
        return rewards;
    }
    for (const RewardConfig& config : configs)
        if (auto reward = configurators->ConfigureReward(config)) rewards.push_back(std::move(reward));
    return rewards;
}

}  // namespace Meta::SupportMail
