// The equipment offers' art: a craftsman's anvil and hammer with crystals of the offer's
// rarity colour.
#include "Draw.h"

using namespace spritegen;

namespace {

// Every position scales from the canvas width, so the art expects a square canvas; the outline
// widths are fixed pixels and do not scale. Later shapes paint over earlier ones, so the dark disc
// comes first and the crystals last.
void CraftsmanArt(Canvas& c, Rgba crystal, int crystals) {
    const float s = static_cast<float>(c.W());
    OutlinedEllipse(c, s * 0.5f, s * 0.52f, s * 0.46f, s * 0.44f, Shade(crystal, 0.35f), 5);
    // The anvil.
    OutlinedPolygon(c, {{s * 0.18f, s * 0.50f}, {s * 0.82f, s * 0.50f}, {s * 0.70f, s * 0.62f}, {s * 0.30f, s * 0.62f}}, kSteel, 4);
    OutlinedRoundRect(c, s * 0.38f, s * 0.62f, s * 0.24f, s * 0.12f, s * 0.02f, Shade(kSteel, 0.75f), 4);
    OutlinedRoundRect(c, s * 0.26f, s * 0.74f, s * 0.48f, s * 0.1f, s * 0.03f, Shade(kSteel, 0.6f), 4);
    // The hammer, raised.
    OutlinedPolygon(c, {{s * 0.56f, s * 0.46f}, {s * 0.62f, s * 0.44f}, {s * 0.78f, s * 0.14f}, {s * 0.72f, s * 0.12f}}, kWood, 3);
    OutlinedRoundRect(c, s * 0.62f, s * 0.06f, s * 0.26f, s * 0.12f, s * 0.03f, Shade(kSteel, 0.9f), 4);
    // The crystals on the anvil.
    for (int i = 0; i < crystals; ++i) {
        // At 200 pixels the crystals stand at x 60, 86 and 112, with their feet on the anvil's top
        // edge at y 100. A third one overlaps the lower end of the hammer's handle.
        const float x = s * (0.30f + 0.13f * static_cast<float>(i));
        OutlinedPolygon(c, {{x, s * 0.24f}, {x + s * 0.06f, s * 0.34f}, {x + s * 0.04f, s * 0.50f}, {x - s * 0.04f, s * 0.50f}, {x - s * 0.06f, s * 0.34f}},
                        crystal, 3);
        // Shade clamps each channel: the rare offer's 164, 107, 214 turns into 229, 149, 255 on
        // this lit facet.
        c.Fill(Polygon({{x, s * 0.28f}, {x + s * 0.025f, s * 0.35f}, {x, s * 0.47f}}), Shade(crystal, 1.4f));
    }
}

void EquipmentOfferSprites(std::vector<Sprite>& s) {
    s.push_back({"equipment_offer_rare", 200, 200, [](Canvas& c) { CraftsmanArt(c, Rgba{164, 107, 214}, 2); }});
    s.push_back({"equipment_offer_zedo", 200, 200, [](Canvas& c) { CraftsmanArt(c, Rgba{236, 150, 60}, 2); }});
    s.push_back({"equipment_offer_legendary", 200, 200, [](Canvas& c) { CraftsmanArt(c, Rgba{214, 64, 92}, 3); }});
}

const bool kAdded = AddSprites(&EquipmentOfferSprites);

}  // namespace
