#pragma once
// The piggy bank's coins fly to the HUD's first shown soft-currency counter.
#include "core/Hollin/ClassInfo.h"
#include "supermanagers/Effects/IPigCoinTarget.h"

class HudPigCoinTarget final : public IPigCoinTarget {
public:
    bool FindCoinTarget(engine::GameObject*& target, ui::Image*& icon) override;
};

HOLLIN_CLASS(HudPigCoinTarget, .Controller().Implements<IPigCoinTarget>());
