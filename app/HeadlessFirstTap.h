#pragma once
// The first taps of a new game: the block below the surface offers the first shaft for
// nothing, and nothing earns until a player takes it and sets the shaft, the lift and the
// warehouse to work. A headless run has nobody to tap, so it makes those first taps the way a
// player's fingers would (the buy block's soft button, then the lines' tap areas) until the
// first sale lands, and then leaves the game alone. The one place that does it, so that
// whatever later leads a new player can take it over.
#include "platform/engine/Event.h"

namespace game {

class HeadlessFirstTap {
public:
    // One step of the first taps, called once a frame. Taps the free first shaft when the
    // active location owns none and the block offers one for nothing, then the idle lines
    // without a manager, once a second, until the first sale.
    void Update(double time);
    bool Done() const { return m_Done; }

private:
    bool m_ShaftTaken = false;
    bool m_Done = false;
    double m_NextTap = 0;
    engine::Subscription m_Sale;
};

}  // namespace game
