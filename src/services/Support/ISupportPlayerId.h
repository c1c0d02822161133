#pragma once
// The player's id at the support desk, which the support mail keeps; empty until the game
// server has given one.
#include <string>

class ISupportPlayerId {
public:
    virtual ~ISupportPlayerId() = default;
    virtual std::string PlayerId() const = 0;
};
