// The instant-cash pictures of each island: its coin with a lightning bolt, and the small coin
// piles (one coin, then two and three stacked) that stand beside an instant-cash amount. The coins take
// the island's tint, the same as its soft-currency coin.
#include "Draw.h"

namespace {

using namespace spritegen;

void Bolt(Canvas& c, float cx, float cy, float s) {
    const auto at = [cx, cy, s](float x, float y) { return SDL_FPoint{cx + (x - 0.5f) * s, cy + (y - 0.5f) * s}; };
    c.Fill(Polygon({at(0.56f, 0.12f), at(0.28f, 0.56f), at(0.47f, 0.56f), at(0.40f, 0.88f), at(0.72f, 0.42f), at(0.53f, 0.42f)}), kOutline);
    c.Fill(Polygon({at(0.55f, 0.18f), at(0.33f, 0.53f), at(0.50f, 0.53f), at(0.44f, 0.80f), at(0.67f, 0.45f), at(0.50f, 0.45f)}), kWhite);
}

// A coin seen a little from above: its rim, its face and a darker well.
void FlatCoin(Canvas& c, float cx, float cy, float rx, float ry, Rgba tint) {
    OutlinedEllipse(c, cx, cy + ry * 0.3f, rx, ry, Shade(tint, 0.8f), 3);
    OutlinedEllipse(c, cx, cy, rx, ry, tint, 3);
    c.Fill(Ellipse(cx, cy, rx * 0.62f, ry * 0.62f), Shade(tint, 0.85f));
}

void InstantCashSprites(std::vector<Sprite>& s) {
    // The islands' coin tints, as their soft-currency coins have them.
    const Rgba islandTint[6] = {kGold, Rgba{200, 210, 225}, Rgba{240, 120, 90}, Rgba{120, 220, 240}, Rgba{190, 140, 240}, Rgba{160, 230, 120}};
    for (int island = 1; island <= 6; ++island) {
        const Rgba tint = islandTint[island - 1];
        const std::string name = "instant_cash_island" + std::to_string(island);
        s.push_back({name, 96, 96, [tint](Canvas& c) {
                         FlatCoin(c, 48, 44, 40, 34, tint);
                         Bolt(c, 48, 48, 84);
                     }});
        for (int size = 0; size < 3; ++size)
            s.push_back({name + "_" + std::to_string(size), 64, 64, [tint, size](Canvas& c) {
                             // One coin face on; two and three coins stacked from the bottom up.
                             if (size == 0) return Coin(c, tint, true);
                             for (int i = 0; i <= size; ++i) FlatCoin(c, 32, 44 - 9.f * static_cast<float>(i) - (2 - size) * 4.5f, 27, 15, tint);
                         }});
    }
}

const bool kAdded = AddSprites(&InstantCashSprites);

}  // namespace
