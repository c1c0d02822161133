#pragma once
// Full-screen windows whose content slides up from below the screen and back down.
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Windows/WindowExec.h"

class ExecVericalParalax : public WindowExec {
public:
    engine::Ref<ui::RectTransform> main_panel;
    engine::Ref<ui::RectTransform> bottom_panel;
    engine::Ref<ui::Image> m_TopDummy;  // optional strip that fades with the slide
    float time_to_show = 0.6f;

    // Resting positions, taken from the layout on first use.
    engine::Vector2 TargetMainPos;
    engine::Vector2 TargetBottomPos;
    bool BaseValuesCached = false;

    void ExecShow(Callback completeCallback) override;
    void ExecClose(Callback completeCallback) override;
    void ExecTempShow(Callback completeCallback) override;
    void ExecTempClose(Callback completeCallback) override;

    // Where a panel starts from and slides back to: moved down from where it is now by its
    // height and the offset of its lower edge at rest.
    engine::Vector2 BottomPosition(const ui::RectTransform& panel, engine::Vector2 restingPos) const;

private:
    void CacheBaseValues();
    void PlayShow(Callback onComplete);
    void PlayClose(Callback onComplete, bool isTemporary);
};
