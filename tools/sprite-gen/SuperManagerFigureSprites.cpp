// What super managers carry on their figures: the golem's crystal with its glow and glare, the
// scientist's plasma ball and the dragon's burning hand. The crystal, glow and glare are drawn
// light so the figure tints them with the golem's colour.
#include "Draw.h"

namespace {
using namespace spritegen;

// Soft rings from the centre out, each fainter: a glow that fades to nothing at the edge.
void SoftDisc(Canvas& c, Rgba color, int rings) {
    const float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    for (int i = rings; i >= 1; --i) {
        const float k = static_cast<float>(i) / static_cast<float>(rings);
        Rgba ring = color;
        ring.a = static_cast<std::uint8_t>(static_cast<float>(color.a) * (1 - k) * 0.5f + 10);
        c.Fill(Ellipse(w / 2, h / 2, w / 2 * k, h / 2 * k), ring);
    }
}

void SuperManagerFigureSprites(std::vector<Sprite>& s) {
    // A cut crystal: a tall hexagon with lighter facets.
    s.push_back({"sm_golem_crystal", 64, 96, [](Canvas& c) {
                     OutlinedPolygon(c, {{32, 4}, {58, 30}, {50, 88}, {14, 88}, {6, 30}}, {236, 236, 236}, 4);
                     c.Fill(Polygon({{32, 10}, {52, 31}, {32, 40}}), {255, 255, 255});
                     c.Fill(Polygon({{32, 40}, {46, 84}, {32, 84}}), {200, 200, 200});
                     c.Fill(Polygon({{12, 31}, {32, 40}, {18, 84}}), {214, 214, 214});
                 }});
    s.push_back({"sm_golem_crystal_glow", 128, 128, [](Canvas& c) { SoftDisc(c, {255, 255, 255, 220}, 10); }});
    // A four-pointed sparkle.
    s.push_back({"sm_golem_glare", 48, 48, [](Canvas& c) {
                     c.Fill(Polygon({{24, 0}, {28, 20}, {48, 24}, {28, 28}, {24, 48}, {20, 28}, {0, 24}, {20, 20}}), {255, 255, 255, 235});
                 }});
    // A ball of blue plasma with a bright core.
    s.push_back({"sm_plasma_orb", 64, 64, [](Canvas& c) {
                     SoftDisc(c, {120, 220, 255, 200}, 8);
                     OutlinedEllipse(c, 32, 32, 18, 18, {90, 200, 255}, 3);
                     c.Fill(Ellipse(28, 27, 8, 7), {225, 248, 255});
                 }});
    // Flames licking up from a fist.
    s.push_back({"sm_fire_hand", 64, 96, [](Canvas& c) {
                     c.Fill(Polygon({{32, 2}, {50, 40}, {56, 70}, {40, 92}, {24, 92}, {8, 70}, {14, 40}}), {236, 92, 36});
                     c.Fill(Polygon({{32, 26}, {44, 56}, {42, 84}, {22, 84}, {20, 56}}), {250, 176, 50});
                     c.Fill(Polygon({{32, 50}, {38, 70}, {36, 86}, {28, 86}, {26, 70}}), {255, 238, 150});
                 }});
}

const bool kAdded = AddSprites(&SuperManagerFigureSprites);
}  // namespace
