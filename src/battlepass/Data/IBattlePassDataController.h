/*
 * Gives a pass's id and its record, whose address callers keep.
 */
#pragma once
#include <string>

#include "battlepass/Data/BattlePassData.h"

class IBattlePassDataController {
public:
    virtual ~IBattlePassDataController() = default;
    virtual std::string ID() const = 0;
    virtual BattlePassData& Data() = 0;
};
