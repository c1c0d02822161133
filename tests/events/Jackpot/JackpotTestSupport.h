/*
 * Lets a test play the player, the windows and the video around the jackpot's cycle. The cycle
 * hands its callbacks over through Init, ShowRewardWindow or CollectReward, and they are stored
 * here until the test runs them with Tap, Claim, Answer, Set or one of the Close methods. What the
 * cycle does in return is left in public flags and counters. Callbacks are copied before they are
 * called, because the cycle may replace or clear the stored one during the call. The config,
 * income and location fakes just return values that a test may change at any time.
 */
#pragma once
// Stand-ins for what the jackpot's cycle drives: a button, windows, a reward and a collector
// that record what was asked of them, and conditions the test sets.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "events/Jackpot/Mechanic/IButtonManager.h"
#include "events/Jackpot/Mechanic/IJackpotConfig.h"
#include "events/Jackpot/Mechanic/IJackpotRewardCollector.h"
#include "events/Jackpot/Mechanic/IJackpotRewardHolder.h"
#include "events/Jackpot/Mechanic/IJackpotWindowManager.h"
#include "events/Jackpot/Mechanic/IStateChecker.h"
#include "production/ILocationIncomeForTime.h"
#include "world/Locations/ICurrentLocation.h"
#include "world/Rewards/CurrencyReward.h"

namespace jackpot_test {

using namespace Jackpot::JackpotMechanic::Runtime;

struct FakeButton final : IButtonManager {
    std::function<void()> click;
    bool shown = false, party = false, interactable = false, funny = false;
    int shows = 0, hides = 0;
    void Init(std::function<void()> clickCallback) override { click = std::move(clickCallback); }
    void ShowButton(bool isParty) override {
        // Interactable is left alone: showing does not make the button tappable, so the cycle has
        // to call SetInteractable itself.
        shown = true, party = isParty, funny = false;
        ++shows;
    }
    void HideButton(bool isParty) override {
        shown = false, party = isParty;
        ++hides;
    }
    void SetInteractable(bool value) override { interactable = value; }
    void HideFunnyButton(bool isParty) override {
        // Counted in neither shows nor hides. `funny` stays true through a later HideButton and is
        // cleared by the next ShowButton, so a test can still see it after the closing callbacks
        // have run.
        shown = false, party = isParty, funny = true;
    }
    // A tap as the player makes it: only a shown, interactable button answers.
    bool Tap() {
        if (!shown || !interactable) return false;
        if (auto callback = click) callback();
        return true;
    }
};

struct FakeWindows final : IJackpotWindowManager {
    std::function<void()> onHide, collect, rewardClosed;
    std::shared_ptr<IReward> reward;
    bool windowOpen = false, rewardOpen = false;
    int windowShows = 0, rewardShows = 0;
    void Init(std::function<void()> callbackOnHide, std::function<void()> collectCallback) override {
        onHide = std::move(callbackOnHide);
        collect = std::move(collectCallback);
    }
    void InitReward(std::shared_ptr<IReward> offered, std::function<void()>) override { reward = std::move(offered); }
    void ShowWindow() override {
        windowOpen = true;
        ++windowShows;
    }
    void ShowRewardWindow(std::function<void()> callback) override {
        rewardOpen = true;
        ++rewardShows;
        rewardClosed = std::move(callback);
    }
    // Called by the cycle, so it does not run onHide. CloseWindow is the player's way out, and
    // that one does.
    void Hide() override { windowOpen = false; }
    // Does not look at windowOpen, so a test can send a claim that no tap has preceded.
    void Claim() {
        if (auto callback = collect) callback();
    }
    // The player closes the offer window (its close callback is the hide).
    void CloseWindow() {
        windowOpen = false;
        if (auto callback = onHide) callback();
    }
    // The reward window closes: first its own callback, then the hide.
    void CloseReward() {
        rewardOpen = false;
        // Empty if no reward window was shown, in which case only the hide callback runs.
        if (auto callback = rewardClosed) callback();
        if (auto callback = onHide) callback();
    }
};

struct CountingHolder final : IJackpotRewardHolder {
    int resets = 0;
    std::shared_ptr<IReward> reward;
    std::shared_ptr<IReward> GetReward() override {
        // The first request draws by itself and counts as a reset, so `resets` is 1 after a plain
        // GetReward.
        if (!reward) ResetReward();
        return reward;
    }
    void ResetReward() override {
        ++resets;
        // The count was raised just before, so the first reward is worth 1000, the second 2000,
        // and rewards can be told apart by value as well as by address.
        reward = std::make_shared<CurrencyReward>(Utility::Datas::BigIntegerWrapper(1000 * resets), LocationKey{}, "soft", "");
    }
};

// Answers only when the test says so, with the answer it is given.
struct ManualCollector final : IJackpotRewardCollector {
    // Requests are kept in order and Answer takes the oldest, so the size shows how many claims
    // came through without an answer.
    std::vector<std::function<void(bool)>> pending;
    void CollectReward(std::function<void(bool)> collectCallback) override { pending.push_back(std::move(collectCallback)); }
    void Answer(bool success) {
        // The macro comes from gtest, which a file has to include before this header. On an empty
        // list it reports a failure and returns without calling anything.
        ASSERT_FALSE(pending.empty());
        auto callback = pending.front();
        // Removed before the call, so a callback that asks for another collection adds to a list
        // that no longer holds this one.
        pending.erase(pending.begin());
        callback(success);
    }
};

struct FlagChecker final : Jackpot::IStateChecker {
    bool valid = true, listening = false;
    std::function<void()> callback;
    void Init(std::function<void()> validate) override {
        callback = std::move(validate);
        listening = true;
    }
    bool ValidateState() override { return valid; }
    void Off() override {
        callback = nullptr;
        listening = false;
    }
    void Set(bool value) {
        valid = value;
        // A check that succeeds shows the button and turns the conditions off, and Off clears
        // `callback` while it is still running. The copy keeps the function alive until it
        // returns.
        if (auto call = callback) call();
    }
};

struct TestConfig final : IJackpotConfig {
    // Equal bounds make the draw exact: both timers run 300 seconds. partyStart has no meaningful
    // default, so a test of the schedule sets it.
    Utility::Datas::Range timeToStart{300, 300}, timeWait{300, 300};
    int passiveIncome = 300;
    DateTime partyStart{};
    float partyDuration = 300, partyPause = 300;
    bool partyRepeat = true;
    Utility::Datas::Range TimeToStart() const override { return timeToStart; }
    Utility::Datas::Range TimeWait() const override { return timeWait; }
    int TimePassiveIncome() const override { return passiveIncome; }
    DateTime RobPartyStart() const override { return partyStart; }
    float RobPartyDuration() const override { return partyDuration; }
    bool RobPartyRepeat() const override { return partyRepeat; }
    float RobPartyRepeatTime() const override { return partyPause; }
};

// A location that earns `perSecond` coins a second.
struct FakeIncome final : ILocationIncomeForTime {
    long perSecond = 0;
    // Mutable because the asking method is const. It stays at -1 until the income has been asked
    // for.
    mutable float askedSeconds = -1;
    Utility::Datas::BigIntegerWrapper GetLocationIncomeForTime(const LocationKey&, const DateTime&, float seconds) const override {
        askedSeconds = seconds;
        // Location and date are ignored, and a fraction of a second is cut off: 250 a second for
        // 600.9 seconds is 150000.
        return Utility::Datas::BigIntegerWrapper(static_cast<long>(perSecond * static_cast<long>(seconds)));
    }
    Utility::Datas::BigIntegerWrapper GetLocationIncomeForTimePassive(const LocationKey& key, const DateTime& from, float seconds) const override {
        return GetLocationIncomeForTime(key, from, seconds);
    }
};

struct FakeLocation final : ICurrentLocation {
    LocationKey key{};
    // Writing to `key` does not raise this event. A test that wants listeners to hear of a move
    // has to invoke it.
    engine::Event<LocationKey> changed;
    Island CurrentIsland() const override { return key.island; }
    LocationKey CurrentKey() const override { return key; }
    engine::Event<LocationKey>& OnAfterLocationChange() override { return changed; }
};

}  // namespace jackpot_test
