#pragma once
// Event money rewards show the coin of the running event.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "platform/engine/Component.h"
#include "production/IEventMineView.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Rewards/Views/ICurrencyViewReceiver.h"

class EventCurrencyRewardViewReceiver final : public engine::Component, public ICurrencyViewReceiver, public Hollin::Injectable {
public:
    std::string GetRewardKey() const override { return RewardsConstants::EventCurrency; }
    // The kind is the reward's currency key, not "currency": the fly-in sends it to the event's
    // counter by that kind.
    RewardView ReceiveRewardView(const CurrencyReward& reward) override {
        IEventMineView* events = m_Events.Size() > 0 ? m_Events[0] : nullptr;
        return RewardView(events ? events->EventCurrencyIcon() : std::string(), reward.RewardValue(), "", reward.CurrencyKey(),
                          RewardsConstants::EventCurrency);
    }

private:
    // The event-mine controller; none in scenes without the event mine.
    Hollin::InjectList<IEventMineView> m_Events{this};
};

HOLLIN_CLASS(EventCurrencyRewardViewReceiver, .MonoController().Implements<ICurrencyViewReceiver>());
