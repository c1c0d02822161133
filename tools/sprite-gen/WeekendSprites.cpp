// The weekend mine's pictures: its island on the map, its coin, the case box, the task list
// and the offer windows.
#include <cmath>

#include "Draw.h"

namespace {
using namespace spritegen;

// kPanel is also a name main.cpp uses without declaring it, so Draw.h supplies one too. The one
// declared here hides it inside this namespace, and the panels below are filled with this purple,
// not with the HUD's colour.
const Rgba kSand{236, 214, 160}, kPalm{74, 150, 84}, kPurple{128, 82, 184}, kPurpleDark{92, 56, 140}, kPanel{58, 46, 82}, kPanelLight{78, 64, 108},
    kRow{250, 242, 226}, kCheck{84, 178, 92};

// Draws the case into the box x, y, w, h. Positions scale with the box, but the corner radius 8
// and the outline 4 do not, so a small case looks heavier than a big one.
void Case(Canvas& c, float x, float y, float w, float h) {
    OutlinedRoundRect(c, x, y + h * 0.3f, w, h * 0.7f, 8, kWood, 4);
    // The lid comes after the body because they overlap: the body starts at 0.3 h and the lid ends
    // at 0.36 h. For the island's case, 84 + 21 = 105 against 84 + 25.2 = 109.2, so the lid hides
    // the body's top edge.
    OutlinedRoundRect(c, x, y, w, h * 0.36f, 8, Shade(kWood, 1.15f), 4);
    c.Fill(RoundRect(x + w * 0.42f, y + h * 0.22f, w * 0.16f, h * 0.3f, 4), kGold);
    c.Fill(RoundRect(x + w * 0.1f, y + h * 0.55f, w * 0.8f, h * 0.06f, 2), Shade(kWood, 0.75f));
}

void WeekendSprites(std::vector<Sprite>& s) {
    s.push_back({"map_island_weekend", 336, 240, [](Canvas& c) {
                     OutlinedEllipse(c, 168, 130, 164, 104, kSand, 4);
                     c.Fill(Ellipse(168, 124, 140, 82), Rgba{120, 182, 96});
                     Speckles(c, 50, 60, 230, 120, Rgba{98, 160, 80}, 16, 31, 4, 8);
                     // A palm and the case box of the weekend mine.
                     c.Fill(RoundRect(92, 56, 10, 84, 4), kWood);
                     OutlinedEllipse(c, 97, 56, 42, 16, kPalm, 3);
                     Case(c, 170, 84, 96, 70);
                     // The flagpole runs from y 30 to 100 and the case starts at y 84, so the pole
                     // must follow the case to stand in front of its lid. The flag's straight edge
                     // is at x 236, where the pole ends.
                     c.Fill(RoundRect(230, 30, 6, 70, 2), kOutline);
                     OutlinedPolygon(c, {{236, 32}, {290, 46}, {236, 62}}, kPurple, 3);
                 }});
    s.push_back({"icon_soft_weekend", 96, 96, [](Canvas& c) {
                     OutlinedEllipse(c, 48, 48, 44, 44, kPurple, 5);
                     c.Fill(Ellipse(48, 48, 32, 32), kPurpleDark);
                     // The twelve points trace a W that is symmetric about x 48, the middle of the
                     // coin.
                     OutlinedPolygon(c, {{28, 32}, {36, 32}, {42, 56}, {48, 38}, {54, 56}, {60, 32}, {68, 32}, {58, 66}, {50, 66}, {48, 58}, {46, 66}, {38, 66}},
                                     kGold, 2);
                 }});
    s.push_back({"weekend_case_box", 160, 160, [](Canvas& c) { Case(c, 16, 24, 128, 112); }});
    s.push_back({"weekend_tasks_panel", 225, 310, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 221, 306, 18, kPanel, 5);
                     c.Fill(RoundRect(10, 10, 205, 30, 10), kPanelLight);
                 }});
    s.push_back({"weekend_task_row", 410, 54, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 406, 50, 14, kRow, 3); }});
    s.push_back({"weekend_task_done", 96, 96, [](Canvas& c) {
                     OutlinedEllipse(c, 48, 48, 44, 44, kCheck, 4);
                     OutlinedPolygon(c, {{24, 50}, {34, 40}, {44, 52}, {70, 26}, {80, 36}, {44, 72}}, kWhite, 3);
                 }});
    s.push_back({"weekend_tasks_button", 96, 96, [](Canvas& c) {
                     OutlinedRoundRect(c, 14, 10, 68, 80, 10, kRow, 4);
                     c.Fill(RoundRect(34, 4, 28, 14, 5), kPurple);
                     for (int i = 0; i < 3; ++i) {
                         // Rows start at y 32, 50 and 68. The bullet's centre is at y + 3, the
                         // middle of the 6 high bar beside it.
                         const float y = 32.f + 18.f * static_cast<float>(i);
                         c.Fill(Ellipse(28, y + 3, 5, 5), kCheck);
                         c.Fill(RoundRect(38, y, 34, 6, 3), Rgba{120, 110, 100});
                     }
                 }});
    s.push_back({"weekend_offer_panel", 240, 300, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 236, 296, 18, kPanel, 5);
                     c.Fill(RoundRect(10, 10, 220, 34, 10), kPurple);
                 }});
    s.push_back({"weekend_offer_plate", 440, 165, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 436, 161, 16, kPanelLight, 4); }});
    s.push_back({"weekend_reward_cell", 96, 96, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 92, 92, 14, Rgba{250, 240, 220}, 3); }});
    s.push_back({"weekend_pass_icon_offer", 96, 96, [](Canvas& c) {
                     OutlinedEllipse(c, 48, 48, 44, 44, kPurple, 4);
                     Case(c, 22, 26, 52, 44);
                 }});
}

const bool kAdded = AddSprites(&WeekendSprites);
}  // namespace
