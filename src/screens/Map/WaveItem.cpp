/*
 * Plays one wave as a row of sprites and reports when its life is over. Show places the wave,
 * starts the frames and sets the life timer that raises OnDeath; the listener may call Show again
 * from there. The frame sequence and the life timer are separate tweens, so both have to be
 * stopped to silence a wave.
 */
#include "screens/Map/WaveItem.h"

#include "core/DebugExtension.h"

void WaveItem::SetFrame(int frame) {
    ui::Image* image = icon.Get();
    if (!image) return;
    if (frame < 0 || frame >= static_cast<int>(spriteList.size())) {
        DebugExtension::LogError(*this, "no sprite for frame " + std::to_string(frame));
        return;
    }
    image->sprite = spriteList[static_cast<std::size_t>(frame)];
}

void WaveItem::StopAction() {
    if (action_tween) action_tween->Kill();
    action_tween = nullptr;
}

void WaveItem::Show(float lifet_time, engine::Vector3 position) {
    GetGameObject()->localPosition = position;
    AnimationWave(lifet_time / kFrames);
    GetGameObject()->localScale = engine::Vector3::One();
    // A wave shown again early must lose its old timer, or OnDeath would come in the middle of the
    // new life.
    if (life_tween) life_tween->Kill();
    engine::Ref<WaveItem> self(this);
    life_tween = tween::Tween::DelayedCall(lifet_time, [self] {
        if (self) self->OnDeath.Invoke(self.Get());
    }, true)->SetTarget(this);
}

void WaveItem::AnimationWave(float TimeWait) {
    StopAction();
    SetFrame(0);
    engine::Ref<WaveItem> self(this);
    auto sequence = tween::Sequence::Create();
    // Frame 0 is set at once and frame n follows after n shares of the life, so the last frame
    // also holds for one share before OnDeath.
    for (int frame = 1; frame < kFrames; ++frame) {
        sequence->AppendInterval(TimeWait);
        sequence->AppendCallback([self, frame] {
            if (self) self->SetFrame(frame);
        });
    }
    sequence->SetTarget(this);
    action_tween = sequence;
}

std::shared_ptr<tween::Sequence> WaveItem::SpawnWave(float speedAnimation, float addSpeed) {
    StopAction();
    engine::Ref<WaveItem> self(this);
    auto sequence = tween::Sequence::Create();
    // With speedAnimation 0.2 and addSpeed 0.1 the frames fall at 0.2, 0.4, 0.7, 0.9 and 1.0
    // seconds. They keep their order as long as addSpeed is below speedAnimation.
    const float times[kFrames] = {speedAnimation, 2 * speedAnimation, 3 * speedAnimation + addSpeed, 4 * speedAnimation + addSpeed, 5 * speedAnimation};
    for (int frame = 0; frame < kFrames; ++frame)
        sequence->InsertCallback(times[frame], [self, frame] {
            if (self) self->SetFrame(frame);
        });
    sequence->SetTarget(this);
    action_tween = sequence;
    return sequence;
}

void WaveItem::Kill() {
    StopAction();
    if (life_tween) life_tween->Kill();
    life_tween = nullptr;
    // Comes last, so the wave has no running tween when it is handed back.
    if (ReturnInPool) ReturnInPool();
}

void WaveItem::OnDestroy() {
    StopAction();
    if (life_tween) life_tween->Kill();
}
