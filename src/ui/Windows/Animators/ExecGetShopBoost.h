#pragma once
// The shop's booster popup: a booster reward animator whose back gesture closes the shop
// booster popup on its object.
#include "ui/Windows/Animators/ExecGetRewardBooster.h"

class ExecGetShopBoost : public ExecGetRewardBooster {
public:
    void BackClick() override;
};
