#pragma once
// A timeline of tweens, intervals and callbacks, played as one tween. Build it before it
// first plays; a tween added to it leaves the manager and plays only as part of it.
//
//   auto s = Sequence::Create();
//   s->Append(moveUp)->Join(fadeIn)->AppendInterval(0.2f)->AppendCallback([] { ... });
//
// Callbacks fire when the playhead passes them, in either direction (so twice per yoyo
// cycle). An incremental loop of a sequence plays like a restart loop.
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenPool.h"

namespace tween {

class Sequence final : public TweenChain<Sequence> {
public:
    static std::shared_ptr<Sequence> Create();
    Sequence();

    // At the end of the timeline.
    std::shared_ptr<Sequence> Append(TweenPtr tween);
    // At the start of what was added last.
    std::shared_ptr<Sequence> Join(TweenPtr tween);
    std::shared_ptr<Sequence> Insert(float at, TweenPtr tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(Callback callback);
    std::shared_ptr<Sequence> JoinCallback(Callback callback);
    std::shared_ptr<Sequence> InsertCallback(float at, Callback callback);

protected:
    void Advance(double prevE, double newE) override;
    void Rewind() override;
    void OnKilled() override;

private:
    struct Item {
        TweenPtr tween;
        std::shared_ptr<const Callback> callback;
        double start = 0;
        double end = 0;
    };
    bool CanAdd(const TweenPtr& tween);
    void Place(TweenPtr tween, double at);
    void PlaceCallback(Callback callback, double at);
    double Map(std::int64_t loop, double pos) const;
    void PlayLocal(double from, double to);
    void RenderAt(double pos, double prev, bool forward);
    void JumpTo(double pos);
    void RewindChildren();

    // In the tweens' own memory: a short sequence made for every coin or toast would otherwise
    // ask the heap for its lists as it is built.
    std::vector<Item, TweenAllocator<Item>> m_Items;
    std::vector<double, TweenAllocator<double>> m_Boundaries;
    double m_LastStart = 0;
    double m_Cursor = -1;
    std::int64_t m_CurLoop = 0;
    std::int64_t m_LoopsReported = 0;
};

}  // namespace tween
