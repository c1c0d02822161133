#pragma once
// Met once the shaft of the given index (counted from 0) of the current location is open.
#include "tutorial/Content/Conditions/ICondition.h"

class IMinesState;

namespace Content::Conditions {

class ShaftCondition final : public ConditionBase {
public:
    ShaftCondition(bool completed, int openedShaftIndex, IMinesState* controller)
        : ConditionBase(completed), _openedShaftIndex(openedShaftIndex), _controller(controller) {}
    void Initialize() override;

private:
    int _openedShaftIndex;
    IMinesState* _controller;
    engine::Subscription m_ShaftAdded;
};

}  // namespace Content::Conditions
