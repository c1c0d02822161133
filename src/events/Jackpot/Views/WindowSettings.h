#pragma once
// What the jackpot's windows show of a reward.
#include <functional>
#include <string>

class AdvertisingTicketController;

namespace Jackpot {

struct WindowSettings {
    // The amount as it reads.
    std::string Reward;
    // Sprite name.
    std::string Icon;
    // The coins' flight when the reward window closes; none for rewards that do not fly.
    std::function<void()> RewardAnimation;
    AdvertisingTicketController* TicketController = nullptr;
};

}  // namespace Jackpot
