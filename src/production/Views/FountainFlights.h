#pragma once
// The flights of the ore pieces one stream launches in one step of its launcher. The launches
// of a step follow each other with nothing in between, so the pieces' own tweens would sit side
// by side in the tween list, start on the same frame and play the same times: one tween plays
// them all, each piece in launch order where its own tween would have played it. A long frame
// launches dozens of pieces whose stream stops before they ever move; they cost a slot here, not
// a tween each.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

class FountainItem;

// Where a piece starts, then the waypoints of its path: a cubic curve of two segments at most.
struct FlightPath {
    static constexpr std::size_t kMaxPoints = 7;
    std::array<engine::Vector3, kMaxPoints> points{};
    std::size_t count = 0;

    void Add(const engine::Vector3& point) {
        if (count < kMaxPoints) points[count++] = point;
    }
    bool Empty() const { return count == 0; }
};

class FountainFlights final : public tween::TweenChain<FountainFlights> {
public:
    FountainFlights(float duration, tween::Ease ease);

    // A new group in the tween list, where the first piece's own tween would be.
    static std::shared_ptr<FountainFlights> Make(float duration, tween::Ease ease);

    // Whether a piece launched now with this duration and ease can join: the group is alive, has
    // not played a step yet and its launcher's step is still the one that opened it.
    bool Takes(float duration, tween::Ease ease) const;
    // The launcher took its next step: later launches start a group of their own.
    void Close() { m_Open = false; }

    // The piece's flight from now on; its slot in the group.
    std::size_t Join(FountainItem& piece);
    bool Holds(std::size_t slot) const { return slot < m_Count && At(slot).piece; }
    // Ends the flight with no landing. The group goes once it has no flight left.
    void Drop(std::size_t slot);
    // Plays the flight to its end at once and lands it.
    void Finish(std::size_t slot);

protected:
    void Advance(double prevE, double newE) override;
    void OnKilled() override;

private:
    struct Flight {
        FountainItem* piece = nullptr;
        // The flight dies with the piece's object, as a tween bound to it does.
        engine::Ref<engine::GameObject> object;
    };
    Flight& At(std::size_t slot) { return slot == 0 ? m_First : m_More[slot - 1]; }
    const Flight& At(std::size_t slot) const { return slot == 0 ? m_First : m_More[slot - 1]; }
    float EasedAt(double e) const;
    // Moves one flight to `eased`, starting it on its first step; lands it when `lands`.
    void Play(std::size_t slot, float eased, bool lands);
    void Forget(std::size_t slot);

    // Most groups hold one piece (a frame at sixty frames a second launches one at most).
    Flight m_First;
    std::vector<Flight> m_More;
    std::size_t m_Count = 0;
    std::size_t m_Live = 0;
    bool m_Open = true;
};
