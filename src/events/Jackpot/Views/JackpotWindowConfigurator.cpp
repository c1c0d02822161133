/*
 * Fills the window's settings by one of two routes, chosen by the reward's actual type and
 * currency key. Soft currency is formatted here, and other rewards go through the view
 * configurators. Each return carries the ticket controller, and a reward that cannot be shown
 * leaves the other fields at their defaults.
 */
#include "events/Jackpot/Views/JackpotWindowConfigurator.h"

#include <typeinfo>

#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "world/Locations/ICurrencySprites.h"
#include "world/Rewards/CurrencyReward.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

namespace Jackpot {

WindowSettings JackpotWindowConfigurator::Configure(const IReward* reward, std::function<void()> rewardAnimation,
                                                    RewardViewConfiguratorsContainer* rewardViewConfigurator,
                                                    AdvertisingTicketController* ticketController) {
    WindowSettings settings;
    settings.TicketController = ticketController;
    if (!reward) {
        engine::Debug::LogError("JackpotWindowConfigurator >> no reward to show");
        return settings;
    }
    const auto* currency = dynamic_cast<const CurrencyReward*>(reward);
    if (currency && currency->CurrencyKey() == RewardsConstants::SoftCurrency) {
        // Sprites given to the constructor win over the lookup, which is repeated on each call.
        // With neither, the icon is an empty string.
        const ICurrencySprites* sprites = m_Sprites ? m_Sprites : Hollin::Beans::Find<ICurrencySprites>();
        settings.Reward = currency->RewardValue().ToShortValue();
        settings.Icon = sprites ? sprites->GetSpriteCurrency(currency->Location().island) : std::string();
        settings.RewardAnimation = std::move(rewardAnimation);
        return settings;
    }
    // Dereferencing gives the reward's actual class, not IReward; the null case has already
    // returned above.
    std::string name = engine::ShortTypeName(typeid(*reward));
    if (!reward->Origin().empty()) name += " " + reward->Origin();
    engine::Debug::Log("Wrong reward " + name);
    // The log line does not end the attempt: the reward is still shown if a view can be made for
    // it.
    std::optional<RewardView> view = rewardViewConfigurator ? rewardViewConfigurator->Configure(reward) : std::nullopt;
    if (!view) return settings;
    settings.Reward = std::to_string(view->Amount());
    settings.Icon = view->RewardIcon();
    return settings;
}

}  // namespace Jackpot
