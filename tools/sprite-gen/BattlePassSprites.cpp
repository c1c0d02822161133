// The battle passes' pictures: the shared pieces of the pass windows and one set per pass in
// its own colours (booster orange, training blue, weekend green).
#include <cmath>

#include "Draw.h"

namespace {

using namespace spritegen;

struct Theme {
    const char* name;
    Rgba main, dark, light;
};

// The position is also the emblem's kind in the loop that calls Icons, and entries 0 and 1 are
// used by index elsewhere, so a reordering would pair colours with the wrong emblem.
const Theme kThemes[] = {
    {"booster", {232, 86, 31}, {122, 36, 16}, {255, 179, 71}},
    {"training", {47, 127, 216}, {22, 58, 110}, {124, 196, 255}},
    {"weekend", {58, 166, 90}, {29, 90, 47}, {143, 227, 159}},
};

const Rgba kWhiteish{250, 250, 250}, kShadow{0, 0, 0, 90}, kPremium{246, 190, 40}, kPremiumDark{150, 96, 10};

// Ten corners, 36 degrees apart, alternate between r and 0.45 r. The first lies at -90 degrees,
// which is straight up because y grows downwards: Star(80, 84, 48) starts at (80, 36).
Inside Star(float cx, float cy, float r) {
    std::vector<SDL_FPoint> pts;
    for (int i = 0; i < 10; ++i) {
        float a = -3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
        float rr = i % 2 ? r * 0.45f : r;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    return Polygon(pts);
}

// The bands take their height from the canvas. At 200 high the upper one covers 10 to 80 and the
// lower one 124 to 184, so the plain fill shows between them.
void Cell(Canvas& c, Rgba fill) {
    float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    OutlinedRoundRect(c, 2, 2, w - 4, h - 4, 22, fill, 4);
    c.Fill(RoundRect(12, 10, w - 24, h * 0.35f, 14), Shade(fill, 1.15f));
    c.Fill(RoundRect(12, h * 0.62f, w - 24, h * 0.3f, 14), Shade(fill, 0.88f));
}

// Draws six nested frames, each 3 wide and 3 further in than the last, and leaves the middle
// untouched. The shine canvases are 392 by 212 against the cells' 380 by 200, so a centred shine
// reaches 6 past each side.
void Glow(Canvas& c, Rgba color) {
    float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    for (int i = 0; i < 6; ++i) {
        float k = static_cast<float>(i) * 3;
        Rgba ring = color;
        // Alpha climbs inwards from 60 to 185, so the outer edge is the faintest. The byte holds
        // up to eight rings at this step; a ninth would need 260 and wrap round.
        ring.a = static_cast<std::uint8_t>(60 + i * 25);
        c.Fill(
            [=](float x, float y) {
                bool outer = RoundRect(k, k, w - 2 * k, h - 2 * k, 26)(x, y);
                bool inner = RoundRect(k + 3, k + 3, w - 2 * k - 6, h - 2 * k - 6, 24)(x, y);
                return outer && !inner;
            },
            ring);
    }
}

// Every measure is a fraction of the width, which lets one drawing serve the 96, 128 and 160
// sizes. The canvas must be square, as the height is never read. The kind is passed apart from the
// theme, so the caller has to pair them.
void Emblem(Canvas& c, const Theme& t, int kind) {
    float s = static_cast<float>(c.W());
    OutlinedEllipse(c, s / 2, s / 2, s / 2 - 2, s / 2 - 2, t.main, s / 18);
    c.Fill(Ellipse(s / 2, s / 2, s * 0.36f, s * 0.36f), t.dark);
    if (kind == 0) {
        // A lightning bolt: the boosters.
        c.Fill(Polygon({{s * 0.55f, s * 0.18f}, {s * 0.3f, s * 0.55f}, {s * 0.48f, s * 0.55f}, {s * 0.42f, s * 0.84f}, {s * 0.7f, s * 0.42f},
                        {s * 0.52f, s * 0.42f}}),
               kYellow);
    } else if (kind == 1) {
        // A pickaxe: the training.
        c.Fill(Polygon({{s * 0.3f, s * 0.74f}, {s * 0.36f, s * 0.8f}, {s * 0.68f, s * 0.38f}, {s * 0.62f, s * 0.32f}}), kWood);
        // The head goes on after the handle and hides its upper end.
        c.Fill(Polygon({{s * 0.36f, s * 0.3f}, {s * 0.5f, s * 0.22f}, {s * 0.8f, s * 0.34f}, {s * 0.72f, s * 0.42f}, {s * 0.52f, s * 0.32f}}), kSteel);
    } else {
        // A sun: the weekend.
        c.Fill(Star(s / 2, s / 2, s * 0.3f), kYellow);
        // The star's notches lie at 0.45 * 0.3 = 0.135 of the width, just inside this disc of
        // 0.14, so only the tips of the rays stay yellow.
        c.Fill(Ellipse(s / 2, s / 2, s * 0.14f, s * 0.14f), kOrange);
    }
}

void Banner(Canvas& c, const Theme& t, int) {
    float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    OutlinedRoundRect(c, 2, 2, w - 4, h - 4, 18, t.main, 4);
    // A thin light rim at the top only: white words over the banner need its deep colour.
    c.Fill(RoundRect(10, 8, w - 20, h * 0.18f, 8), t.light);
    Canvas emblem(static_cast<int>(h - 16), static_cast<int>(h - 16));
    (void)emblem;
    // At a height of 120 this is 50, so the medal spans 12 to 112 across. It is painted after the
    // light rim and covers the rim's left end.
    float r = (h - 20) / 2;
    OutlinedEllipse(c, 12 + r, h / 2, r, r, t.dark, 4);
    c.Fill(Star(12 + r, h / 2, r * 0.7f), kYellow);
    // The right part is left to the words laid over the banner: bars drawn there strike them through.
}

// Paints from back to front: backdrop, body, lid, lock, star, specks. The kind changes nothing but
// a number given to Speckles (31, 32 or 33); the chest differs between passes by its theme colours
// alone.
void Art(Canvas& c, const Theme& t, int kind) {
    float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    c.Fill(Ellipse(w / 2, h * 0.58f, w * 0.46f, h * 0.36f), Shade(t.light, 0.95f));
    // A chest with the pass's colour and a star over it.
    OutlinedRoundRect(c, w * 0.22f, h * 0.45f, w * 0.56f, h * 0.36f, 12, kWood, 4);
    // The lid reaches down to 0.5 of the height while the body starts at 0.45, so it hides the
    // body's top edge. The lock, from 0.4 to 0.56, then bridges the seam.
    OutlinedRoundRect(c, w * 0.2f, h * 0.34f, w * 0.6f, h * 0.16f, 10, t.main, 4);
    c.Fill(RoundRect(w * 0.46f, h * 0.4f, w * 0.08f, h * 0.16f, 4), kGold);
    c.Fill(Star(w / 2, h * 0.2f, h * 0.13f), kYellow);
    Speckles(c, w * 0.1f, h * 0.05f, w * 0.8f, h * 0.3f, kWhiteish, 10, 31u + static_cast<unsigned>(kind), 2, 4);
}

void Pattern(Canvas& c, const Theme& t) {
    float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    Rgba dot = t.light;
    dot.a = 40;
    // On the 256 canvas the rows fall at 16, 64, 112, 160 and 208. Odd rows start at x = 40
    // instead of 16, half a step across, so the stars are staggered.
    for (float y = 16; y < h; y += 48)
        for (float x = (static_cast<int>(y / 48) % 2 ? 40.f : 16.f); x < w; x += 48) c.Fill(Star(x, y, 9), dot);
}

// Both ends are notched inwards by 20 at mid-height: at a width of 400 the right corners are at
// 396 and the notch at 376, the left ones at 4 and 24.
void Flag(Canvas& c, Rgba fill) {
    float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    OutlinedPolygon(c, {{4, 4}, {w - 4, 4}, {w - 24, h / 2}, {w - 4, h - 4}, {4, h - 4}, {24, h / 2}}, fill, 4);
}

// The painters capture the theme and kind by value, so they stay valid after this call returns.
// Names are built from the theme's name, as in "bp_booster_icon", except the small icon, which
// reads "booster_pass_icon".
void Icons(std::vector<Sprite>& s, const Theme& t, int kind) {
    const std::string p = std::string("bp_") + t.name + "_";
    s.push_back({p + "icon", 160, 160, [t, kind](Canvas& c) { Emblem(c, t, kind); }});
    s.push_back({std::string(kind == 1 ? "training" : t.name) + "_pass_icon", 96, 96, [t, kind](Canvas& c) { Emblem(c, t, kind); }});
    s.push_back({p + "banner", 320, 120, [t, kind](Canvas& c) { Banner(c, t, kind); }});
    s.push_back({p + "art", 400, 320, [t, kind](Canvas& c) { Art(c, t, kind); }});
    s.push_back({p + "top", 512, 160, [t](Canvas& c) {
                     float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
                     c.Fill(RoundRect(0, 0, w, h, 24), t.main);
                     c.Fill(RoundRect(0, 0, w, h * 0.45f, 24), Shade(t.light, 0.9f));
                     Speckles(c, 0, 0, w, h, Shade(t.light, 1.15f), 24, 5, 2, 6);
                 }});
    s.push_back({p + "pattern", 256, 256, [t](Canvas& c) { Pattern(c, t); }});
    // The strip from x = 2 to 22 is the same as in bp_line_back and bp_line_fill, so a fill laid
    // over the back covers it exactly. Change the three together.
    s.push_back({p + "line_fill", 24, 128, [t](Canvas& c) {
                     float h = static_cast<float>(c.H());
                     c.Fill(RoundRect(2, 0, 20, h, 8), t.light);
                     c.Fill(RoundRect(6, 0, 6, h, 3), Shade(t.light, 1.2f));
                 }});
    // Has the same ellipses as bp_step_off with other colours, so swapping one for the other does
    // not shift the picture.
    s.push_back({p + "step_on", 96, 96, [t](Canvas& c) {
                     OutlinedEllipse(c, 48, 48, 46, 46, t.main, 5);
                     c.Fill(Ellipse(48, 40, 30, 22), Shade(t.main, 1.2f));
                 }});
    s.push_back({p + "cell", 380, 200, [t](Canvas& c) { Cell(c, Shade(t.main, 0.85f)); }});
    s.push_back({p + "cell_shine", 392, 212, [t](Canvas& c) { Glow(c, t.light); }});
    s.push_back({p + "flag_free", 400, 84, [t](Canvas& c) { Flag(c, t.main); }});
}

void BattlePassSprites(std::vector<Sprite>& s) {
    // The training pass's emblem among the built-in currency icons.
    s.push_back({"Icons/Currency/Hard/icon_main_passtrain", 128, 128, [](Canvas& c) { Emblem(c, kThemes[1], 1); }});
    // The premium offer's logo in its overview window: a gold star on a gold medal.
    s.push_back({"BattlePassOfferLogo", 160, 160, [](Canvas& c) {
                     OutlinedEllipse(c, 80, 80, 76, 76, kPremium, 8);
                     c.Fill(Ellipse(80, 80, 58, 58), kPremiumDark);
                     // The star sits 4 below the medal's centre because its lower points reach
                     // less far than its tip: it spans about 36 to 123, whose middle is close to
                     // 80.
                     c.Fill(Star(80, 84, 48), kPremium);
                     c.Fill(Star(80, 84, 30), Shade(kPremium, 1.15f));
                 }});
    for (int i = 0; i < 3; ++i) Icons(s, kThemes[i], i);
    s.push_back({"bp_flag_premium", 400, 84, [](Canvas& c) { Flag(c, kPremium); }});
    s.push_back({"bp_cell_free", 380, 200, [](Canvas& c) { Cell(c, kSteel); }});
    s.push_back({"bp_cell_free_shine", 392, 212, [](Canvas& c) { Glow(c, kWhiteish); }});
    s.push_back({"bp_cell_premium", 380, 200, [](Canvas& c) { Cell(c, kPremiumDark); }});
    s.push_back({"bp_cell_premium_shine", 392, 212, [](Canvas& c) { Glow(c, kPremium); }});
    s.push_back({"bp_reward_shine", 160, 160, [](Canvas& c) {
                     for (int i = 0; i < 8; ++i) {
                         float a = static_cast<float>(i) * 3.14159265f / 4;
                         float ca = std::cos(a), sa = std::sin(a);
                         // Each ray is a triangle from the centre to two corners 80 out and 14 to
                         // either side. For i = 0 these are (160, 94) and (160, 66). Rays are far
                         // narrower than their 45 degree spacing, so they meet only at the centre.
                         c.Fill(Polygon({{80, 80}, {80 + ca * 80 - sa * 14, 80 + sa * 80 + ca * 14}, {80 + ca * 80 + sa * 14, 80 + sa * 80 - ca * 14}}),
                                {255, 255, 255, 70});
                     }
                     c.Fill(Ellipse(80, 80, 40, 40), {255, 255, 255, 60});
                 }});
    s.push_back({"bp_time_plate", 120, 34, [](Canvas& c) { c.Fill(RoundRect(0, 0, 120, 34, 16), {30, 30, 40, 200}); }});
    s.push_back({"bp_info_button", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 30, 30, kBlue, 4);
                     c.Fill(Ellipse(32, 18, 5, 5), kWhiteish);
                     c.Fill(RoundRect(28, 27, 8, 24, 3), kWhiteish);
                 }});
    s.push_back({"bp_check", 96, 96, [](Canvas& c) {
                     OutlinedEllipse(c, 48, 48, 44, 44, kGreen, 4);
                     c.Fill(Polygon({{24, 50}, {34, 40}, {44, 52}, {68, 26}, {78, 36}, {44, 72}}), kWhiteish);
                 }});
    s.push_back({"bp_stars", 360, 190, [](Canvas& c) {
                     const float at[][3] = {{30, 30, 14}, {330, 40, 12}, {60, 160, 10}, {310, 160, 14}, {180, 18, 9}};
                     // Each row holds x, y and radius. The stars keep to the edges, leaving the
                     // middle of the canvas transparent.
                     for (auto& p : at) c.Fill(Star(p[0], p[1], p[2]), kYellow);
                 }});
    s.push_back({"bp_lock", 90, 100, [](Canvas& c) {
                     // The shackle is one ellipse minus a smaller one, cut off at y = 48. The body
                     // starts at 44 and is painted next, so it hides the cut ends.
                     c.Fill([](float x, float y) { return Ellipse(45, 38, 26, 28)(x, y) && !Ellipse(45, 40, 15, 18)(x, y) && y < 48; }, kSteel);
                     OutlinedRoundRect(c, 12, 44, 66, 52, 10, kGold, 4);
                     c.Fill(Ellipse(45, 66, 7, 7), kRockDark);
                 }});
    s.push_back({"bp_step_off", 96, 96, [](Canvas& c) {
                     OutlinedEllipse(c, 48, 48, 46, 46, {120, 120, 130}, 5);
                     c.Fill(Ellipse(48, 40, 30, 22), {150, 150, 160});
                 }});
    s.push_back({"bp_popup_back", 256, 256, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 252, 252, 28, {44, 40, 58}, 4); }});
    s.push_back({"bp_border", 256, 256, [](Canvas& c) {
                     c.Fill([](float x, float y) { return RoundRect(0, 0, 256, 256, 30)(x, y) && !RoundRect(8, 8, 240, 240, 24)(x, y); }, kWhiteish);
                 }});
    s.push_back({"bp_clock", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 30, 30, kWhiteish, 4);
                     // The two hands overlap around the centre (32, 32), one pointing up and one
                     // right, so the clock shows three.
                     c.Fill(RoundRect(29, 12, 6, 22, 3), kRockDark);
                     c.Fill(RoundRect(30, 29, 18, 6, 3), kRockDark);
                 }});
    s.push_back({"bp_line_back", 24, 128, [](Canvas& c) { c.Fill(RoundRect(2, 0, 20, 128, 8), {30, 28, 40, 220}); }});
    s.push_back({"bp_line_fill", 24, 128, [](Canvas& c) { c.Fill(RoundRect(2, 0, 20, 128, 8), kYellow); }});
    s.push_back({"bp_cloud", 420, 220, [](Canvas& c) {
                     OutlinedRoundRect(c, 4, 4, 412, 190, 30, kWhiteish, 4);
                     // The tail starts at 190, above the bubble's lower edge at 194, so the two
                     // join without a gap.
                     c.Fill(Polygon({{190, 190}, {230, 190}, {210, 216}}), kWhiteish);
                 }});
    s.push_back({"bp_award_back", 136, 160, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 132, 156, 18, {255, 255, 255}, 4); }});
    s.push_back({"bp_booster_hud_icon", 96, 96, [](Canvas& c) { Emblem(c, kThemes[0], 0); }});
    s.push_back({"bp_title_back", 512, 120, [](Canvas& c) {
                     OutlinedPolygon(c, {{4, 10}, {508, 10}, {480, 60}, {508, 110}, {4, 110}, {32, 60}}, {200, 60, 60}, 4);
                 }});
    s.push_back({"bp_title_back_shadow", 512, 120, [](Canvas& c) { c.Fill(RoundRect(0, 0, 512, 120, 40), {255, 255, 255, 120}); }});
    s.push_back({"bp_popup_bottom", 512, 150, [](Canvas& c) { c.Fill(RoundRect(0, 0, 512, 150, 24), {0, 0, 0, 70}); }});
    s.push_back({"bp_subtitle", 512, 70, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 508, 66, 30, {90, 70, 140}, 4); }});
    s.push_back({"bp_info_points", 160, 160, [](Canvas& c) {
                     OutlinedEllipse(c, 80, 80, 76, 76, kBlue, 5);
                     c.Fill(Star(80, 80, 50), kYellow);
                 }});
    s.push_back({"bp_info_levels", 160, 160, [](Canvas& c) {
                     OutlinedEllipse(c, 80, 80, 76, 76, kGreen, 5);
                     // The bars rise to the right on one baseline: the tops are at 110, 85 and 60,
                     // the heights 20, 45 and 70, and each sum is 130.
                     for (int i = 0; i < 3; ++i) c.Fill(RoundRect(40 + i * 30.f, 110 - i * 25.f, 22, 20 + i * 25.f, 4), kWhiteish);
                 }});
    s.push_back({"bp_info_premium", 160, 160, [](Canvas& c) {
                     OutlinedEllipse(c, 80, 80, 76, 76, kPremium, 5);
                     c.Fill(Polygon({{40, 110}, {36, 56}, {60, 78}, {80, 44}, {100, 78}, {124, 56}, {120, 110}}), kGold);
                 }});
}

// The initialiser registers the painter list during static initialisation, so no other code has to
// name this function. The variable exists to make that call happen, and must stay even though
// nothing reads it.
const bool kAdded = AddSprites(&BattlePassSprites);

}  // namespace
