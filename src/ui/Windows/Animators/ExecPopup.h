#pragma once
// The animator most popups use: the window grows from start_scale to full size while its
// group fades in, and shrinks back while it fades out.
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/Windows/WindowExec.h"

struct EasyPair {
    tween::Ease start = tween::Ease::OutSine;  // fade in
    tween::Ease end = tween::Ease::InSine;     // fade out
};

class ExecPopup : public WindowExec {
public:
    float time_to_show = 0.2f;
    float start_scale = 0.3f;
    engine::Ref<ui::CanvasGroup> alpha_group;
    EasyPair alpha_easy;
    bool needToClosebyBack = true;
    // False: showing (and showing again from the stack) plays nothing and never completes.
    bool needExecShow = true;
    bool needUpdateIndicators = true;
    bool NeedUpdateIndicators() const { return needUpdateIndicators; }

    Callback GetBackClickCallback() override;
    void ExecShow(Callback completeCallback) override;
    void ExecClose(Callback completeCallback) override;
    void ExecTempShow(Callback completeCallback) override;
    void ExecTempClose(Callback completeCallback) override;

private:
    void PlayShow(Callback onComplete);
    void PlayClose(Callback onComplete);
};
