#pragma once
// The hard-currency icon is the built-in sprite "Icons/Currency/Hard/HardCurrencyIcon".
#include "world/Rewards/Views/IHardCurrencyIconLoader.h"

class HardCurrencyIconLoaderFromResources final : public IHardCurrencyIconLoader {
public:
    static constexpr const char* m_Path = "Icons/Currency/Hard/HardCurrencyIcon";
    // Empty, with an error, when the game ships no such sprite.
    std::string LoadIcon() override;
};
