#pragma once
// Met once the player has paid to unlock the research lab.
#include "tutorial/Content/Conditions/ICondition.h"

namespace Content::Conditions {

class ResearchCondition final : public ConditionBase {
public:
    using ConditionBase::ConditionBase;
    // Only the unlock payment completes it.
    void Initialize() override {}
};

}  // namespace Content::Conditions
