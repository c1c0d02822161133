// The coins of the second and third continent islands: the first continent's icy coin in the
// colours of their gems.
#include "Draw.h"

namespace {
using namespace spritegen;

const Rgba kSnow{240, 248, 252}, kLilac{196, 150, 232};

void ContinentContentSprites(std::vector<Sprite>& s) {
    s.push_back({"icon_soft_continent2", 128, 128, [](Canvas& c) {
                     Coin(c, kLilac, true);
                     c.Fill(Ellipse(40, 38, 12, 7), kSnow);
                 }});
    s.push_back({"icon_soft_continent3", 128, 128, [](Canvas& c) {
                     Coin(c, kYellow, true);
                     c.Fill(Ellipse(40, 38, 12, 7), kSnow);
                 }});
}

const bool kAdded = AddSprites(&ContinentContentSprites);
}  // namespace
