// The world map's panel icons: the shop's bag and the collection's stack of coins, each on a
// disc with a dark ring like the game screen's round icons.
#include "Draw.h"

namespace {
using namespace spritegen;

void Disc(Canvas& c, Rgba fill) {
    const float s = static_cast<float>(c.W());
    c.Fill(Ellipse(s / 2, s / 2, s / 2 - 1, s / 2 - 1), Shade(fill, 0.55f));
    c.Fill(Ellipse(s / 2, s / 2, s / 2 - 9, s / 2 - 9), fill);
}

void MapPanelSprites(std::vector<Sprite>& s) {
    s.push_back({"map_shop_icon", 128, 128, [](Canvas& c) {
                     Disc(c, Rgba{196, 82, 160});
                     // A bag with two handles, white like the other icons' symbols.
                     c.Fill(Ellipse(52, 46, 12, 16), kWhite);
                     c.Fill(Ellipse(52, 46, 6, 10), Rgba{196, 82, 160});
                     c.Fill(Ellipse(76, 46, 12, 16), kWhite);
                     c.Fill(Ellipse(76, 46, 6, 10), Rgba{196, 82, 160});
                     c.Fill(Polygon({{34, 52}, {94, 52}, {100, 98}, {28, 98}}), kWhite);
                     c.Fill(Ellipse(52, 62, 4, 4), Shade(Rgba{196, 82, 160}, 0.8f));
                     c.Fill(Ellipse(76, 62, 4, 4), Shade(Rgba{196, 82, 160}, 0.8f));
                 }});
    s.push_back({"map_collect_icon", 128, 128, [](Canvas& c) {
                     Disc(c, Rgba{64, 160, 92});
                     // Three coins stacked, the top one facing the player.
                     for (int i = 0; i < 3; ++i) {
                         const float y = 92 - 12 * static_cast<float>(i);
                         OutlinedEllipse(c, 64, y, 34, 12, Shade(kGold, 0.85f), 3);
                     }
                     OutlinedEllipse(c, 64, 50, 26, 26, kGold, 4);
                     c.Fill(Ellipse(64, 50, 16, 16), Shade(kGold, 0.85f));
                     c.Fill(RoundRect(60, 36, 8, 28, 3), Shade(kGold, 0.6f));
                 }});
}

const bool kAdded = AddSprites(&MapPanelSprites);
}  // namespace
