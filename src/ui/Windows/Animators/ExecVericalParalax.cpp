/*
 * Slides a window's main and bottom panels between their resting positions and a point lower down,
 * fading an optional strip alongside. The resting positions are cached once and shared by PlayShow
 * and PlayClose. A final close also puts the panels back and deactivates the object, while a
 * temporary one leaves both as the slide ended.
 */
#include "ui/Windows/Animators/ExecVericalParalax.h"

#include "core/Tweens/TweenHelper.h"
#include "ui/Windows/Animators/WindowFades.h"

void ExecVericalParalax::CacheBaseValues() {
    // The layout is read only once, because later calls can find the panels in the middle of a
    // slide or below the screen, and that would be stored as the resting place.
    if (BaseValuesCached) return;
    if (main_panel) TargetMainPos = main_panel->GetAnchoredPosition();
    if (bottom_panel) TargetBottomPos = bottom_panel->GetAnchoredPosition();
    BaseValuesCached = true;
}

engine::Vector2 ExecVericalParalax::BottomPosition(const ui::RectTransform& panel, engine::Vector2 restingPos) const {
    const engine::Vector2 now = panel.GetAnchoredPosition();
    // Distance from the anchor level to the panel's lower edge at rest. For a height of 1000,
    // pivot 0.5 and resting y of 600 it is 600 - 500 = 100, so a panel at rest moves down by 1100
    // to y = -500, which puts its top edge at 0.
    const float lowerOffset = restingPos.y - panel.GetSizeDelta().y * panel.GetPivot().y;
    return {now.x, now.y - (panel.GetRect().height + lowerOffset)};
}

void ExecVericalParalax::PlayShow(Callback onComplete) {
    PlaySound(SoundType::window_whoosh);
    // A final close leaves the object inactive, so it must be switched on again here.
    GetGameObject()->SetActive(true);
    Stop();
    CacheBaseValues();
    if (main_panel) main_panel->SetAnchoredPosition(BottomPosition(*main_panel, TargetMainPos));
    if (bottom_panel) bottom_panel->SetAnchoredPosition(BottomPosition(*bottom_panel, TargetBottomPos));
    if (m_TopDummy) m_TopDummy->color.a = 0;
    auto sequence = NewSequence();
    // Inserting everything at time 0 makes the panels and the strip move together.
    if (main_panel) sequence->Insert(0, TweenHelper::TweenDOAnchorPos(main_panel.Get(), TargetMainPos, time_to_show));
    if (bottom_panel) sequence->Insert(0, TweenHelper::TweenDOAnchorPos(bottom_panel.Get(), TargetBottomPos, time_to_show));
    if (m_TopDummy) sequence->Insert(0, WindowTweens::FadeTo(m_TopDummy.Get(), 1, time_to_show));
    // With nothing to animate, the wait still delays completion by time_to_show.
    if (!main_panel && !bottom_panel && !m_TopDummy) sequence->AppendInterval(time_to_show);
    sequence->OnComplete(std::move(onComplete));
    m_Sequence = sequence;
}

void ExecVericalParalax::PlayClose(Callback onComplete, bool isTemporary) {
    PlaySound(SoundType::window_whoosh_close);
    Stop();
    CacheBaseValues();
    auto sequence = NewSequence();
    if (main_panel) sequence->Insert(0, TweenHelper::TweenDOAnchorPos(main_panel.Get(), BottomPosition(*main_panel, TargetMainPos), time_to_show));
    if (bottom_panel) sequence->Insert(0, TweenHelper::TweenDOAnchorPos(bottom_panel.Get(), BottomPosition(*bottom_panel, TargetBottomPos), time_to_show));
    // The strip is gone halfway through the slide, after 0.3 s of the default 0.6 s.
    if (m_TopDummy) sequence->Insert(0, WindowTweens::FadeTo(m_TopDummy.Get(), 0, time_to_show / 2));
    // Without panels the wait matches what is left: the strip's half time if there is a strip,
    // otherwise the full time.
    if (!main_panel && !bottom_panel) sequence->AppendInterval(m_TopDummy ? time_to_show / 2 : time_to_show);
    if (isTemporary) {
        sequence->OnComplete(std::move(onComplete));
    } else {
        sequence->OnComplete([this, onComplete = std::move(onComplete)] {
            // The next PlayShow measures its start from the current position, so without this
            // reset it would begin one more slide distance lower.
            if (main_panel) main_panel->SetAnchoredPosition(TargetMainPos);
            if (bottom_panel) bottom_panel->SetAnchoredPosition(TargetBottomPos);
            OnCloseComplete.Invoke();
            GetGameObject()->SetActive(false);
            // Runs last, so the caller finds the object already inactive.
            if (onComplete) onComplete();
        });
    }
    m_Sequence = sequence;
}

void ExecVericalParalax::ExecShow(Callback completeCallback) {
    PlayShow([this, completeCallback = std::move(completeCallback)] {
        OnShowComplete.Invoke();
        if (completeCallback) completeCallback();
    });
}

void ExecVericalParalax::ExecClose(Callback completeCallback) { PlayClose(std::move(completeCallback), false); }

void ExecVericalParalax::ExecTempShow(Callback completeCallback) { PlayShow(std::move(completeCallback)); }

void ExecVericalParalax::ExecTempClose(Callback completeCallback) { PlayClose(std::move(completeCallback), true); }
