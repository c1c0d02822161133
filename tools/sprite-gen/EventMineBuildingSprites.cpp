// The event mine's own buildings (a stall for the warehouse and a winch house for the lift in
// each theme's colours, with the theme's sign) and the winter theme's pictures: its icon, coin,
// ore, map island, mountain, windows' bottom strip, sky, hills and the workers' hat.
#include "Draw.h"

namespace {

using namespace spritegen;

// The name is both the suffix of the sprite names and the key that picks the sign and the snow, so
// changing it changes what is drawn as well as what it is called.
struct BuildingTheme {
    const char* name;
    Rgba roof;
    Rgba wall;
};

const BuildingTheme kBuildingThemes[] = {
    {"burger", {196, 112, 52}, {250, 226, 180}},
    {"pizza", {200, 60, 48}, {246, 232, 200}},
    {"winter", {86, 140, 200}, {226, 240, 252}},
};

const Rgba kIce{150, 206, 240}, kSnow{246, 250, 255}, kIceDark{96, 160, 210};

// Three bars cross in the centre, 60 degrees apart, and make six arms. (dx, dy) runs from the
// centre to a bar's tip and (nx, ny) is its half width at right angles, 0.12 of r: with r 17 a bar
// is 34 long and about 4 wide.
void Snowflake(Canvas& c, float cx, float cy, float r, Rgba color) {
    for (int i = 0; i < 3; ++i) {
        const float a = 3.14159f * static_cast<float>(i) / 3.f;
        const float dx = r * std::cos(a), dy = r * std::sin(a), nx = -std::sin(a) * r * 0.12f, ny = std::cos(a) * r * 0.12f;
        // The corners go round the bar in order; swapping two neighbours would cross the edges and
        // leave two triangles instead of a bar.
        c.Fill(Polygon({{cx - dx + nx, cy - dy + ny}, {cx + dx + nx, cy + dy + ny}, {cx + dx - nx, cy + dy - ny}, {cx - dx - nx, cy - dy - ny}}), color);
    }
    c.Fill(Ellipse(cx, cy, r * 0.22f, r * 0.22f), color);
}

// The theme's sign on a building: the burger's bun, the pizza's slice, the winter's flake.
void Sign(Canvas& c, const std::string& theme, float cx, float cy, float r) {
    OutlinedEllipse(c, cx, cy, r, r, kWhite, 3);
    if (theme == "burger") {
        c.Fill(Ellipse(cx, cy - r * 0.2f, r * 0.6f, r * 0.35f), {236, 170, 80});
        c.Fill(RoundRect(cx - r * 0.6f, cy + r * 0.05f, r * 1.2f, r * 0.18f, r * 0.08f), {120, 64, 36});
        c.Fill(RoundRect(cx - r * 0.6f, cy + r * 0.25f, r * 1.2f, r * 0.22f, r * 0.1f), {226, 160, 76});
    } else if (theme == "pizza") {
        c.Fill(Polygon({{cx, cy + r * 0.7f}, {cx - r * 0.6f, cy - r * 0.45f}, {cx + r * 0.6f, cy - r * 0.45f}}), {250, 210, 90});
        c.Fill(RoundRect(cx - r * 0.65f, cy - r * 0.6f, r * 1.3f, r * 0.22f, r * 0.1f), {206, 140, 70});
        c.Fill(Ellipse(cx, cy - r * 0.05f, r * 0.13f, r * 0.13f), {200, 50, 44});
    } else {
        // Any name other than the two above ends here, not just winter. The flake has to fit
        // inside the 3 pixel rim: on the lift r is 12, so the white face has radius 9 and the
        // flake's arms are 8.4 long.
        Snowflake(c, cx, cy, r * 0.7f, kIceDark);
    }
}

// The draw functions are stored in the list and can run after this call has returned, so they take
// copies of the theme and the name; a reference to the local n would dangle.
void BuildingSprites(std::vector<Sprite>& s, const BuildingTheme& t) {
    const std::string n = t.name;
    // The warehouse: a market stall with a striped awning and the theme's sign on the roof.
    s.push_back({"event_warehouse_" + n, 256, 192, [t, n](Canvas& c) {
                     OutlinedRoundRect(c, 24, 70, 208, 118, 4, t.wall, 5);
                     OutlinedPolygon(c, {{8, 78}, {40, 30}, {216, 30}, {248, 78}}, t.roof, 6);
                     // The stripes fan out with the awning: their tops step by 36 and their feet
                     // by 40. The first runs from 48-66 at the top to 36-58 at the foot, the last
                     // from 192-210 to 196-218, both within the roof's slanting sides.
                     for (int i = 0; i < 5; ++i)
                         c.Fill(Polygon({{48.f + 36.f * static_cast<float>(i), 34}, {66.f + 36.f * static_cast<float>(i), 34},
                                         {58.f + 40.f * static_cast<float>(i), 74}, {36.f + 40.f * static_cast<float>(i), 74}}),
                                kWhite);
                     OutlinedRoundRect(c, 40, 110, 80, 50, 4, Shade(t.wall, 0.85f), 3);  // the counter window
                     OutlinedRoundRect(c, 146, 102, 70, 86, 4, kWood, 4);               // the door
                     c.Fill(Ellipse(204, 146, 4, 4), kOutline);
                     Sign(c, n, 128, 26, 22);
                     if (n == "winter") {
                         c.Fill(RoundRect(8, 66, 240, 12, 6), kSnow);  // snow on the awning
                         c.Fill(RoundRect(20, 178, 216, 12, 6), kSnow);
                     }
                 }});
    // The lift's winch house: the frame in the theme's colour with its sign above the wheel.
    s.push_back({"event_lift_head_" + n, 128, 128, [t, n](Canvas& c) {
                     OutlinedPolygon(c, {{10, 126}, {30, 26}, {98, 26}, {118, 126}}, Rgba{0, 0, 0, 0}, 6);
                     OutlinedRoundRect(c, 20, 18, 88, 16, 4, t.roof, 3);
                     OutlinedEllipse(c, 64, 54, 22, 22, kSteel, 4);
                     c.Fill(Ellipse(64, 54, 6, 6), kOutline);
                     OutlinedRoundRect(c, 10, 108, 18, 18, 2, t.roof);
                     OutlinedRoundRect(c, 100, 108, 18, 18, 2, t.roof);
                     Sign(c, n, 64, 14, 12);
                     if (n == "winter") c.Fill(RoundRect(18, 30, 92, 6, 3), kSnow);
                 }});
}

// Draws in a square of side s at (x, y) and scales the outlines too, so one picture serves the 120
// pixel icon and the 100 pixel one on the island. The head's lower end at 0.54 overlaps the body's
// top at 0.42, and the scarf from 0.50 to 0.56 hides the joint, so it has to come after both.
void WinterIcon(Canvas& c, float x, float y, float s) {
    // A snowman: two snowballs, a hat and a carrot nose.
    OutlinedEllipse(c, x + s * 0.5f, y + s * 0.68f, s * 0.3f, s * 0.26f, kSnow, s / 30);
    OutlinedEllipse(c, x + s * 0.5f, y + s * 0.36f, s * 0.2f, s * 0.18f, kSnow, s / 30);
    OutlinedRoundRect(c, x + s * 0.34f, y + s * 0.15f, s * 0.32f, s * 0.05f, s * 0.02f, {60, 60, 80}, s / 50);
    OutlinedRoundRect(c, x + s * 0.4f, y + s * 0.02f, s * 0.2f, s * 0.15f, s * 0.02f, {60, 60, 80}, s / 50);
    c.Fill(Polygon({{x + s * 0.5f, y + s * 0.36f}, {x + s * 0.68f, y + s * 0.4f}, {x + s * 0.5f, y + s * 0.41f}}), {240, 130, 40});
    c.Fill(Ellipse(x + s * 0.44f, y + s * 0.32f, s * 0.025f, s * 0.025f), kOutline);
    c.Fill(Ellipse(x + s * 0.56f, y + s * 0.32f, s * 0.025f, s * 0.025f), kOutline);
    c.Fill(RoundRect(x + s * 0.3f, y + s * 0.5f, s * 0.4f, s * 0.06f, s * 0.03f), {200, 50, 60});  // scarf
}

void WinterSprites(std::vector<Sprite>& s) {
    s.push_back({"event_icon_winter", 128, 128, [](Canvas& c) { WinterIcon(c, 4, 4, 120); }});
    s.push_back({"event_currency_winter", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 30, 30, kIce, 3);
                     c.Fill(Ellipse(32, 32, 22, 22), Shade(kIce, 0.9f));
                     Snowflake(c, 32, 32, 17, kSnow);
                 }});
    s.push_back({"event_ore_winter", 64, 64, [](Canvas& c) {
                     OutlinedPolygon(c, {{10, 44}, {18, 18}, {40, 10}, {56, 28}, {50, 52}, {26, 56}}, kIce, 3);
                     c.Fill(Polygon({{20, 22}, {38, 14}, {30, 34}}), kSnow);
                     // Speckles does not clip to the shape below it: this box, x 18-48 and y
                     // 24-48, is what keeps the centres inside the lump. The seed fixes where they
                     // land.
                     Speckles(c, 18, 24, 30, 24, kIceDark, 5, 13, 2, 3);
                 }});
    s.push_back({"event_island_winter", 360, 300, [](Canvas& c) {
                     OutlinedEllipse(c, 180, 190, 170, 100, {200, 220, 236}, 4);  // frozen shore
                     // The snow is smaller than the shore and sits 14 pixels higher, so the shore
                     // shows 6 pixels at the top but 34 at the bottom, which gives the island its
                     // thickness.
                     c.Fill(Ellipse(180, 176, 150, 80), kSnow);
                     Speckles(c, 60, 130, 240, 90, Shade(kSnow, 0.9f), 18, 5, 6, 12);
                     OutlinedPolygon(c, {{90, 190}, {150, 90}, {200, 150}, {240, 110}, {290, 190}}, kIce, 4);
                     c.Fill(Polygon({{132, 120}, {150, 90}, {168, 120}}), kSnow);
                     WinterIcon(c, 130, 20, 100);
                 }});
    s.push_back({"event_mountain_winter", 380, 165, [](Canvas& c) {
                     OutlinedPolygon(c, {{4, 161}, {90, 40}, {150, 100}, {220, 14}, {300, 90}, {376, 161}}, kIceDark, 4);
                     // The two caps share their top points with the peaks, (220, 14) and (90, 40);
                     // move a peak and its cap has to move too.
                     c.Fill(Polygon({{180, 62}, {220, 14}, {260, 62}, {236, 54}, {220, 66}, {202, 54}}), kSnow);
                     c.Fill(Polygon({{66, 74}, {90, 40}, {114, 74}, {90, 66}}), kSnow);
                     Speckles(c, 40, 110, 300, 40, Shade(kIceDark, 0.85f), 14, 3, 4, 8);
                 }});
    s.push_back({"event_bottom_winter", 480, 100, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 480, 100, 24), Shade(kIceDark, 0.95f));
                     for (int i = 0; i < 8; ++i) Snowflake(c, 30.f + 60.f * static_cast<float>(i), 30.f + 40.f * static_cast<float>(i % 2), 12, kSnow);
                 }});
    s.push_back({"event_sky_winter", 200, 120, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 200, 120, 0), {196, 222, 244});
                     c.Fill(RoundRect(0, 70, 200, 50, 0), {214, 232, 248});
                     Speckles(c, 0, 0, 200, 110, kSnow, 16, 21, 1.5f, 3);
                 }});
    s.push_back({"event_hills_winter", 400, 120, [](Canvas& c) {
                     // All three ellipses are centred on the bottom edge, so only their upper
                     // halves show; Fill visits canvas pixels only, which cuts off the rest.
                     c.Fill(Ellipse(80, 120, 120, 70), {230, 240, 250});
                     c.Fill(Ellipse(260, 120, 170, 90), kSnow);
                     c.Fill(Ellipse(380, 120, 90, 50), {220, 234, 248});
                 }});
    s.push_back({"event_hat_winter", 64, 48, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 26, 22, 16, {200, 50, 60}, 3);  // a knitted cap
                     OutlinedRoundRect(c, 10, 30, 44, 12, 5, kSnow, 3);
                     OutlinedEllipse(c, 32, 8, 7, 7, kSnow, 2);
                 }});
}

void EventMineBuildingSprites(std::vector<Sprite>& s) {
    for (const BuildingTheme& t : kBuildingThemes) BuildingSprites(s, t);
    WinterSprites(s);
}

// The initialiser is run for its side effect. SpriteLists builds its list on first use, so this
// works whichever file is initialised first, but the code does not fix the order of the files in
// the list.
const bool kAdded = AddSprites(&EventMineBuildingSprites);

}  // namespace
