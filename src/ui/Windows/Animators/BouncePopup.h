#pragma once
// A bounce: the panel overshoots to 1 + _value and settles back; closing is instant.
#include "platform/ui/RectTransform.h"
#include "ui/Windows/WindowExec.h"

class BouncePopup : public WindowExec {
public:
    engine::Ref<ui::RectTransform> _rectTransform;
    float _value = 0.1f;
    float _duration = 0.15f;  // each half of the bounce
    bool _needToClose = false;  // the back gesture closes the window
    bool _needUpdateIndicators = false;
    bool NeedUpdateIndicators() const { return _needUpdateIndicators; }

    Callback GetBackClickCallback() override;
    void ExecShow(Callback completeCallback) override;
    void ExecClose(Callback completeCallback) override;
    void ExecTempShow(Callback completeCallback) override;
    void ExecTempClose(Callback completeCallback) override;

private:
    void PlayBounce(Callback onComplete);
};
