#pragma once
// The "simple" randomizer: a big opening draws like any other.
#include "core/Hollin/ClassInfo.h"
#include "equipment/Briefcases/BriefcaseRandomizerBase.h"

class BriefcaseRandomizer final : public BriefcaseRandomizerBase {
public:
    std::string CaseType() const override { return "simple"; }

protected:
    bool GuaranteesOnBigOpening() const override { return false; }
};

HOLLIN_CLASS(BriefcaseRandomizer, .Controller().Implements<IBriefcaseRandomizer>());
