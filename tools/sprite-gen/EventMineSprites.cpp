// The event mine's pictures: its windows' plates, the HUD plate, the map island of each theme
// and the theme's icon, coin, ore, mountain, sky and workers' clothes.
#include "Draw.h"

namespace {

using namespace spritegen;

// The main colour paints the large masses such as the ore, the hill and the mountain, and the
// light one the coin, the apron and the speckles. Light speckles lie on main in the ore and the
// bottom strip, so the two need some contrast.
struct Theme {
    const char* name;
    Rgba main;   // the theme's colour
    Rgba light;  // its lighter partner
    Rgba sky;
};

const Theme kThemes[] = {{"burger", {196, 112, 52}, {244, 200, 120}, {250, 196, 140}}, {"pizza", {214, 70, 52}, {250, 214, 96}, {246, 178, 160}}};

// All sizes are shares of s, so the outlines and the sesame seeds shrink with it, from 120 on the
// icon to 36 on the coin. The layers overlap slightly on the way down: the patty starts at 0.57,
// before the lettuce ends at 0.59, and the bottom bun at 0.68, before the patty ends at 0.69, so
// no gap opens between them.
void Burger(Canvas& c, float x, float y, float s) {
    OutlinedEllipse(c, x + s * 0.5f, y + s * 0.36f, s * 0.42f, s * 0.24f, {236, 170, 80}, s / 28);  // top bun
    Speckles(c, x + s * 0.25f, y + s * 0.2f, s * 0.5f, s * 0.14f, {255, 240, 200}, 6, 7, s / 60, s / 40);
    OutlinedRoundRect(c, x + s * 0.1f, y + s * 0.5f, s * 0.8f, s * 0.09f, s * 0.04f, {96, 170, 60}, s / 40);   // lettuce
    OutlinedRoundRect(c, x + s * 0.12f, y + s * 0.57f, s * 0.76f, s * 0.12f, s * 0.06f, {120, 64, 36}, s / 40);  // patty
    OutlinedRoundRect(c, x + s * 0.12f, y + s * 0.68f, s * 0.76f, s * 0.13f, s * 0.06f, {226, 160, 76}, s / 40);  // bottom bun
}

void Pizza(Canvas& c, float x, float y, float s) {
    OutlinedPolygon(c, {{x + s * 0.5f, y + s * 0.9f}, {x + s * 0.1f, y + s * 0.22f}, {x + s * 0.9f, y + s * 0.22f}}, {250, 210, 90}, s / 28);
    // The crust reaches down to 0.26 and the slice begins at 0.22, so the crust has to come second
    // to cover the slice's top edge.
    OutlinedRoundRect(c, x + s * 0.07f, y + s * 0.12f, s * 0.86f, s * 0.14f, s * 0.07f, {206, 140, 70}, s / 36);  // crust
    // Only the first pair names its type; the list's element type is taken from it and the bare
    // braces follow. On the icon, with x 4 and s 120, the first topping's centre is at 4 + 45.6 =
    // 49.6.
    for (auto [px, py] : {std::pair{0.38f, 0.38f}, {0.6f, 0.36f}, {0.5f, 0.56f}, {0.47f, 0.74f}})
        OutlinedEllipse(c, x + s * px, y + s * py, s * 0.07f, s * 0.07f, {200, 50, 44}, s / 60);
}

// Only the first letter of the name is read: b draws the burger and anything else the pizza, so a
// new theme needs its own branch here.
void ThemeIcon(Canvas& c, const Theme& t, float x, float y, float s) {
    if (t.name[0] == 'b') Burger(c, x, y, s);
    else Pizza(c, x, y, s);
}

// n goes into the sprite names only, so the draw functions copy just the theme and hold nothing
// that refers to this call's locals.
void ThemeSprites(std::vector<Sprite>& s, const Theme& t) {
    const std::string n = t.name;
    s.push_back({"event_icon_" + n, 128, 128, [t](Canvas& c) { ThemeIcon(c, t, 4, 4, 120); }});
    s.push_back({"event_currency_" + n, 64, 64, [t](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 30, 30, t.light, 3);
                     c.Fill(Ellipse(32, 32, 22, 22), Shade(t.light, 0.9f));
                     ThemeIcon(c, t, 14, 14, 36);
                 }});
    s.push_back({"event_ore_" + n, 64, 64, [t](Canvas& c) {
                     OutlinedPolygon(c, {{10, 44}, {18, 18}, {40, 10}, {56, 28}, {50, 52}, {26, 56}}, t.main, 3);
                     Speckles(c, 18, 20, 30, 26, t.light, 7, 11, 2, 4);
                 }});
    s.push_back({"event_island_" + n, 360, 300, [t](Canvas& c) {
                     OutlinedEllipse(c, 180, 190, 170, 100, {230, 206, 150}, 4);  // sand
                     c.Fill(Ellipse(180, 176, 150, 80), kGrass);
                     // Seed, count and box are the same as on the winter island, so the patches
                     // lie on the same spots there and only the colours differ.
                     Speckles(c, 60, 130, 240, 90, Shade(kGrass, 0.85f), 18, 5, 6, 12);
                     OutlinedPolygon(c, {{90, 190}, {150, 90}, {200, 150}, {240, 110}, {290, 190}}, t.main, 4);  // the theme's hill
                     ThemeIcon(c, t, 130, 20, 100);
                 }});
    s.push_back({"event_mountain_" + n, 380, 165, [t](Canvas& c) {
                     OutlinedPolygon(c, {{4, 161}, {90, 40}, {150, 100}, {220, 14}, {300, 90}, {376, 161}}, t.main, 4);
                     c.Fill(Polygon({{190, 48}, {220, 14}, {250, 48}}), t.light);
                     Speckles(c, 40, 110, 300, 40, Shade(t.main, 0.8f), 14, 3, 4, 8);
                 }});
    s.push_back({"event_bottom_" + n, 480, 100, [t](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 480, 100, 24), Shade(t.main, 0.9f));
                     Speckles(c, 10, 10, 460, 80, t.light, 20, 9, 4, 9);
                 }});
    s.push_back({"event_sky_" + n, 200, 120, [t](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 200, 120, 0), t.sky);
                     // Shade stops at 255: the burger's sky 250, 196, 140 becomes 255, 207, 148, a
                     // little paler in the lower part.
                     c.Fill(RoundRect(0, 70, 200, 50, 0), Shade(t.sky, 1.06f));
                 }});
    s.push_back({"event_hills_" + n, 400, 120, [t](Canvas& c) {
                     c.Fill(Ellipse(80, 120, 120, 70), Shade(t.main, 1.1f));
                     c.Fill(Ellipse(260, 120, 170, 90), t.main);
                     c.Fill(Ellipse(380, 120, 90, 50), Shade(t.main, 0.9f));
                 }});
    s.push_back({"event_apron_" + n, 48, 64, [t](Canvas& c) { OutlinedRoundRect(c, 6, 8, 36, 50, 8, t.light, 3); }});
    s.push_back({"event_hat_" + n, 64, 48, [t](Canvas& c) {
                     OutlinedEllipse(c, 32, 22, 22, 16, kWhite, 3);
                     OutlinedRoundRect(c, 12, 28, 40, 14, 5, Shade(t.main, 1.1f), 3);
                 }});
}

void EventMineSprites(std::vector<Sprite>& s) {
    for (const Theme& t : kThemes) ThemeSprites(s, t);
    // A warm paper plate with a darker frame, for all three windows.
    s.push_back({"event_window_panel", 300, 420, [](Canvas& c) {
                     // This plate lies under both parts: the title strip from y 10 to 50 and the
                     // body from 56 to 406 leave 6 pixels of it between them as a divider.
                     OutlinedRoundRect(c, 2, 2, 296, 416, 28, {118, 72, 40}, 4);
                     c.Fill(RoundRect(14, 56, 272, 350, 18), {252, 238, 214});
                     c.Fill(RoundRect(14, 10, 272, 40, 14), Shade({118, 72, 40}, 1.25f));
                 }});
    s.push_back({"event_cold_title", 300, 60, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 296, 56, 22, {120, 180, 230}, 3); }});
    s.push_back({"event_time_plate", 240, 48, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 236, 44, 20, {72, 52, 40, 235}, 3); }});
    s.push_back({"event_task_closed", 300, 48, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 296, 44, 12, {236, 222, 198}, 3); }});
    // Size, corners and rim match the closed plate, so one can replace the other without the shape
    // changing; only the fill differs.
    s.push_back({"event_task_open", 300, 48, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 296, 44, 12, {176, 222, 140}, 3); }});
    s.push_back({"event_hud_plate", 240, 72, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 236, 68, 24, {176, 90, 44, 240}, 3);
                     c.Fill(RoundRect(10, 6, 220, 18, 9), {214, 130, 74, 240});
                 }});
    s.push_back({"event_island_default", 360, 300, [](Canvas& c) {
                     OutlinedEllipse(c, 180, 190, 170, 100, {220, 200, 160}, 4);
                     c.Fill(Ellipse(180, 176, 150, 80), Shade(kGrass, 0.8f));
                 }});
}

const bool kAdded = AddSprites(&EventMineSprites);

}  // namespace
