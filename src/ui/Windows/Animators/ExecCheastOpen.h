#pragma once
// The chest-opening window: shows at once and closes with the chest's own hide animation.
#include "ui/Windows/WindowExec.h"

class IChestHideTween;

class ExecCheastOpen : public WindowExec {
public:
    // A component implementing IChestHideTween.
    engine::Ref<engine::Component> cheast;

    Callback GetBackClickCallback() override;
    void ExecShow(Callback completeCallback) override;
    void ExecClose(Callback completeCallback) override;
    void ExecTempShow(Callback completeCallback) override;
    void ExecTempClose(Callback completeCallback) override;

    void BackClick();

private:
    void PlayHide(Callback onComplete);
};
