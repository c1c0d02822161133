#pragma once
// Fakes of what the weekend mine works with: rewards that name their config, a collector and
// a case reward window that record what they were given, and local times on the manual clock.
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/Weekend/IWeekendMineViews.h"
#include "world/Rewards/IReward.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfig.h"

namespace weekend_test {

// A reward that is its config's amount text.
class NamedReward final : public IReward {
public:
    explicit NamedReward(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const { return m_Name; }

private:
    std::string m_Name;
};

inline std::shared_ptr<IReward> Build(const RewardConfig& config) { return std::make_shared<NamedReward>(config.RewardType() + ":" + config.RewardAmount()); }
inline std::optional<RewardView> View(const IReward& reward) {
    return RewardView("icon", 1, static_cast<const NamedReward&>(reward).Name(), "currency", "hard");
}

class Collector final : public IRewardCollectorsContainer {
public:
    bool CollectReward(const IReward* reward) override {
        granted.push_back(static_cast<const NamedReward*>(reward)->Name());
        return true;
    }
    std::vector<std::string> granted;
};

// The shop's cards: each remembers whether it shows, its action and its countdown.
class FoundCard final : public IFoundOfferCard {
public:
    void Show(std::function<void()> onClick) override {
        shown = true;
        click = std::move(onClick);
    }
    void Close() override {
        shown = false;
        click = nullptr;
    }
    bool shown = false;
    std::function<void()> click;
};

class MineShopCard final : public IWeekendMineShopCard {
public:
    void Init(std::optional<RefTimer> t, std::function<void()> onClick) override {
        if (!t) return;
        timer = t;
        click = std::move(onClick);
    }
    void SetShown(bool s) override { shown = s; }
    void KillTween() override {}
    std::optional<RefTimer> timer;
    std::function<void()> click;
    bool shown = false;
};

class ShopCards final : public IWeekendShopCards {
public:
    IFoundOfferCard* CreateFoundOfferCard() override { return found.emplace_back(std::make_unique<FoundCard>()).get(); }
    IWeekendMineShopCard* CreateCompositeOfferCard() override { return composite.emplace_back(std::make_unique<MineShopCard>()).get(); }
    std::vector<std::unique_ptr<FoundCard>> found;
    std::vector<std::unique_ptr<MineShopCard>> composite;
};

class CaseWindow final : public ICaseRewardWindow {
public:
    void ShowReward(const RewardView& view, std::shared_ptr<IReward> reward, Callback callback) override {
        shown.push_back(view.Description());
        m_Reward = std::move(reward);
        m_Callback = std::move(callback);
    }
    // The player presses the window's button.
    void Take() {
        if (auto callback = std::exchange(m_Callback, nullptr)) callback(m_Reward);
    }
    bool Open() const { return static_cast<bool>(m_Callback); }
    std::vector<std::string> shown;

private:
    std::shared_ptr<IReward> m_Reward;
    Callback m_Callback;
};

// The system clock's time at which the device shows this local date and hour.
inline std::chrono::system_clock::time_point Local(int year, int month, int day, int hour, int minute = 0) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace weekend_test
