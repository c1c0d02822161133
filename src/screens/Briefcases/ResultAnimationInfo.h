#pragma once
// One result of a briefcase opening as it is presented: the super manager, its card and the
// fragment reward's view.
#include "screens/SuperManagers/SuperManagerCardSettings.h"
#include "world/Rewards/Views/RewardView.h"

struct ResultAnimationInfo {
    int Id = 0;
    SuperManagerCardSettings CardSettings;
    ::RewardView RewardView;
};
