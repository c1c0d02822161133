#pragma once
// A running effect of a super manager; the super managers implement it.
#include <vector>

class IActiveEffect {
public:
    virtual ~IActiveEffect() = default;
    // The effect's values (the piggy bank pays out its amount times the first).
    virtual const std::vector<float>& Value() const = 0;
};
