/*
 * Interface that answers, from a pass's time generator, whether it is wait time or progress time.
 */
#pragma once
#include "battlepass/Timing/IBattlePassTimeGenerator.h"

class ITimeChecker {
public:
    virtual ~ITimeChecker() = default;
    /* The reference is mutable because the generator's time getters are not const. */
    virtual bool IsWaitTime(IBattlePassTimeGenerator& generator) = 0;
    virtual bool IsProgressTime(IBattlePassTimeGenerator& generator) = 0;
};
