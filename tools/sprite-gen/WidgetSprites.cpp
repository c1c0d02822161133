// The shared widgets' pictures: the track of the on/off switch, drawn white so the switch
// tints it with its on and off colours.
#include "Draw.h"

namespace {

using namespace spritegen;

void WidgetSprites(std::vector<Sprite>& s) {
    s.push_back({"slider_track", 220, 96, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 216, 92, 40, kWhite, 4);
                     // A soft groove along the top edge, so the knob sits in it.
                     c.Fill(RoundRect(14, 10, 192, 14, 7), Shade(kWhite, 0.86f));
                 }});
}

const bool kAdded = AddSprites(&WidgetSprites);

}  // namespace
