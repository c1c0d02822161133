// The small coins beside an instant-cash amount, one set per island in the island's coin
// colour: the coin as the HUD shows it, then two and three stacked (the locations' currency
// icons by index).
#include "Draw.h"

namespace {

using namespace spritegen;

// The islands' coin colours, as the HUD's soft coins have them.
const Rgba kIslandTint[6] = {kGold, Rgba{200, 210, 225}, Rgba{240, 120, 90}, Rgba{120, 220, 240}, Rgba{190, 140, 240}, Rgba{160, 230, 120}};

// `count` flat coins, the lowest first, filling the 64 x 64 sprite.
void CoinStack(Canvas& c, Rgba tint, int count) {
    const float step = 12, rx = 28, ry = 14;
    const float bottom = 64 - ry - 3 - (3 - static_cast<float>(count)) * step / 2;
    for (int i = 0; i < count; ++i) {
        const float cy = bottom - static_cast<float>(i) * step;
        OutlinedEllipse(c, 32, cy, rx, ry, Shade(tint, 0.9f), 3);
        c.Fill(Ellipse(32, cy - 1, rx * 0.55f, ry * 0.5f), Shade(tint, 1.1f));
    }
}

void InstantCashSprites(std::vector<Sprite>& s) {
    for (int island = 1; island <= 6; ++island) {
        const Rgba tint = kIslandTint[island - 1];
        const std::string name = "instant_cash_island" + std::to_string(island);
        for (int index = 0; index < 3; ++index)
            s.push_back({name + "_" + std::to_string(index), 64, 64, [tint, index](Canvas& c) {
                             if (index == 0) Coin(c, tint, true);
                             else CoinStack(c, tint, index + 1);
                         }});
    }
}

const bool kAdded = AddSprites(&InstantCashSprites);

}  // namespace
