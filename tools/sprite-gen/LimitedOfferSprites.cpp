// The special offers' pictures: the dragon, the three elementals, the fragment packs, the
// golden miners of the skin offer with their card, and the offers' HUD icons.
#include "Draw.h"

using namespace spritegen;

namespace {

const Rgba kDragon{196, 52, 44}, kDragonBelly{246, 190, 90}, kCaeruleus{70, 130, 230}, kViridis{70, 180, 90}, kRuber{220, 70, 60};
const Rgba kGoldDark{196, 146, 30}, kToken{120, 84, 60};

// A dragon's head facing right, with horns, an eye and a flame, inside a w x h box at (x, y).
void DragonHead(Canvas& c, float x, float y, float w, float h) {
    // X and Y turn shares of the box into pixels, with width and height scaled apart, so the head
    // can be stretched: 300 x 280 in the art, 110 x 100 on the banner.
    auto X = [&](float f) { return x + f * w; };
    auto Y = [&](float f) { return y + f * h; };
    // The horns go first because their feet lie below the top edge of the head, which then covers
    // them.
    OutlinedPolygon(c, {{X(0.22f), Y(0.30f)}, {X(0.14f), Y(0.02f)}, {X(0.34f), Y(0.24f)}}, kDragonBelly, 3);
    OutlinedPolygon(c, {{X(0.40f), Y(0.24f)}, {X(0.40f), Y(0.0f)}, {X(0.52f), Y(0.24f)}}, kDragonBelly, 3);
    // With a rim of 4, OutlinedPolygon moves each corner 2 pixels away from the mean of the points
    // for the dark shape and 2 towards it for the fill, so adding or moving one corner can shift
    // the rim all round.
    OutlinedPolygon(c, {{X(0.08f), Y(0.50f)}, {X(0.22f), Y(0.22f)}, {X(0.56f), Y(0.20f)}, {X(0.80f), Y(0.40f)}, {X(0.82f), Y(0.62f)},
                        {X(0.52f), Y(0.70f)}, {X(0.30f), Y(0.98f)}, {X(0.10f), Y(0.90f)}},
                    kDragon, 4);
    c.Fill(Polygon({{X(0.50f), Y(0.60f)}, {X(0.80f), Y(0.56f)}, {X(0.50f), Y(0.68f)}}), Shade(kDragon, 0.6f));
    OutlinedEllipse(c, X(0.48f), Y(0.36f), w * 0.06f, h * 0.07f, kWhite, 3);
    c.Fill(Ellipse(X(0.50f), Y(0.37f), w * 0.025f, h * 0.04f), kOutline);
    OutlinedPolygon(c, {{X(0.82f), Y(0.50f)}, {X(1.0f), Y(0.40f)}, {X(0.94f), Y(0.52f)}, {X(1.0f), Y(0.64f)}}, kOrange, 3);
    c.Fill(Polygon({{X(0.84f), Y(0.51f)}, {X(0.95f), Y(0.46f)}, {X(0.90f), Y(0.53f)}}), kYellow);
    for (int i = 0; i < 3; ++i) c.Fill(Ellipse(X(0.24f + 0.1f * static_cast<float>(i)), Y(0.78f - 0.06f * static_cast<float>(i)), w * 0.03f, h * 0.03f), kDragonBelly);
}

// A crystal of one colour on a round stone: the elementals' sign.
void Elemental(Canvas& c, Rgba color) {
    // The width sets the measures in both directions, so the canvas has to be square for the stone
    // and the crystal to fit.
    const float s = static_cast<float>(c.W());
    OutlinedEllipse(c, s / 2, s * 0.56f, s * 0.44f, s * 0.38f, Shade(color, 0.45f), 5);
    OutlinedPolygon(c, {{s * 0.5f, s * 0.08f}, {s * 0.74f, s * 0.4f}, {s * 0.62f, s * 0.86f}, {s * 0.38f, s * 0.86f}, {s * 0.26f, s * 0.4f}}, color, 5);
    // The lit facet is painted over the crystal. Shade stops at 255, so kCaeruleus 70, 130, 230
    // becomes 94, 175, 255 here.
    c.Fill(Polygon({{s * 0.5f, s * 0.14f}, {s * 0.6f, s * 0.42f}, {s * 0.5f, s * 0.8f}, {s * 0.44f, s * 0.42f}}), Shade(color, 1.35f));
}

// A briefcase with tokens spilling over it; `count` tokens.
void TokenPack(Canvas& c, int count) {
    const float s = static_cast<float>(c.W());
    OutlinedRoundRect(c, s * 0.12f, s * 0.36f, s * 0.76f, s * 0.5f, s * 0.06f, kToken, 5);
    OutlinedRoundRect(c, s * 0.38f, s * 0.26f, s * 0.24f, s * 0.14f, s * 0.04f, Shade(kToken, 0.7f), 4);
    c.Fill(RoundRect(s * 0.12f, s * 0.54f, s * 0.76f, s * 0.06f, 0), Shade(kToken, 0.7f));
    // The clasp covers the middle of the strap, so it has to follow it.
    OutlinedRoundRect(c, s * 0.44f, s * 0.5f, s * 0.12f, s * 0.12f, s * 0.02f, kGold, 3);
    for (int i = 0; i < count; ++i) {
        // The tokens spread evenly from 0.2 to 0.8 of the width: two stand at 0.2 and 0.8, four at
        // 0.2, 0.4, 0.6 and 0.8. The max keeps a single token from dividing by zero; it stands at
        // 0.2.
        const float cx = s * (0.2f + 0.6f * static_cast<float>(i) / static_cast<float>(std::max(1, count - 1)));
        // Odd tokens sit 0.06 lower and are blue, which tells neighbours apart when there are four
        // and they stand close together.
        const float cy = s * (0.2f + 0.06f * static_cast<float>(i % 2));
        OutlinedEllipse(c, cx, cy, s * 0.1f, s * 0.1f, i % 2 ? kBlue : kGold, 3);
    }
}

// The golden miner's head and shoulders, as the skin card and the offer show him.
void GoldMiner(Canvas& c, float x, float y, float w, float h) {
    // Positions follow the box, but the rims stay at 4 and 2 pixels whatever its size, so the
    // miner looks bolder in the 68 pixel wide icon than in the 260 pixel wide art.
    auto X = [&](float f) { return x + f * w; };
    auto Y = [&](float f) { return y + f * h; };
    OutlinedRoundRect(c, X(0.13f), Y(0.68f), w * 0.74f, h * 0.32f, w * 0.16f, kGold, 4);
    c.Fill(RoundRect(X(0.45f), Y(0.70f), w * 0.1f, h * 0.28f, 3), kGoldDark);
    OutlinedEllipse(c, X(0.5f), Y(0.44f), w * 0.25f, h * 0.23f, kSkin, 4);
    c.Fill(Ellipse(X(0.41f), Y(0.44f), w * 0.03f, h * 0.032f), kOutline);
    c.Fill(Ellipse(X(0.59f), Y(0.44f), w * 0.03f, h * 0.032f), kOutline);
    c.Fill(RoundRect(X(0.42f), Y(0.55f), w * 0.16f, h * 0.03f, 2), kOutline);
    // The helmet comes after the face, since it reaches down to 0.33 and has to cover the top of
    // the head, which begins at 0.21. The lamp then goes on the helmet.
    OutlinedPolygon(c, {{X(0.22f), Y(0.33f)}, {X(0.28f), Y(0.15f)}, {X(0.5f), Y(0.08f)}, {X(0.72f), Y(0.15f)}, {X(0.78f), Y(0.33f)}}, kGold, 4);
    OutlinedEllipse(c, X(0.5f), Y(0.22f), w * 0.05f, h * 0.045f, kWhite, 2);
}

// Two thin diamonds cross, one upright and one lying, each a quarter as wide as it is long: with r
// 22 the points reach 22 pixels from the centre and the waist 5.5 to each side.
void Sparkle(Canvas& c, float cx, float cy, float r) {
    c.Fill(Polygon({{cx, cy - r}, {cx + r * 0.25f, cy}, {cx, cy + r}, {cx - r * 0.25f, cy}}), kWhite);
    c.Fill(Polygon({{cx - r, cy}, {cx, cy - r * 0.25f}, {cx + r, cy}, {cx, cy + r * 0.25f}}), kWhite);
}

void LimitedOfferSprites(std::vector<Sprite>& s) {
    s.push_back({"dragon_offer_art", 440, 330, [](Canvas& c) {
                     OutlinedEllipse(c, 220, 250, 200, 70, Shade(kDragon, 0.5f), 5);
                     DragonHead(c, 70, 20, 300, 280);
                 }});
    // The HUD banner: the dragon's head and a gem on an orange ribbon.
    s.push_back({"dragon_offer_banner", 220, 110, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 10, 216, 90, 20, kOrange, 4);
                     c.Fill(RoundRect(10, 18, 200, 24, 10), Shade(kOrange, 1.15f));
                     // The head's box runs from y 4 to 104 and the ribbon only from 10 to 100, so
                     // the horns rise above the ribbon's edge.
                     DragonHead(c, 10, 4, 110, 100);
                     OutlinedPolygon(c, {{160, 28}, {190, 48}, {176, 84}, {144, 84}, {130, 48}}, kGem, 4);
                     Sparkle(c, 198, 26, 10);
                 }});
    s.push_back({"elemental_caeruleus", 190, 190, [](Canvas& c) { Elemental(c, kCaeruleus); }});
    s.push_back({"elemental_viridis", 190, 190, [](Canvas& c) { Elemental(c, kViridis); }});
    s.push_back({"elemental_ruber", 190, 190, [](Canvas& c) { Elemental(c, kRuber); }});
    s.push_back({"fragments_pack_small", 210, 210, [](Canvas& c) { TokenPack(c, 2); }});
    s.push_back({"fragments_pack_big", 210, 210, [](Canvas& c) { TokenPack(c, 4); }});
    // The golden miners: the figure's parts, the card's preview, the offer's picture and its side icon.
    s.push_back({"miners_gold_body", 64, 76, [](Canvas& c) {
                     OutlinedRoundRect(c, 3, 3, 58, 70, 12, kGold, 4);
                     c.Fill(RoundRect(27, 8, 10, 60, 3), kGoldDark);
                     c.Fill(Ellipse(18, 22, 4, 4), kWhite);
                 }});
    s.push_back({"miners_gold_hat", 60, 22, [](Canvas& c) {
                     // The ellipse's centre at y 20 is close to the foot of the 22 pixel high
                     // canvas, so nearly all of its lower half is cut off and a dome remains.
                     OutlinedEllipse(c, 30, 20, 27, 18, kGold, 3);
                     c.Fill(Ellipse(30, 12, 5, 5), kWhite);
                     c.Fill(Ellipse(18, 14, 3, 3), kGoldDark);
                 }});
    s.push_back({"card_preview_mine_gold", 120, 140, [](Canvas& c) {
                     GoldMiner(c, 0, 0, 120, 140);
                     Sparkle(c, 100, 24, 10);
                 }});
    s.push_back({"skin_offer_art", 360, 360, [](Canvas& c) {
                     OutlinedEllipse(c, 180, 300, 150, 46, Shade(kGold, 0.55f), 5);
                     GoldMiner(c, 50, 20, 260, 300);
                     Sparkle(c, 320, 60, 22);
                     Sparkle(c, 40, 120, 16);
                 }});
    // The shafts' plain miner in the golden skin (figure 20 of the miners' cards).
    s.push_back({"miner_card_20", 64, 96, [](Canvas& c) {
                     OutlinedRoundRect(c, 20, 62, 10, 32, 3, Rgba{70, 60, 40});
                     OutlinedRoundRect(c, 34, 62, 10, 32, 3, Rgba{70, 60, 40});
                     // The body, from y 34 to 68, covers the tops of the legs, which start at 62,
                     // and the head, which reaches down to 39, then covers the body's upper edge;
                     // the order from the legs up to the helmet matters.
                     OutlinedRoundRect(c, 14, 34, 36, 34, 8, kGold);
                     c.Fill(RoundRect(30, 36, 4, 30, 2), kGoldDark);
                     OutlinedEllipse(c, 32, 26, 13, 13, kSkin);
                     c.Fill(Ellipse(27, 25, 2, 2.5f), kOutline);
                     c.Fill(Ellipse(37, 25, 2, 2.5f), kOutline);
                     OutlinedRoundRect(c, 16, 6, 32, 16, 8, kGold);
                     c.Fill(Ellipse(32, 14, 4, 4), kWhite);
                     // The pick comes last so that it lies in front of the body. Its rim of 2
                     // instead of the default 3 leaves more of the fill visible in shapes only a
                     // few pixels thick.
                     OutlinedPolygon(c, {{46, 40}, {62, 20}, {64, 24}, {50, 44}}, kWood, 2);
                     OutlinedPolygon(c, {{52, 12}, {64, 30}, {60, 32}, {50, 16}}, kGold, 2);
                 }});
    s.push_back({"skinoffer_icon", 96, 96, [](Canvas& c) {
                     OutlinedEllipse(c, 48, 48, 45, 45, Rgba{60, 150, 140}, 4);
                     GoldMiner(c, 14, 10, 68, 80);
                 }});
}

const bool kAdded = AddSprites(&LimitedOfferSprites);

}  // namespace
