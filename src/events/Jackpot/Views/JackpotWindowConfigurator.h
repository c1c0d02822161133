#pragma once
// Soft currency reads in the short notation with its island's coin and flies to the counter;
// any other reward shows its reward view's amount and icon and does not fly.
#include "events/Jackpot/Views/IJackpotWindowConfigurator.h"

class ICurrencySprites;

namespace Jackpot {

class JackpotWindowConfigurator final : public IJackpotWindowConfigurator {
public:
    // Without sprites given, the game's locations name the coin.
    explicit JackpotWindowConfigurator(const ICurrencySprites* sprites = nullptr) : m_Sprites(sprites) {}

    WindowSettings Configure(const IReward* reward, std::function<void()> rewardAnimation, RewardViewConfiguratorsContainer* rewardViewConfigurator,
                             AdvertisingTicketController* ticketController) override;

private:
    const ICurrencySprites* m_Sprites = nullptr;
};

}  // namespace Jackpot
