// The managers' figures on their lines, dressed as their portraits in the managers window: a
// dark suit with the tie of the portrait (red for a man, blue for a woman), the hat band in the
// colour of the manager's line, and a woman's long hair behind her face.
#include <string>

#include "Draw.h"

namespace {
using namespace spritegen;

constexpr Rgba kSuit{60, 60, 74};
constexpr Rgba kLongHair{120, 70, 40};

void ManagerFigureSprites(std::vector<Sprite>& s) {
    for (const bool male : {true, false})
        s.push_back({std::string("manager_") + (male ? "m" : "f") + "_suit", 64, 76, [male](Canvas& c) {
                         OutlinedRoundRect(c, 3, 3, 58, 70, male ? 12 : 20, kSuit, 4);
                         // The shirt's collar and the tie down the front.
                         c.Fill(Polygon({{22, 5}, {42, 5}, {32, 24}}), kWhite);
                         OutlinedPolygon(c, {{29, 8}, {35, 8}, {37, 50}, {32, 58}, {27, 50}}, male ? kRed : kBlue, 2);
                     }});
    s.push_back({"manager_sleeve", 20, 52, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 16, 38, 7, kSuit, 3);
                     OutlinedEllipse(c, 10, 43, 7, 7, kSkin, 2);
                 }});
    s.push_back({"manager_leg", 24, 60, [](Canvas& c) {
                     OutlinedRoundRect(c, 3, 2, 18, 46, 5, Shade(kSuit, 0.85f), 3);
                     OutlinedRoundRect(c, 1, 44, 22, 14, 5, Rgba{30, 26, 24}, 3);
                 }});
    const struct {
        const char* line;
        Rgba band;
    } lines[] = {{"mine", kYellow}, {"lift", kSteel}, {"trade", kRed}};
    for (const auto& line : lines)
        s.push_back({std::string("manager_hat_") + line.line, 60, 22, [band = line.band](Canvas& c) { OutlinedRoundRect(c, 3, 3, 54, 16, 7, band, 3); }});
    s.push_back({"manager_f_long_hair", 56, 60, [](Canvas& c) { OutlinedEllipse(c, 28, 30, 26, 28, kLongHair, 3); }});
}

const bool kAdded = AddSprites(&ManagerFigureSprites);
}  // namespace
