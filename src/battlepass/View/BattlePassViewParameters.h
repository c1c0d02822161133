/*
 * An interface and the one holder that implements it. The constructor takes its arguments by value
 * and moves or copies them into members, which no method changes afterwards. Most getters return
 * references into the object, so it must stay alive while a window uses what it got from them. The
 * reward selectors are not passed in but built from the view settings.
 */
#pragma once
// What the pass windows are given of one running pass: its premium product, its levels as
// drawn, the actions that collect, buy and open the offer, and the two reward selectors.
#include <functional>
#include <optional>
#include <string>

#include "battlepass/View/BattlePassViewSettings.h"
#include "battlepass/View/RewardSelector.h"
#include "core/Timer/DateTime.h"
#include "world/Rewards/BattlePassReward.h"

class IBattlePassViewParameters {
public:
    using CollectAction = std::function<void(const std::string&, int)>;
    // Virtual so that an implementation can be destroyed through a pointer to the interface.
    virtual ~IBattlePassViewParameters() = default;
    // The leading :: is needed because inside the class BattlePassReward names this method, which
    // hides the type.
    virtual const ::BattlePassReward& BattlePassReward() const = 0;
    virtual const BattlePassViewSettings& ViewSettings() const = 0;
    virtual const CollectAction& Collect() const = 0;
    virtual const CollectAction& CollectPremium() const = 0;
    virtual const std::function<void(const ::BattlePassReward&)>& OpenOffer() const = 0;
    virtual const std::function<void()>& BuyLevel() const = 0;
    // Returned by value; nullopt when the pass was given no start date.
    virtual std::optional<DateTime> StartPass() const = 0;
    virtual const RewardSelector& PremiumPassRewardsSelector() const = 0;
    virtual const RewardSelector& PassRewardsSelector() const = 0;
    virtual bool IsBuyLevel() const = 0;
};

class BattlePassViewParameters final : public IBattlePassViewParameters {
public:
    // The selectors read m_ViewSettings and not the viewSettings parameter, which has already been
    // moved from by then. No argument is checked here, so an empty action is stored as it is.
    BattlePassViewParameters(::BattlePassReward battlePassReward, BattlePassViewSettings viewSettings, CollectAction collect,
                             CollectAction collectPremium, std::function<void(const ::BattlePassReward&)> openOffer, std::function<void()> buyLevel,
                             std::optional<DateTime> startPass, bool isBuyLevel)
        : m_BattlePassReward(std::move(battlePassReward)),
          m_ViewSettings(std::move(viewSettings)),
          m_Collect(std::move(collect)),
          m_CollectPremium(std::move(collectPremium)),
          m_OpenOffer(std::move(openOffer)),
          m_BuyLevel(std::move(buyLevel)),
          m_StartPass(startPass),
          m_PassRewardsSelector(m_ViewSettings.LevelSettings()),
          m_PremiumPassRewardsSelector(m_ViewSettings.PremiumLevelSettings()),
          m_IsBuyLevel(isBuyLevel) {}

    const ::BattlePassReward& BattlePassReward() const override { return m_BattlePassReward; }
    const BattlePassViewSettings& ViewSettings() const override { return m_ViewSettings; }
    const CollectAction& Collect() const override { return m_Collect; }
    const CollectAction& CollectPremium() const override { return m_CollectPremium; }
    // Calling an empty std::function throws std::bad_function_call, so test the action first if it
    // may have been left unset.
    const std::function<void(const ::BattlePassReward&)>& OpenOffer() const override { return m_OpenOffer; }
    const std::function<void()>& BuyLevel() const override { return m_BuyLevel; }
    std::optional<DateTime> StartPass() const override { return m_StartPass; }
    const RewardSelector& PremiumPassRewardsSelector() const override { return m_PremiumPassRewardsSelector; }
    const RewardSelector& PassRewardsSelector() const override { return m_PassRewardsSelector; }
    bool IsBuyLevel() const override { return m_IsBuyLevel; }

private:
    ::BattlePassReward m_BattlePassReward;
    // Must stay declared above the two selectors: members are initialised in declaration order,
    // whatever the order of the initialiser list, and the selectors are built from this one.
    BattlePassViewSettings m_ViewSettings;
    CollectAction m_Collect;
    CollectAction m_CollectPremium;
    std::function<void(const ::BattlePassReward&)> m_OpenOffer;
    std::function<void()> m_BuyLevel;
    std::optional<DateTime> m_StartPass;
    // Each selector holds its own copy of its track's levels, so it does not depend on
    // m_ViewSettings after construction.
    RewardSelector m_PassRewardsSelector;
    RewardSelector m_PremiumPassRewardsSelector;
    bool m_IsBuyLevel = false;
};
