// The expedition window's plane, flying to the right over the landscape.
#include "Draw.h"

namespace {
using namespace spritegen;

void ExpeditionSprites(std::vector<Sprite>& s) {
    const Rgba body{232, 88, 64}, wing{250, 196, 70}, glass{140, 205, 240};
    s.push_back({"expedition_plane", 150, 100, [=](Canvas& c) {
                     // The far wing behind the body, the tail fin, the body, then the near wing.
                     OutlinedPolygon(c, {{70, 44}, {96, 10}, {110, 12}, {92, 46}}, Shade(wing, 0.8f), 3);
                     OutlinedPolygon(c, {{10, 30}, {24, 30}, {38, 50}, {14, 54}}, Shade(body, 0.85f), 3);
                     OutlinedEllipse(c, 72, 54, 62, 17, body, 4);
                     c.Fill(Ellipse(64, 48, 46, 6), Shade(body, 1.12f));
                     OutlinedEllipse(c, 104, 48, 12, 8, glass, 3);
                     OutlinedPolygon(c, {{60, 60}, {96, 60}, {78, 94}, {62, 94}}, wing, 3);
                     // The propeller at the nose.
                     OutlinedEllipse(c, 137, 54, 5, 5, kOutline, 2);
                     OutlinedRoundRect(c, 138, 28, 6, 52, 3, Rgba{200, 200, 200}, 2);
                 }});
}

const bool kAdded = AddSprites(&ExpeditionSprites);
}  // namespace
