// The view effects' pictures: the work bar over a worker, the light streak that sweeps over
// buttons, and the ray pattern that scrolls behind the booster cards.
#include "Draw.h"

namespace {

using namespace spritegen;

void WidgetEffectSprites(std::vector<Sprite>& s) {
    s.push_back({"worker_progress_track", 120, 26, [](Canvas& c) { OutlinedRoundRect(c, 1, 1, 118, 24, 11, Rgba{46, 40, 44}, 3); }});
    s.push_back({"worker_progress_fill", 116, 22, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 116, 22, 10), Rgba{96, 200, 70});
                     // A lighter band along the top reads as a rounded bar.
                     c.Fill(RoundRect(4, 3, 108, 6, 3), Rgba{170, 240, 140});
                 }});
    // A slanted band of light, brightest at its middle, soft towards both sides.
    s.push_back({"flare_streak", 64, 128, [](Canvas& c) {
                     for (int i = 0; i < 6; ++i) {
                         const float half = 26.f - static_cast<float>(i) * 4.f;
                         c.Fill(Polygon({{32 - half + 14, 0}, {32 + half + 14, 0}, {32 + half - 14, 128}, {32 - half - 14, 128}}), Rgba{255, 255, 240, 34});
                     }
                 }});
    // Diagonal bands, light and dark, that meet across the edges: tiled and scrolled sideways
    // they drift behind a card.
    s.push_back({"hypno_rays", 128, 128, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 128, 128, 0), Rgba{70, 44, 120});
                     c.Fill([](float x, float y) { return std::fmod(x + y, 32.f) < 14.f; }, Rgba{120, 84, 190});
                 }});
}

const bool kAdded = AddSprites(&WidgetEffectSprites);

}  // namespace
