// The continent island's scenery and coins, the ore icons of the continent islands and the
// super-manager shop's pieces.
#include "Draw.h"

namespace {
using namespace spritegen;

const Rgba kIce{176, 222, 246}, kSnow{240, 248, 252}, kDeepIce{92, 160, 212}, kPurple{160, 96, 214};

// Works in fractions of the width, so it expects a square canvas. Rock, gem and highlight are
// stacked in that order; only the gem's colour varies, with the highlight derived from it.
void Ore(Canvas& c, Rgba gem) {
    float s = static_cast<float>(c.W());
    OutlinedPolygon(c, {{s * 0.14f, s * 0.7f}, {s * 0.3f, s * 0.3f}, {s * 0.62f, s * 0.18f}, {s * 0.88f, s * 0.46f}, {s * 0.8f, s * 0.84f}, {s * 0.3f, s * 0.88f}},
                    kRockDark, s / 20);
    OutlinedPolygon(c, {{s * 0.36f, s * 0.56f}, {s * 0.5f, s * 0.32f}, {s * 0.66f, s * 0.56f}, {s * 0.5f, s * 0.76f}}, gem, s / 28);
    c.Fill(Polygon({{s * 0.44f, s * 0.5f}, {s * 0.5f, s * 0.4f}, {s * 0.56f, s * 0.5f}}), Shade(gem, 1.3f));
}

void ContinentLeftSprites(std::vector<Sprite>& s) {
    // The coin's snow highlight has the same place and size as on the other two continent coins,
    // which keeps the three icons alike.
    s.push_back({"icon_soft_continent1", 128, 128, [](Canvas& c) {
                     Coin(c, kIce, true);
                     c.Fill(Ellipse(40, 38, 12, 7), kSnow);
                 }});
    s.push_back({"icon_ore_continent_1", 128, 128, [](Canvas& c) { Ore(c, kBlue); }});
    s.push_back({"icon_ore_continent_2", 128, 128, [](Canvas& c) { Ore(c, kPurple); }});
    s.push_back({"icon_ore_continent_3", 128, 128, [](Canvas& c) { Ore(c, kYellow); }});
    // The sky over the continent: pale at the horizon, with a band of polar light.
    s.push_back({"continent_back_sky", 512, 308, [](Canvas& c) {
                     // Eight steps of 38.5 make the full 308, and each band is 40 high so that
                     // neighbours overlap by 1.5 and no seam shows. The shade factor rises from
                     // 0.72 at the top to 1.0 at the horizon.
                     for (int band = 0; band < 8; ++band) {
                         const float k = 0.72f + 0.04f * static_cast<float>(band);
                         c.Fill(RoundRect(0, static_cast<float>(band) * 38.5f, 512, 40, 0), Shade(kDeepIce, k));
                     }
                     // The partial alpha lets the sky bands show through the light.
                     c.Fill(Polygon({{0, 90}, {140, 60}, {300, 96}, {512, 52}, {512, 86}, {300, 128}, {140, 92}, {0, 120}}), Rgba{150, 230, 190, 110});
                     Speckles(c, 0, 0, 512, 150, kSnow, 40, 11, 1, 2.2f);
                 }});
    // Snowy peaks and drifts in front of the sky.
    s.push_back({"continent_back_hills", 512, 128, [](Canvas& c) {
                     OutlinedPolygon(c, {{0, 128}, {0, 70}, {70, 26}, {150, 74}, {230, 14}, {320, 70}, {400, 34}, {512, 80}, {512, 128}}, kIce, 3);
                     // Each cap shares its top corner with a peak of the outline above, here (70,
                     // 26), so moving a peak means moving its cap too.
                     c.Fill(Polygon({{50, 38}, {70, 26}, {92, 40}, {70, 46}}), kSnow);
                     c.Fill(Polygon({{204, 30}, {230, 14}, {258, 32}, {230, 40}}), kSnow);
                     c.Fill(Polygon({{378, 46}, {400, 34}, {424, 48}, {400, 54}}), kSnow);
                     // Painted last so that the drifts bury the feet of the peaks.
                     c.Fill(Polygon({{0, 128}, {0, 100}, {128, 86}, {256, 104}, {384, 88}, {512, 102}, {512, 128}}), kSnow);
                 }});
    // The shop's draw: a sealed case with a question mark.
    s.push_back({"sm_shop_card", 128, 128, [](Canvas& c) {
                     OutlinedRoundRect(c, 44, 14, 40, 26, 8, kRockDark, 4);
                     c.Fill(RoundRect(52, 22, 24, 12, 4), Rgba{0, 0, 0, 0});
                     // Covers the lower part of the handle, which runs down to 40 while the case
                     // starts at 32.
                     OutlinedRoundRect(c, 10, 32, 108, 84, 14, kPurple, 4);
                     c.Fill(RoundRect(16, 38, 96, 18, 8), Shade(kPurple, 1.2f));
                     c.Fill(RoundRect(54, 62, 20, 20, 4), kGold);
                     OutlinedEllipse(c, 64, 58, 14, 14, kGold, 3);
                     // The gold disc is opened up by painting purple over it, so this fill and the
                     // next must come after it.
                     c.Fill(Ellipse(64, 58, 7, 7), kPurple);
                     c.Fill(RoundRect(44, 44, 18, 14, 0), kPurple);
                     c.Fill(RoundRect(58, 86, 12, 12, 6), kGold);
                 }});
}

const bool kAdded = AddSprites(&ContinentLeftSprites);
}  // namespace
