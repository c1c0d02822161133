#pragma once
// The "Zedo" randomizer: a big opening's first result is a Zedo super manager with 30 fragments.
#include "core/Hollin/ClassInfo.h"
#include "equipment/Briefcases/BriefcaseRandomizerBase.h"

class BriefcaseZedoRandomizer final : public BriefcaseRandomizerBase {
public:
    std::string CaseType() const override { return "Zedo"; }

protected:
    bool GuaranteesOnBigOpening() const override { return true; }
};

HOLLIN_CLASS(BriefcaseZedoRandomizer, .Controller().Implements<IBriefcaseRandomizer>());
