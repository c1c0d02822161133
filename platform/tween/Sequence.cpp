/*
 * Plays child tweens and callbacks along one timeline. The building calls place items by time and
 * stretch m_Duration; once started, Advance maps elapsed time to a loop and a local time,
 * PlayLocal walks there stop by stop, and RenderAt moves the children with Goto or fires
 * callbacks. m_Cursor holds the last local time played, with -1 meaning before the start, so that
 * items at 0 still count as passed. A callback can kill the sequence, so forward play tests
 * m_Killed between its steps.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPool.h"

namespace tween {

std::shared_ptr<Sequence> Sequence::Create() {
    auto sequence = MakePooled<Sequence>();
    TweenManager::Get().Add(sequence);
    return sequence;
}

// Linear lets Map return the local time unchanged.
Sequence::Sequence() { m_Ease = Ease::Linear; }

bool Sequence::CanAdd(const TweenPtr& tween) {
    const char* problem = nullptr;
    if (m_StartupDone || m_Killed) problem = "can't add to a sequence that has started";
    else if (!tween) problem = "can't add an empty tween";
    else if (tween.get() == this) problem = "can't add a sequence to itself";
    else if (tween->m_Parent) problem = "the tween is already in a sequence";
    else if (tween->m_Killed) problem = "the tween was killed";
    else if (tween->m_StartupDone) problem = "the tween has already started";
    if (problem) {
        engine::Debug::LogError(std::string("Sequence >> ") + problem);
        return false;
    }
    if (tween->Endless()) {
        engine::Debug::LogError("Sequence >> a tween with endless loops plays one loop in a sequence");
        tween->m_Loops = 1;
    }
    return true;
}

void Sequence::Place(TweenPtr tween, double at) {
    tween->m_Parent = this;
    TweenManager::Get().m_NeedsSweep = true;
    Item item;
    item.start = at;
    item.end = at + tween->FullDuration();
    item.tween = std::move(tween);
    // After appending a 1 s tween and joining a 2 s one, the items run 0 to 1 and 0 to 2,
    // m_Duration is 2, and the next Append starts at 2.
    m_Duration = std::max(m_Duration, item.end);
    m_LastStart = at;
    m_Items.push_back(std::move(item));
}

void Sequence::PlaceCallback(Callback callback, double at) {
    if (m_StartupDone || m_Killed) {
        engine::Debug::LogError("Sequence >> can't add to a sequence that has started");
        return;
    }
    Item item;
    item.start = item.end = at;
    if (callback) item.callback = MakePooled<const Callback>(std::move(callback));
    m_Duration = std::max(m_Duration, at);
    m_LastStart = at;
    m_Items.push_back(std::move(item));
}

std::shared_ptr<Sequence> Sequence::Append(TweenPtr tween) {
    if (CanAdd(tween)) Place(std::move(tween), m_Duration);
    return Me();
}

std::shared_ptr<Sequence> Sequence::Join(TweenPtr tween) {
    if (CanAdd(tween)) Place(std::move(tween), m_LastStart);
    return Me();
}

std::shared_ptr<Sequence> Sequence::Insert(float at, TweenPtr tween) {
    if (CanAdd(tween)) Place(std::move(tween), at > 0 ? at : 0);
    return Me();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    if (m_StartupDone || m_Killed) {
        engine::Debug::LogError("Sequence >> can't add to a sequence that has started");
        return Me();
    }
    // A Join after the interval starts together with the interval, not after it.
    m_LastStart = m_Duration;
    if (seconds > 0) m_Duration += seconds;
    return Me();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(Callback callback) {
    PlaceCallback(std::move(callback), m_Duration);
    return Me();
}

std::shared_ptr<Sequence> Sequence::JoinCallback(Callback callback) {
    PlaceCallback(std::move(callback), m_LastStart);
    return Me();
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float at, Callback callback) {
    PlaceCallback(std::move(callback), at > 0 ? at : 0);
    return Me();
}

double Sequence::Map(std::int64_t loop, double pos) const {
    double local = IsBackwardLoop(loop) ? m_Duration - pos : pos;
    if (m_Duration <= 0 || (m_Ease == Ease::Linear && !m_Curve)) return local;
    // A back or elastic ease can leave the range 0 to 1, but the timeline has nothing beyond its
    // ends.
    return std::clamp(static_cast<double>(EaseAt(static_cast<float>(local / m_Duration))), 0.0, 1.0) * m_Duration;
}

void Sequence::Advance(double prevE, double newE) {
    const LoopPos target = newE >= m_Delay ? PositionAt(newE) : LoopPos{0, 0};
    const double targetLocal = newE >= m_Delay ? Map(target.loop, target.pos) : 0.0;
    if (newE < prevE) {
        // Played backwards by an outer sequence.
        if (target.loop == m_CurLoop) PlayLocal(m_Cursor, targetLocal);
        else JumpTo(targetLocal);
        m_CurLoop = target.loop;
        m_LoopsReported = LoopsDoneAt(newE);
        return;
    }
    // Unfinished loops are played out one at a time. With a duration of 2 and restart loops, going
    // from 1.5 to 4.5 plays 1.5 to 2, then one whole loop, then the first 0.5 of the next, with
    // two step callbacks.
    while (m_CurLoop < target.loop) {
        PlayLocal(m_Cursor, IsBackwardLoop(m_CurLoop) ? 0.0 : m_Duration);
        if (m_Killed) return;
        ++m_LoopsReported;
        Fire(m_OnStepComplete);
        if (m_Killed) return;
        ++m_CurLoop;
        // Yoyo leaves the cursor where the pass ended, since the next pass plays back from there.
        if (m_LoopType != LoopType::Yoyo) {
            RewindChildren();
            m_Cursor = -1;
        }
    }
    PlayLocal(m_Cursor, targetLocal);
    if (m_Killed) return;
    Fire(m_OnUpdate);
    // On an exact loop end the position stays in the finished loop while LoopsDoneAt already
    // counts it: with a duration of 2 and two loops, time 4 is loop 1 but 2 loops done. That last
    // step is reported here.
    const std::int64_t done = LoopsDoneAt(newE);
    while (m_LoopsReported < done && !m_Killed) {
        ++m_LoopsReported;
        Fire(m_OnStepComplete);
    }
}

void Sequence::PlayLocal(double from, double to) {
    if (to == from) return;
    const bool forward = to > from;
    // The stops are taken out of the member while they are worked through: a callback that
    // plays this sequence again makes a list of its own. The list goes back afterwards, so a
    // sequence that plays on fills the same storage every frame.
    std::vector<double, TweenAllocator<double>> stops(std::move(m_Boundaries));
    stops.clear();
    // With tweens at 0 to 1 and 1 to 3, a move from 0.5 to 2 stops at 1, so the first lands on its
    // end before the second moves on.
    for (const Item& item : m_Items) {
        for (double t : {item.start, item.end}) {
            if (forward ? (t > from && t < to) : (t < from && t > to)) stops.push_back(t);
        }
    }
    if (forward) std::sort(stops.begin(), stops.end());
    else std::sort(stops.begin(), stops.end(), std::greater<>());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    double prev = from;
    for (double stop : stops) {
        RenderAt(stop, prev, forward);
        if (m_Killed) return;
        prev = stop;
    }
    RenderAt(to, prev, forward);
    m_Cursor = to;
    m_Boundaries.swap(stops);
}

void Sequence::RenderAt(double pos, double prev, bool forward) {
    const std::size_t n = m_Items.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Backwards the items go in reverse, so where several write the same value the one added
        // first has the last word.
        const std::size_t i = forward ? k : n - 1 - k;
        Item& item = m_Items[i];
        if (!item.tween) {
            // The range leaves out prev and includes pos, so a callback on a stop isn't fired
            // again by the next step.
            const bool passed = forward ? (prev < item.start && item.start <= pos) : (pos <= item.start && item.start < prev);
            if (passed) Fire(item.callback);
        } else {
            Tween& child = *item.tween;
            const double childFull = child.FullDuration();
            if (forward) {
                if (pos < item.start) continue;
                const double local = std::min(pos - item.start, childFull);
                // The last test lets a child that already stands at its end, such as one of zero
                // length after a rewind, still complete.
                if (!child.m_StartupDone || child.m_Elapsed != local || (local >= childFull && !child.m_Completed)) child.Goto(local);
            } else {
                if (!child.m_StartupDone) continue;
                const double local = std::clamp(pos - item.start, 0.0, childFull);
                if (child.m_Elapsed != local) child.Goto(local);
            }
        }
        if (m_Killed) return;
    }
}

void Sequence::JumpTo(double pos) {
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
        if (!it->tween || !it->tween->m_StartupDone) continue;
        it->tween->Goto(std::clamp(pos - it->start, 0.0, it->tween->FullDuration()));
    }
    m_Cursor = pos;
}

void Sequence::RewindChildren() {
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
        if (!it->tween) continue;
        Tween& child = *it->tween;
        child.Rewind();
        child.m_Elapsed = 0;
        child.m_Completed = false;
        // m_StartupDone is left set, so Startup doesn't run again; m_Fresh makes the next Goto
        // treat the child as coming from before its start.
        child.m_Fresh = true;
    }
}

void Sequence::Rewind() {
    RewindChildren();
    m_Cursor = -1;
    m_CurLoop = 0;
    m_LoopsReported = 0;
}

void Sequence::OnKilled() {
    for (Item& item : m_Items) {
        if (!item.tween) continue;
        // Kill refuses a tween that has a parent, so the children are marked directly and their
        // OnKill isn't fired. A nested sequence passes this on to its own children through
        // ReleaseCallbacks.
        item.tween->m_Killed = true;
        item.tween->ReleaseCallbacks();
    }
    m_Items.clear();
}

}  // namespace tween
