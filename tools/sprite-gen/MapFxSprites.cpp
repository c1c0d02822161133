// The map's sea waves and the piggy bank's pig.
#include "Draw.h"

namespace {
using namespace spritegen;

// A crest of foam: two arcs of white over a darker trough, `k` from a ripple (0) to the full
// wave (1); `fade` thins it as it breaks.
void Wave(Canvas& c, float k, float fade) {
    const float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    const auto alpha = [fade](int a) { return static_cast<std::uint8_t>(static_cast<float>(a) * fade); };
    const Rgba trough{30, 90, 160, alpha(150)};
    const Rgba foam{245, 250, 255, alpha(235)};
    const float span = w * (0.35f + 0.55f * k), rise = h * (0.12f + 0.3f * k);
    const float cx = w / 2, base = h * 0.72f;
    c.Fill(Ellipse(cx, base, span / 2, rise * 0.55f + 3), trough);
    // The crest: an arc whose inside is cut away by a lower ellipse.
    const Inside outer = Ellipse(cx, base, span / 2, rise + 4);
    const Inside inner = Ellipse(cx, base + 6 + 4 * k, span / 2 - 8, rise);
    c.Fill([outer, inner, base](float x, float y) { return y < base && outer(x, y) && !inner(x, y); }, foam);
    if (k > 0.6f) {
        // Foam spray above the crest.
        for (int i = 0; i < 3; ++i)
            c.Fill(Ellipse(cx - span * 0.2f + span * 0.2f * static_cast<float>(i), base - rise - 6, 6 * k, 5 * k), foam);
    }
}

void MapFxSprites(std::vector<Sprite>& s) {
    const float grow[5] = {0.1f, 0.4f, 0.75f, 1.0f, 0.9f};
    const float fade[5] = {0.55f, 0.85f, 1.0f, 0.9f, 0.45f};
    for (int i = 0; i < 5; ++i)
        s.push_back({"map_wave_" + std::to_string(i), 200, 100, [k = grow[i], f = fade[i]](Canvas& c) { Wave(c, k, f); }});
}

// The pig: a round pink body with a coin slot, its head with a snout, and its legs.
void PigSprites(std::vector<Sprite>& s) {
    const Rgba pink{244, 160, 180}, dark{214, 110, 140};
    s.push_back({"pig_body", 160, 120, [pink, dark](Canvas& c) {
                     OutlinedEllipse(c, 80, 64, 74, 52, pink, 4);
                     c.Fill(Ellipse(62, 50, 30, 16), Shade(pink, 1.08f));
                     // The coin slot on its back.
                     c.Fill(RoundRect(62, 16, 36, 8, 4), kOutline);
                     // A curly tail.
                     OutlinedEllipse(c, 10, 58, 8, 8, dark, 3);
                 }});
    s.push_back({"pig_head", 96, 96, [pink, dark](Canvas& c) {
                     OutlinedPolygon(c, {{18, 30}, {28, 4}, {42, 26}}, dark, 3);
                     OutlinedPolygon(c, {{54, 26}, {68, 4}, {78, 30}}, dark, 3);
                     OutlinedEllipse(c, 48, 52, 40, 38, pink, 4);
                     OutlinedEllipse(c, 58, 66, 20, 14, dark, 3);
                     c.Fill(Ellipse(52, 66, 3.5f, 5), kOutline);
                     c.Fill(Ellipse(64, 66, 3.5f, 5), kOutline);
                     c.Fill(Ellipse(34, 42, 5, 6), kOutline);
                     c.Fill(Ellipse(62, 40, 5, 6), kOutline);
                 }});
    s.push_back({"pig_legs", 120, 32, [dark](Canvas& c) {
                     for (float x : {14.f, 42.f, 70.f, 98.f}) OutlinedRoundRect(c, x - 10, 0, 20, 30, 6, dark, 3);
                 }});
}

const bool kAdded = AddSprites(&MapFxSprites);
const bool kPigAdded = AddSprites(&PigSprites);
}  // namespace
