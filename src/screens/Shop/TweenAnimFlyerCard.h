#pragma once
// A won card hopping into place: a card view taken from a pool, showing the card, jumps from
// `startPosition` to the middle of its parent.
#include <memory>
#include <optional>

#include "core/SmartPool.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"
#include "screens/Cards/CardsCard.h"

class TweenAnimFlyerCard : public engine::Component {
public:
    static constexpr float m_JumpPower = 50;
    static constexpr int m_NumJumps = 1;
    static constexpr float m_Duration = 1;

    // ---- set in the scene ----
    // Copied for each card in the air; it stays hidden itself.
    engine::Ref<CardsCard> card;
    engine::Ref<engine::GameObject> startPosition;

    // Started; null without a card template.
    std::shared_ptr<tween::Sequence> FlyCard(const CardProgressResult& result);

private:
    std::unique_ptr<SmartPool<CardsCard>> m_Pool;
};
