#pragma once
// Every briefcase randomizer of the container, found by the kind a briefcase names.
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "equipment/Briefcases/IBriefcaseRandomizer.h"

class BriefcaseRandomizersContainer final : public Hollin::Injectable {
public:
    // The first randomizer of that kind; the first one of all for an unknown kind; null with none.
    IBriefcaseRandomizer* GetRandomizer(const std::string& caseType) const {
        const auto& all = m_BriefcaseRandomizers.Items();
        for (IBriefcaseRandomizer* randomizer : all)
            if (randomizer->CaseType() == caseType) return randomizer;
        return all.empty() ? nullptr : all.front();
    }

private:
    Hollin::InjectList<IBriefcaseRandomizer> m_BriefcaseRandomizers{this};
};

HOLLIN_CLASS(BriefcaseRandomizersContainer, .Controller());
