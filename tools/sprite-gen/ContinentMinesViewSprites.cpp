// The continent mines window's themes: per theme of fifteen mines the panel plates (plainer
// to richer by how many kinds of reward a mine pays), the road through the mines, the
// crossing to the next mine, the wide road under the titles, the level plates, the reward
// plate, the theme reward's plate, the title's ribbon and its back; and the worked-out mine.
#include <string>

#include "Draw.h"

namespace {
using namespace spritegen;

const Rgba kSand{214, 184, 132}, kPebble{168, 140, 100};

// The sprites in the loop are made once per theme and numbered from 1; the closed level plate and
// the empty mine are shared by all three themes.
void ContinentMinesViewSprites(std::vector<Sprite>& s) {
    struct Theme {
        Rgba main, light;
    };
    // A theme's position gives the number in its sprite names, so swapping two entries swaps the
    // colours under existing names.
    const Theme themes[3] = {{{78, 160, 96}, {228, 244, 224}}, {{150, 100, 210}, {238, 228, 250}}, {{92, 160, 212}, {226, 240, 250}}};
    for (int t = 0; t < 3; ++t) {
        // The painters capture this by value. The themes array is local to the function, so a
        // reference to it would dangle once the function returned.
        const Theme th = themes[t];
        const std::string n = std::to_string(t + 1);
        for (int kinds = 0; kinds < 3; ++kinds)
            s.push_back({"continent_mine_plate_" + n + "_" + std::to_string(kinds), 450, 115, [th, kinds](Canvas& c) {
                             OutlinedRoundRect(c, 2, 2, 446, 111, 18, th.light, 4);
                             // Richer plates for mines that pay more kinds of gems.
                             for (int band = 0; band <= kinds; ++band)
                                 c.Fill(RoundRect(10, 10 + 8.f * static_cast<float>(band), 430, 4, 2), Shade(th.main, 1.0f + 0.12f * static_cast<float>(band)));
                             // Gems are placed from the right edge inwards, at x = 420 and then
                             // 398; each is 16 wide, which leaves 6 between them. With kinds at 0
                             // there are none, while the band loop above still draws one stripe.
                             for (int g = 0; g < kinds; ++g) {
                                 const float cx = 420 - 22 * static_cast<float>(g);
                                 OutlinedPolygon(c, {{cx, 88}, {cx + 8, 96}, {cx, 106}, {cx - 8, 96}}, th.main, 2);
                             }
                         }});
        s.push_back({"continent_road_" + n, 24, 128, [th](Canvas& c) {
                         // The sand reaches 1 under each 3 wide border, so no gap opens between
                         // them. Nothing is rounded at the ends, so copies can be stacked into a
                         // longer road.
                         c.Fill(RoundRect(2, 0, 20, 128, 0), kSand);
                         c.Fill(RoundRect(0, 0, 3, 128, 0), Shade(th.main, 0.8f));
                         c.Fill(RoundRect(21, 0, 3, 128, 0), Shade(th.main, 0.8f));
                         Speckles(c, 5, 4, 14, 120, kPebble, 10, 7, 1.2f, 2.2f);
                     }});
        s.push_back({"continent_little_road_" + n, 256, 16, [th](Canvas& c) {
                         c.Fill(RoundRect(0, 2, 256, 12, 4), kSand);
                         c.Fill(RoundRect(0, 0, 256, 2, 0), Shade(th.main, 0.8f));
                         c.Fill(RoundRect(0, 14, 256, 2, 0), Shade(th.main, 0.8f));
                         Speckles(c, 4, 4, 248, 8, kPebble, 18, 9, 0.8f, 1.6f);
                     }});
        s.push_back({"continent_large_road_" + n, 256, 40, [th](Canvas& c) {
                         c.Fill(RoundRect(0, 4, 256, 32, 0), kSand);
                         c.Fill(RoundRect(0, 0, 256, 4, 0), Shade(th.main, 0.75f));
                         c.Fill(RoundRect(0, 36, 256, 4, 0), Shade(th.main, 0.75f));
                         // Eight dashes at a step of 32 fill the width of 256 exactly. The first
                         // starts at 8 and the last ends at 248, so the usual gap of 16 also holds
                         // where two copies meet side by side.
                         for (int dash = 0; dash < 8; ++dash) c.Fill(RoundRect(8 + 32.f * static_cast<float>(dash), 18, 16, 4, 2), kWhite);
                     }});
        s.push_back({"continent_reward_plate_" + n, 64, 64, [th](Canvas& c) { OutlinedEllipse(c, 32, 32, 29, 29, Shade(th.light, 0.95f), 3); }});
        // The plate and its gloss have the same geometry as continent_level_closed, so opening a
        // level changes the colours and not the shape. Edit both together.
        s.push_back({"continent_level_open_" + n, 330, 58, [th](Canvas& c) {
                         OutlinedRoundRect(c, 2, 2, 326, 54, 24, th.main, 3);
                         c.Fill(RoundRect(10, 8, 310, 12, 6), Shade(th.main, 1.2f));
                     }});
        s.push_back({"continent_step_back_" + n, 430, 85, [th](Canvas& c) {
                         OutlinedRoundRect(c, 2, 2, 426, 81, 16, th.light, 4);
                         // The second plate lies 6 inside the first and slightly off its shade,
                         // which reads as a frame. The coloured bar at 70 to 75 stays within it,
                         // as it ends at 77.
                         OutlinedRoundRect(c, 8, 8, 414, 69, 12, Shade(th.light, 0.94f), 2);
                         c.Fill(RoundRect(16, 70, 398, 5, 2), th.main);
                     }});
        s.push_back({"continent_ribbon_" + n, 280, 39, [th](Canvas& c) {
                         // The ends are notched inwards by 12 at y = 20, and the light stripe from
                         // 20 to 260 keeps clear of both notches.
                         OutlinedPolygon(c, {{2, 6}, {278, 6}, {266, 20}, {278, 36}, {2, 36}, {14, 20}}, th.main, 3);
                         c.Fill(RoundRect(20, 10, 240, 5, 2), Shade(th.main, 1.2f));
                     }});
        s.push_back({"continent_title_back_" + n, 380, 60, [th](Canvas& c) {
                         OutlinedRoundRect(c, 2, 2, 376, 56, 20, Shade(th.light, 0.97f), 3);
                         Speckles(c, 10, 6, 360, 48, Shade(th.main, 1.3f), 14, 21, 1.5f, 3.0f);
                     }});
    }
    s.push_back({"continent_level_closed", 330, 58, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 326, 54, 24, Rgba{120, 116, 112}, 3);
                     c.Fill(RoundRect(10, 8, 310, 12, 6), Rgba{150, 146, 142});
                 }});
    // A mine whose chain is done: the entrance boarded up, the gems gone.
    s.push_back({"continent_mine_empty", 128, 128, [](Canvas& c) {
                     OutlinedRoundRect(c, 4, 4, 120, 120, 22, Rgba{232, 214, 180}, 4);
                     OutlinedPolygon(c, {{14, 108}, {52, 30}, {70, 58}, {84, 40}, {114, 108}}, Rgba{150, 136, 124}, 4);
                     OutlinedRoundRect(c, 50, 76, 28, 32, 12, Rgba{50, 36, 30}, 3);
                     // The boards go on after the entrance and are 40 wide against its 28, so they
                     // stick out 6 on each side and look nailed across it.
                     OutlinedRoundRect(c, 44, 82, 40, 8, 2, kWood, 2);
                     OutlinedRoundRect(c, 44, 96, 40, 8, 2, kWood, 2);
                 }});
}

const bool kAdded = AddSprites(&ContinentMinesViewSprites);
}  // namespace
