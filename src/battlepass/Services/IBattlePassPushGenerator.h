#pragma once
// The local pushes of one pass, given its config and record when its run enters progress.
#include <string>

#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Data/BattlePassData.h"

class IBattlePassPushGenerator {
public:
    virtual ~IBattlePassPushGenerator() = default;
    virtual std::string ID() const = 0;
    virtual void Init(const BattlePassConfig* config, const BattlePassData* data) = 0;
};
