// The booster card's plates, drawn white so each look tints them with its colours, and the
// glow that turns behind a running booster.
#include "Draw.h"

namespace {

using namespace spritegen;

void ShopBoosterSprites(std::vector<Sprite>& s) {
    s.push_back({"booster_card_main", 280, 310, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 276, 306, 26, kWhite, 4);
                     // A lighter well where the picture sits.
                     c.Fill(Ellipse(140, 150, 104, 92), Rgba{255, 255, 255, 120});
                 }});
    s.push_back({"booster_card_head", 280, 64, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 276, 60, 22, kWhite, 4);
                     c.Fill(RoundRect(14, 8, 252, 12, 6), Rgba{255, 255, 255});
                 }});
    s.push_back({"booster_hypno", 230, 230, [](Canvas& c) {
                     const float cx = 115, cy = 115;
                     for (int i = 0; i < 12; ++i) {
                         const float a0 = static_cast<float>(i) * 3.14159265f / 6.f;
                         const float a1 = a0 + 0.16f;
                         c.Fill(Polygon({{cx, cy}, {cx + 112 * std::cos(a0), cy + 112 * std::sin(a0)}, {cx + 112 * std::cos(a1), cy + 112 * std::sin(a1)}}),
                                Rgba{255, 236, 150, 150});
                     }
                     c.Fill(Ellipse(cx, cy, 70, 70), Rgba{255, 244, 190, 170});
                 }});
    // The video picture crossed out: a tap that plays no ad.
    s.push_back({"no_ads_icon", 60, 50, [](Canvas& c) {
                     OutlinedRoundRect(c, 4, 8, 40, 34, 6, Rgba{90, 170, 240}, 3);
                     OutlinedPolygon(c, {{44, 25}, {57, 14}, {57, 36}}, Rgba{90, 170, 240}, 3);
                     c.Fill(Polygon({{6, 4}, {12, 2}, {56, 44}, {50, 48}}), Rgba{220, 50, 40});
                 }});
    // The card backs of the chest info window's promise rows, one colour per rarity.
    struct Promise {
        const char* name;
        Rgba fill;
    };
    for (const Promise& p : {Promise{"chest_promise_common", {150, 160, 170}}, Promise{"chest_promise_rare", {70, 140, 220}},
                             Promise{"chest_promise_epic", {160, 80, 210}}, Promise{"chest_promise_legendary", {240, 170, 40}}}) {
        const Rgba fill = p.fill;
        s.push_back({p.name, 70, 90, [fill](Canvas& c) {
                         OutlinedRoundRect(c, 2, 2, 66, 86, 10, fill, 3);
                         c.Fill(RoundRect(10, 10, 50, 70, 6), Shade(fill, 1.25f));
                         c.Fill(Ellipse(35, 45, 14, 14), fill);
                     }});
    }
}

const bool kAdded = AddSprites(&ShopBoosterSprites);

}  // namespace
