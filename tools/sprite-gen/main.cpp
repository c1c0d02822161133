// sprite-gen: draws the game screen's sprites as flat shapes with dark outlines and writes
// them as PNG files into a folder (assets/Sprites by default). Nothing here is random or
// depends on the time, so a rerun writes the same files byte for byte.
//
//   build/release/tools/sprite-gen/sprite-gen assets/Sprites
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Draw.h"

namespace {

using namespace spritegen;

// The world map: the sea, the islands, the location plates and their icons, the popup and
// the clouds.
// The body parts the character templates put together (assets/Data/Characters): a miner in
// blue with a yellow helmet, a lift operator in green with a cap, a trader in red with a hat;
// the women's clothes a shade lighter. Each part fills its picture, which the template
// stretches to the part's size.
void AddCharacterPartSprites(std::vector<Sprite>& s) {
    // One kind of worker. The name starts the sprite names, so "miners" gives miners_m_body and
    // miners_f_hat, and the shirt, trousers and hat colours are the man's, lightened later for the
    // woman. A hatShape other than 0 or 1 falls into the last branch of the hat's drawing and gets
    // a brim.
    struct Kind {
        const char* name;
        Rgba shirt, trousers, hat;
        int hatShape;  // 0 helmet, 1 cap, 2 hat with a brim
    };
    const Kind kinds[3] = {{"miners", kBlue, Rgba{60, 70, 110}, kYellow, 0},
                           {"lifters", kGreen, Rgba{70, 80, 60}, Rgba{60, 120, 70}, 1},
                           {"traders", kRed, Rgba{90, 60, 50}, Rgba{70, 50, 40}, 2}};
    // Three kinds, two sexes and three parts make 18 sprites. The head, arm, faces, hair and beard
    // further down are shared by the three kinds and stand outside this loop.
    for (const Kind& kind : kinds)
        for (const bool female : {false, true}) {
            const std::string stem = std::string(kind.name) + (female ? "_f_" : "_m_");
            // The factor applies to shirt, trousers and hat alike. The shoes keep one fixed
            // colour, and the skin comes from the shared parts.
            const float light = female ? 1.15f : 1.0f;
            const Rgba shirt = Shade(kind.shirt, light), trousers = Shade(kind.trousers, light), hat = Shade(kind.hat, light);
            // The lambda runs long after this function has returned, when main draws the sprite,
            // so it must capture by value. A reference to shirt or female would dangle, as both
            // belong to one pass of the loop. The same holds for the other draw lambdas in these
            // lists.
            s.push_back({stem + "body", 64, 76, [shirt, female](Canvas& c) {
                             OutlinedRoundRect(c, 3, 3, 58, 70, female ? 20 : 12, shirt, 4);
                             c.Fill(RoundRect(27, 8, 10, 60, 3), Shade(shirt, 0.8f));
                         }});
            s.push_back({stem + "leg", 24, 60, [trousers](Canvas& c) {
                             OutlinedRoundRect(c, 3, 2, 18, 46, 5, trousers, 3);
                             // The shoe starts at y 44 and the trouser leg ends at y 48, so the
                             // shoe is drawn second and covers the leg's lower edge.
                             OutlinedRoundRect(c, 1, 44, 22, 14, 5, Rgba{50, 40, 36}, 3);
                         }});
            // kind is a reference into a local array, so its hatShape is copied into the closure
            // under a new name instead of being reached through kind later.
            s.push_back({stem + "hat", 60, 22, [hat, shape = kind.hatShape](Canvas& c) {
                             if (shape == 0) {
                                 // The ellipse spans y 2 to 38, but the picture is 22 high. The
                                 // lower half falls outside it, and what stays is the helmet's
                                 // dome.
                                 OutlinedEllipse(c, 30, 20, 27, 18, hat, 3);
                                 c.Fill(Ellipse(30, 12, 5, 5), kWhite);
                             } else if (shape == 1) {
                                 // The crown covers x 6 to 46 and the peak x 36 to 58, so the cap
                                 // faces right. The peak overlaps the crown and has to be drawn
                                 // after it.
                                 OutlinedRoundRect(c, 6, 4, 40, 17, 8, hat, 3);
                                 OutlinedRoundRect(c, 36, 13, 22, 8, 4, Shade(hat, 0.8f), 3);
                             } else {
                                 OutlinedRoundRect(c, 14, 1, 32, 16, 4, hat, 3);
                                 // The brim starts at y 14 and the crown ends at y 17. Drawn
                                 // second, the brim hides the crown's bottom outline and the two
                                 // read as one hat.
                                 OutlinedRoundRect(c, 2, 14, 56, 7, 3, Shade(hat, 0.85f), 3);
                             }
                         }});
        }
    s.push_back({"skin_head", 56, 56, [](Canvas& c) { OutlinedEllipse(c, 28, 28, 25, 25, kSkin, 3); }});
    s.push_back({"skin_arm", 20, 52, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 16, 48, 7, kSkin, 3); }});
    for (const bool female : {false, true})
        s.push_back({std::string("face_") + (female ? "f" : "m") + "_relaxed", 48, 40, [female](Canvas& c) {
                         // The eyes are at x 15 and 33, mirrored about 24, the middle of the 48
                         // wide face. The brows at y 7 to 9 stay clear of the eyes, which begin at
                         // y 10.5.
                         c.Fill(Ellipse(15, 15, 3.5f, 4.5f), kOutline);
                         c.Fill(Ellipse(33, 15, 3.5f, 4.5f), kOutline);
                         if (female) {
                             c.Fill(RoundRect(9, 7, 10, 2, 1), kOutline);
                             c.Fill(RoundRect(29, 7, 10, 2, 1), kOutline);
                         }
                         c.Fill(Polygon({{16, 27}, {32, 27}, {28, 33}, {20, 33}}), Rgba{170, 70, 60});
                     }});
    s.push_back({"hair_m_1", 56, 30, [](Canvas& c) { OutlinedRoundRect(c, 3, 3, 50, 24, 12, Rgba{90, 60, 40}, 3); }});
    // The woman's hair has the man's shape with a lock added at the right, x 41 to 55. Both
    // pictures keep the size 56 x 30, so one can take the other's place.
    s.push_back({"hair_f_1", 56, 30, [](Canvas& c) {
                     OutlinedRoundRect(c, 3, 3, 50, 24, 12, Rgba{150, 80, 40}, 3);
                     OutlinedEllipse(c, 48, 20, 7, 9, Rgba{150, 80, 40}, 3);
                 }});
    s.push_back({"beard_1", 40, 20, [](Canvas& c) { OutlinedPolygon(c, {{3, 3}, {37, 3}, {30, 17}, {10, 17}}, Rgba{90, 60, 40}, 3); }});
    s.push_back({"pickaxe", 64, 38, [](Canvas& c) {
                     // The handle is drawn before the steel head, so the head lies over the
                     // handle's upper end.
                     OutlinedPolygon(c, {{4, 34}, {40, 8}, {44, 12}, {8, 37}}, kWood, 2);
                     OutlinedPolygon(c, {{28, 4}, {60, 14}, {58, 20}, {30, 12}}, kSteel, 2);
                 }});
    s.push_back({"event_apron", 60, 52, [](Canvas& c) { OutlinedRoundRect(c, 6, 3, 48, 46, 8, Rgba{235, 230, 215}, 3); }});
    s.push_back({"event_scarf", 52, 16, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 48, 12, 6, Rgba{200, 60, 60}, 3); }});
}

// The map's colours live only while this function runs, so each lambda captures the ones it needs
// by value. The grass table is used twice, for the islands and for the hills of the location
// icons, and keeps both in step.
void MapSprites(std::vector<Sprite>& s) {
    const Rgba sea{58, 132, 198}, sand{232, 210, 150}, plate{250, 244, 228}, gold{246, 196, 52}, grey{150, 150, 158};
    s.push_back({"map_sea", 256, 384, [sea](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 256, 384, 0), sea);
                     // The generator is created inside the lambda with a fixed seed, so drawing
                     // the sprite again gives the same ripples. A generator shared between sprites
                     // would make the picture depend on the order of drawing.
                     Lcg rng{42};
                     for (int i = 0; i < 26; ++i) {
                         // x is drawn from the sequence before y, because declarators are
                         // evaluated in order. Written as two arguments of one call, the order
                         // would be up to the compiler and the sea could differ between builds.
                         // With a fraction up to 1, a ripple ends at 236 + 18 = 254, inside the
                         // width of 256.
                         const float x = rng.Next() * 236, y = rng.Next() * 372;
                         c.Fill(RoundRect(x, y, 18, 3, 1.5f), Shade(sea, 1.25f));
                     }
                 }});
    const Rgba grass[6] = {Rgba{110, 176, 74}, Rgba{150, 170, 110}, Rgba{196, 150, 96}, Rgba{120, 186, 170}, Rgba{160, 130, 190}, Rgba{140, 196, 90}};
    // Islands are numbered from 1 in the sprite names and from 0 in the colour tables, hence
    // island - 1. A seventh island needs a seventh entry in grass and in islandTint first, as
    // nothing checks the index.
    for (int island = 1; island <= 6; ++island) {
        const Rgba g = grass[island - 1];
        // Gives seeds 7, 14 and so on up to 42, so each island has its own scatter of darker spots
        // that stays the same from run to run.
        const std::uint32_t seed = static_cast<std::uint32_t>(island * 7);
        s.push_back({"map_island_" + std::to_string(island), 360, 288, [g, sand, seed](Canvas& c) {
                         OutlinedEllipse(c, 180, 144, 176, 140, sand, 4);
                         // The grass is centred 4 higher than the sand, so the beach is wider at
                         // the bottom: 18 at the top (y 4 to 22), 20 at the sides and 26 at the
                         // bottom (y 258 to 284).
                         c.Fill(Ellipse(180, 140, 156, 118), g);
                         Speckles(c, 50, 50, 260, 180, Shade(g, 0.8f), 22, seed, 4, 9);
                     }});
    }
    s.push_back({"map_location_back", 128, 128, [plate](Canvas& c) { OutlinedEllipse(c, 64, 64, 62, 62, plate, 5); }});
    s.push_back({"map_location_back_current", 128, 128, [gold, plate](Canvas& c) {
                     // The same disc as map_location_back but gold, with a plate of radius 48 on
                     // top, which leaves a gold ring 14 wide. Equal size and centre let the two
                     // pictures be swapped without a shift.
                     OutlinedEllipse(c, 64, 64, 62, 62, gold, 5);
                     c.Fill(Ellipse(64, 64, 48, 48), plate);
                 }});
    s.push_back({"map_location_mask", 128, 128, [](Canvas& c) { c.Fill(Ellipse(64, 64, 63, 63), kWhite); }});
    // A padlock: shackle and body.
    auto lock = [](Canvas& c, Rgba body) {
        // The shackle: a dark ellipse with another inside it that is 10 smaller in both radii, so
        // the bow is 10 thick.
        c.Fill(Ellipse(64, 50, 30, 32), kOutline);
        c.Fill(Ellipse(64, 50, 20, 22), Rgba{0, 0, 0, 0});
        // This strip covers y 46 to 56 and the body starts at y 52, so the body has to come after
        // it. In the other order the strip would be laid over the body's top edge.
        c.Fill(RoundRect(40, 46, 48, 10, 0), Rgba{0, 0, 0, 0});
        OutlinedRoundRect(c, 30, 52, 68, 56, 10, body, 4);
        c.Fill(Ellipse(64, 76, 7, 8), kOutline);
        c.Fill(RoundRect(61, 78, 6, 16, 2), kOutline);
    };
    // The lambda holds its own copy of the lock closure, which is a local of this function. The
    // good and bad locks differ in the body's colour alone, so they line up exactly.
    s.push_back({"map_lock_good", 128, 128, [lock](Canvas& c) { lock(c, kGreen); }});
    s.push_back({"map_lock_bad", 128, 128, [lock](Canvas& c) { lock(c, kRed); }});
    s.push_back({"map_location_locked", 128, 128, [lock, grey](Canvas& c) {
                     OutlinedEllipse(c, 64, 64, 62, 62, Rgba{90, 92, 100}, 4);
                     lock(c, grey);
                 }});
    s.push_back({"map_clock", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 30, 30, kWhite, 4);
                     // Both hands include the square from 30 to 34 in x and y, round the centre
                     // (32, 32), so they join at the middle. The long one points up and the short
                     // one right, which reads three o'clock.
                     c.Fill(RoundRect(30, 12, 4, 22, 2), kOutline);
                     c.Fill(RoundRect(30, 30, 16, 4, 2), kOutline);
                 }});
    // The last value, 28, is the slice that main writes beside the PNG. Twice 28 is the full
    // height of 56, so the plate has a middle part only across its width, 200 - 56 = 144. The
    // corner radius 26 fits inside the slice, which keeps the round ends whole.
    s.push_back({"map_price_plate", 200, 56, [](Canvas& c) { c.Fill(RoundRect(0, 0, 200, 56, 26), Rgba{30, 36, 50, 215}); }, 28});
    s.push_back({"map_popup_panel", 256, 224, [plate](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 252, 220, 22, Rgba{52, 62, 88}, 5);
                     c.Fill(RoundRect(12, 12, 232, 200, 16), Rgba{64, 76, 106});
                     (void)plate;
                 }});
    // Ten points, 36 degrees apart, alternate between radius 30 and 13. The first angle is minus
    // 90 degrees, which is straight up because y grows downwards: point 0 is (32, 4) and point 1
    // about (39.6, 23.5). The centre is at y 34, not 32, since a five-pointed star reaches less
    // far below its centre, here to about y 58.
    auto star = [](Canvas& c, Rgba fill) {
        std::vector<SDL_FPoint> pts;
        for (int i = 0; i < 10; ++i) {
            const float a = -3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
            const float r = i % 2 ? 13.f : 30.f;
            pts.push_back({32 + std::cos(a) * r, 34 + std::sin(a) * r});
        }
        OutlinedPolygon(c, pts, fill, 4);
    };
    s.push_back({"map_star_on", 64, 64, [star, gold](Canvas& c) { star(c, gold); }});
    s.push_back({"map_star_off", 64, 64, [star](Canvas& c) { star(c, Rgba{96, 100, 116}); }});
    s.push_back({"map_cloud", 256, 128, [](Canvas& c) {
                     // The cloud's shapes have one colour and no outline, so they merge into one
                     // body. The two outer ellipses and the bar all end at y 120, which gives the
                     // cloud its flat base.
                     const Rgba cloud{250, 252, 255};
                     c.Fill(Ellipse(80, 80, 60, 40), cloud);
                     c.Fill(Ellipse(130, 60, 64, 52), cloud);
                     c.Fill(Ellipse(186, 82, 56, 38), cloud);
                     c.Fill(RoundRect(40, 80, 190, 40, 20), cloud);
                 }});
    // Each location's icon: a mine entrance in the hill of its island, the ore at its mouth.
    const Rgba islandTint[6] = {kGold, Rgba{200, 210, 225}, Rgba{240, 120, 90}, Rgba{120, 220, 240}, Rgba{190, 140, 240}, Rgba{160, 230, 120}};
    for (int island = 1; island <= 6; ++island)
        for (int location = 1; location <= 5; ++location) {
            // The factor goes from 0.78 at location 1 to 1.10 at location 5, so later hills are
            // lighter. The ore uses the same step from 0.88 to 1.20, the range the icon_ore
            // sprites in AllSprites use with the same tints. Change both places together, or a
            // location's icon no longer matches its ore.
            const Rgba hill = Shade(grass[island - 1], 0.7f + 0.08f * static_cast<float>(location));
            const Rgba ore = Shade(islandTint[island - 1], 0.8f + 0.08f * static_cast<float>(location));
            s.push_back({"icon_location_" + std::to_string(island) + "_" + std::to_string(location), 128, 128, [hill, ore, location](Canvas& c) {
                             OutlinedPolygon(c, {{6, 112}, {40, 30}, {64, 16}, {92, 34}, {122, 112}}, hill, 4);
                             OutlinedRoundRect(c, 38, 58, 52, 56, 24, Rgba{50, 36, 30}, 4);
                             c.Fill(RoundRect(36, 54, 56, 8, 2), kWood);
                             // The number of lumps shows the location's number. They are 20 apart,
                             // so the fifth covers x 98 to 118 and still fits the 128 wide
                             // picture; a seventh would run over the right edge.
                             for (int i = 0; i < location; ++i)
                                 OutlinedPolygon(c, {{18.f + 20.f * static_cast<float>(i), 122}, {24.f + 20.f * static_cast<float>(i), 106}, {36.f + 20.f * static_cast<float>(i), 104}, {38.f + 20.f * static_cast<float>(i), 120}}, ore, 2);
                         }});
        }
}

// The line upgrade window: its panel, the step toggles, the milestone bar, the parameter
// rows and their icons, the card slot, the arrows and the close button.
void AddUpgradeWindowSprites(std::vector<Sprite>& s) {
    // The window's pieces are separate pictures. Those that replace each other, such as the
    // passive and active toggle or the two bar fills, share one size and radius, so a change to
    // one must be made to the other.
    const Rgba paper{246, 236, 214}, paperDark{226, 208, 176};
    s.push_back({"upgrade_window_panel", 500, 780, [paper](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 496, 776, 40, paper, 8);
                     // The header begins at x and y 10, the panel's edge at 2 plus its outline of
                     // 8, so the outline stays visible round it.
                     c.Fill(RoundRect(10, 10, 480, 90, 32), kWood);
                     // A strip without rounding over the header's last 20 rows fills in its round
                     // lower corners, so it meets the panel in a straight edge. The darker line
                     // below, y 100 to 106, is the header's shadow.
                     c.Fill(RoundRect(10, 80, 480, 20, 0), kWood);
                     c.Fill(RoundRect(10, 100, 480, 6, 0), Shade(kWood, 0.7f));
                 }});
    s.push_back({"upgrade_close", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 31, 31, kRed, 4);
                     // The cross is two slanted bars. The second is the first with each x replaced
                     // by 64 - x, which keeps it centred on the disc.
                     c.Fill(Polygon({{18, 22}, {22, 18}, {46, 42}, {42, 46}}), kWhite);
                     c.Fill(Polygon({{42, 18}, {46, 22}, {22, 46}, {18, 42}}), kWhite);
                 }});
    for (bool right : {false, true})
        s.push_back({right ? "upgrade_arrow_right" : "upgrade_arrow_left", 64, 64, [right](Canvas& c) {
                         OutlinedEllipse(c, 32, 32, 31, 31, kOrange, 4);
                         // The two arrows are mirror images about x 32: the tip at 48 becomes 16
                         // and the base at 22 becomes 42.
                         const float tip = right ? 48.f : 16.f, base = right ? 22.f : 42.f;
                         c.Fill(Polygon({{tip, 32}, {base, 14}, {base, 50}}), kWhite);
                     }});
    s.push_back({"upgrade_toggle_passive", 105, 50, [paperDark](Canvas& c) { OutlinedRoundRect(c, 1, 1, 103, 48, 12, paperDark, 3); }});
    s.push_back({"upgrade_toggle_active", 105, 50, [](Canvas& c) {
                     OutlinedRoundRect(c, 1, 1, 103, 48, 12, kBlue, 3);
                     c.Fill(RoundRect(8, 6, 89, 12, 6), Shade(kBlue, 1.2f));
                 }});
    // The frame is 111 x 56 against the toggle's 105 x 50, so centred over a toggle it stands out
    // 3 on each side. Its border is 5 wide: the inner shape runs from 5 to 106 across and from 5
    // to 51 down.
    s.push_back({"upgrade_toggle_outline", 111, 56, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 111, 56, 16), kWhite);
                     c.Fill(RoundRect(5, 5, 101, 46, 12), Rgba{0, 0, 0, 0});
                 }});
    s.push_back({"upgrade_bar_back", 145, 16, [](Canvas& c) { OutlinedRoundRect(c, 0, 0, 145, 16, 6, Rgba{70, 60, 56}, 2); }});
    s.push_back({"upgrade_bar_fill", 138, 11, [](Canvas& c) { c.Fill(RoundRect(0, 0, 138, 11, 5), kGreen); }});
    // Same size and radius as upgrade_bar_fill, only paler, so the two line up when one lies over
    // the other. Both are smaller than upgrade_bar_back, which leaves its outline free.
    s.push_back({"upgrade_bar_next", 138, 11, [](Canvas& c) { c.Fill(RoundRect(0, 0, 138, 11, 5), Rgba{170, 226, 150}); }});
    s.push_back({"upgrade_param_back", 230, 24, [paperDark](Canvas& c) { c.Fill(RoundRect(0, 0, 230, 24, 8), paperDark); }});
    s.push_back({"upgrade_total_back", 230, 24, [](Canvas& c) { c.Fill(RoundRect(0, 0, 230, 24, 8), Rgba{250, 214, 120}); }});
    s.push_back({"upgrade_card_back", 130, 150, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 126, 146, 14, kWhite, 5);
                     c.Fill(RoundRect(12, 12, 106, 126, 10), Rgba{0, 0, 0, 40});
                 }});
    // The card slot's figure: a worker's outline, the same for every kind of line.
    s.push_back({"upgrade_card_slot", 100, 110, [](Canvas& c) {
                     const Rgba figure{90, 84, 96};
                     // Head, hat brim and shoulders share one colour and have no outlines. The
                     // brim at y 12 to 26 therefore melts into the head, which spans y 14 to 54,
                     // and only the silhouette remains.
                     c.Fill(Ellipse(50, 34, 20, 20), figure);
                     c.Fill(RoundRect(22, 12, 56, 14, 7), figure);
                     c.Fill(RoundRect(20, 58, 60, 50, 16), figure);
                 }});
    s.push_back({"upgrade_param_workers", 64, 64, [](Canvas& c) {
                     // Both heads are drawn first, then the bodies cover any edge below them. The
                     // bodies overlap between x 28 and 36, and the right one, drawn last, stands
                     // in front.
                     OutlinedEllipse(c, 22, 24, 10, 10, kSkin);
                     OutlinedEllipse(c, 42, 24, 10, 10, kSkin);
                     OutlinedRoundRect(c, 8, 36, 28, 24, 8, kBlue);
                     OutlinedRoundRect(c, 28, 36, 28, 24, 8, kBlue);
                 }});
    s.push_back({"upgrade_param_cargo", 64, 64, [](Canvas& c) {
                     OutlinedPolygon(c, {{6, 26}, {58, 26}, {50, 58}, {14, 58}}, kWood, 4);
                     // The ore reaches down to y 28 and the crate's rim is at y 26. Drawn after
                     // the crate, the ore lies over the rim and looks heaped.
                     OutlinedPolygon(c, {{16, 28}, {26, 8}, {40, 6}, {50, 28}}, kOre, 3);
                 }});
    s.push_back({"upgrade_param_speed", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 34, 28, 28, kWhite, 4);
                     c.Fill(Polygon({{30, 36}, {34, 32}, {50, 16}, {52, 18}}), kRed);
                     // The dot at the centre is drawn last to cover the thick lower end of the
                     // needle.
                     c.Fill(Ellipse(32, 34, 5, 5), kOutline);
                 }});
    s.push_back({"upgrade_param_walk", 64, 64, [](Canvas& c) {
                     OutlinedPolygon(c, {{8, 44}, {20, 20}, {40, 18}, {56, 34}, {56, 52}, {8, 52}}, kRed, 4);
                     c.Fill(RoundRect(8, 46, 48, 6, 2), kWhite);
                 }});
}

// The worker-cards window: its panel, tabs, banner, card back and covers, the worker
// portraits of each kind of line, the level circle and bar, the check mark, the chest button
// and the HUD button.
void AddCardsWindowSprites(std::vector<Sprite>& s) {
    const Rgba paper{246, 236, 214}, locked{120, 116, 128};
    // The frame and header use the same numbers as upgrade_window_panel up to y 106; only the
    // height, 820 instead of 780, and the blue differ. Content placed by the header's height fits
    // both windows.
    s.push_back({"cards_window_panel", 500, 820, [paper](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 496, 816, 40, paper, 8);
                     c.Fill(RoundRect(10, 10, 480, 90, 32), kBlue);
                     c.Fill(RoundRect(10, 80, 480, 20, 0), kBlue);
                     c.Fill(RoundRect(10, 100, 480, 6, 0), Shade(kBlue, 0.7f));
                 }});
    // The on and off tabs have the same outline and differ in fill alone, so switching a tab does
    // not move its edges.
    s.push_back({"cards_tab_on", 150, 48, [](Canvas& c) { OutlinedRoundRect(c, 1, 1, 148, 46, 14, kOrange, 3); }});
    s.push_back({"cards_tab_off", 150, 48, [](Canvas& c) { OutlinedRoundRect(c, 1, 1, 148, 46, 14, Rgba{150, 130, 110}, 3); }});
    s.push_back({"cards_banner_back", 470, 236, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 466, 232, 24, Rgba{70, 56, 52}, 5); }});
    // White so that the rarity's colour tints it.
    s.push_back({"cards_card_back", 140, 180, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 136, 176, 16, kWhite, 5);
                     c.Fill(RoundRect(12, 12, 116, 110, 12), Rgba{255, 255, 255, 110});
                 }});
    s.push_back({"cards_bar_fill", 128, 16, [](Canvas& c) { c.Fill(RoundRect(0, 0, 128, 16, 7), kWhite); }});
    s.push_back({"cards_level_circle", 64, 64, [](Canvas& c) { OutlinedEllipse(c, 32, 32, 30, 30, kWhite, 4); }});
    s.push_back({"cards_check", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 30, 30, kGreen, 4);
                     // The tick runs from the left tip (16, 32) through the low point (29, 46) to
                     // the upper right (50, 24) and back along its inner edge. continent_task_done
                     // uses the same six points, there with an outline.
                     c.Fill(Polygon({{16, 32}, {22, 26}, {29, 34}, {44, 18}, {50, 24}, {29, 46}}), kWhite);
                 }});
    s.push_back({"cards_chest", 96, 84, [](Canvas& c) {
                     // Body, lid and lock overlap and are drawn in that order: the lid ends at y
                     // 38 over a body that starts at 30, and the lock covers y 28 to 50 across the
                     // seam.
                     OutlinedRoundRect(c, 6, 30, 84, 50, 6, kWood, 4);
                     OutlinedRoundRect(c, 4, 12, 88, 26, 10, Shade(kWood, 1.15f), 4);
                     OutlinedRoundRect(c, 40, 28, 16, 22, 4, kGold, 3);
                 }});
    s.push_back({"cards_hud_button", 96, 96, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 92, 92, 20, kBlue, 4);
                     // The grey card is behind and the white one in front, 20 to the right and 6
                     // higher. The small worker is drawn on the front card, so it must follow
                     // both.
                     OutlinedRoundRect(c, 18, 22, 40, 56, 8, Rgba{200, 200, 210}, 3);
                     OutlinedRoundRect(c, 38, 16, 40, 56, 8, kWhite, 3);
                     OutlinedEllipse(c, 58, 38, 10, 10, kSkin, 2);
                     OutlinedRoundRect(c, 46, 50, 24, 16, 6, kOrange, 2);
                 }});
    // A worker's head and shoulders: the helmet, cap or hat tells the kind of line, the hair
    // the sex.
    struct Kind {
        const char* name;
        Rgba hat, shirt;
    };
    // The names here are mine, lift and trade, not the miners, lifters and traders of the
    // character parts, and the hat and shirt colours are a separate table too. The names end up in
    // the file names, so renaming one renames its pictures.
    const Kind kinds[] = {{"mine", kGold, kBlue}, {"lift", kRed, Rgba{90, 90, 100}}, {"trade", kGreen, kOrange}};
    // Each kind gives a portrait per sex and one locked cover, nine sprites in all. The cover
    // shows neither hat nor hair, so it needs no version per sex; the three covers differ in name
    // only.
    for (const Kind& kind : kinds) {
        for (const bool male : {true, false})
            s.push_back({std::string("card_preview_") + kind.name + (male ? "_male" : "_female"), 120, 140, [kind, male](Canvas& c) {
                             OutlinedRoundRect(c, 16, 96, 88, 44, 20, kind.shirt, 4);
                             // Hair is an ellipse behind the face, 8 wider on each side and
                             // reaching y 108 where the face ends at 94. It must come after the
                             // shoulders, which it falls over, and before the face, which would
                             // otherwise be hidden.
                             if (!male) OutlinedEllipse(c, 60, 66, 38, 42, Rgba{130, 76, 40}, 4);
                             OutlinedEllipse(c, 60, 62, 30, 32, kSkin, 4);
                             c.Fill(Ellipse(49, 62, 3.5f, 4.5f), kOutline);
                             c.Fill(Ellipse(71, 62, 3.5f, 4.5f), kOutline);
                             c.Fill(RoundRect(50, 78, 20, 4, 2), kOutline);
                             if (male) c.Fill(RoundRect(44, 84, 32, 10, 5), Rgba{110, 70, 40});
                             // The hat is drawn last to cover the top of face and hair down to y
                             // 46. Its shape is the same for the three kinds, so the colour alone
                             // tells them apart.
                             OutlinedPolygon(c, {{26, 46}, {34, 22}, {60, 12}, {86, 22}, {94, 46}}, kind.hat, 4);
                         }});
        // The cover of a locked card: the worker's outline and a lock.
        s.push_back({std::string("cards_locked_") + kind.name, 140, 180, [locked](Canvas& c) {
                         OutlinedRoundRect(c, 2, 2, 136, 176, 16, locked, 5);
                         const Rgba shade = Shade(locked, 0.75f);
                         // The figure is filled with one darker shade of the cover's own colour
                         // and has no outline, so it stays a silhouette without features.
                         c.Fill(Ellipse(70, 62, 28, 30), shade);
                         c.Fill(RoundRect(30, 96, 80, 40, 18), shade);
                         OutlinedRoundRect(c, 48, 118, 44, 36, 6, kGold, 3);
                         // The shackle is two posts with a bar across their tops. The posts start
                         // at y 100, inside the bar's y 96 to 102, and end at y 122, which is 4
                         // into the lock's body, so no gap shows at either end.
                         c.Fill(RoundRect(56, 100, 6, 22, 3), kOutline);
                         c.Fill(RoundRect(78, 100, 6, 22, 3), kOutline);
                         c.Fill(RoundRect(56, 96, 28, 6, 3), kOutline);
                     }});
    }
}

// The shine that turns behind a research as it is opened: soft golden rays round a glow.
void AddResearchSprites(std::vector<Sprite>& s) {
    s.push_back({"research_shine", 256, 256, [](Canvas& c) {
                     const Rgba ray{255, 226, 120, 150};
                     constexpr int kRays = 12;
                     // The rays are 30 degrees apart. Each is 0.24 radians wide, about 14 degrees,
                     // which leaves gaps of about 16. The tips lie at radius 126, just inside the
                     // half width of 128, so the picture can turn without cut points.
                     for (int i = 0; i < kRays; ++i) {
                         const float a = static_cast<float>(i) * 6.2831853f / kRays;
                         const float half = 0.12f;
                         c.Fill(Polygon({{128, 128},
                                         {128 + std::cos(a - half) * 126, 128 + std::sin(a - half) * 126},
                                         {128 + std::cos(a + half) * 126, 128 + std::sin(a + half) * 126}}),
                                ray);
                     }
                     // The glow comes after the rays and covers the centre, where the twelve
                     // triangles meet in one point.
                     c.Fill(Ellipse(128, 128, 60, 60), Rgba{255, 240, 170, 170});
                 }});
}

// Super managers: portraits and pictures by id (group and rarity from the shipped table),
// their locked outlines, the boost icons and the pieces of their windows.
std::vector<SDL_FPoint> StarPoints(float cx, float cy, float outer, float inner) {
    // Returns the ten corners of a five-pointed star, outer and inner in turn, starting at the top
    // and going clockwise on the screen. StarPoints(32, 34, 30, 13) starts at (32, 4), the same
    // star as the map's. An inner radius close to the outer one turns the star into a ten-sided
    // shape.
    std::vector<SDL_FPoint> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
        const float r = i % 2 ? inner : outer;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return pts;
}

// Each manager id gives six pictures, which share the person drawing below and differ in size,
// backdrop and whether the figure is dark. The boost icons and window pieces after them do not
// depend on the id.
void AddSuperManagerSprites(std::vector<Sprite>& s) {
    // Two indexes run through these tables: rarity and hair have four entries and take the rarity,
    // hats and shirts have three and take the group. The rarity colours are also the backdrops of
    // the icons.
    const Rgba rarity[4] = {Rgba{150, 160, 170}, Rgba{70, 140, 214}, Rgba{170, 90, 220}, Rgba{246, 176, 40}};
    const Rgba hats[3] = {kGold, kRed, kGreen}, shirts[3] = {kBlue, Rgba{90, 90, 100}, kOrange};
    const Rgba hair[4] = {Rgba{130, 76, 40}, Rgba{40, 32, 30}, Rgba{200, 90, 40}, Rgba{240, 220, 150}};
    const Rgba locked{96, 92, 104};
    // A woman's head and shoulders in a w x h box: the hat tells the group, the hair the rarity.
    const auto person = [=](Canvas& c, int group, int rare, bool dark) {
        // The figure is designed 120 wide and 140 high, and k scales it to the picture's width.
        // For 300 x 340, k is 2.5; for 160 x 160 it is about 1.33.
        const float w = static_cast<float>(c.W()), h = static_cast<float>(c.H()), k = w / 120.f;
        // With dark set, skin, shirt, hat and hair take one and the same shade, so a locked
        // manager shows its outline but not its colours.
        const Rgba skin = dark ? Shade(locked, 0.7f) : kSkin, shirt = dark ? Shade(locked, 0.7f) : shirts[group],
                   hatC = dark ? Shade(locked, 0.7f) : hats[group], hairC = dark ? Shade(locked, 0.7f) : hair[rare];
        // The figure stands on the bottom edge, so top is where its 140 units begin. At 300 x 340
        // that is 340 - 350 = -10. In a square picture it is lower still: at 160 x 160 it is about
        // -27, and the hat's crown, 16 below that, is cut by the upper edge.
        const float cx = w / 2, top = h - 140 * k;
        // The height is 44 k - 2, so the shoulders end 2 above the picture's bottom whatever the
        // scale, and the lower outline has room.
        OutlinedRoundRect(c, cx - 46 * k, top + 96 * k, 92 * k, 44 * k - 2, 20 * k, shirt, 4);
        OutlinedEllipse(c, cx, top + 66 * k, 38 * k, 42 * k, hairC, 4);
        OutlinedEllipse(c, cx, top + 62 * k, 30 * k, 32 * k, skin, 4);
        // The face is left out in the dark figure: eyes and mouth in their own colours would stand
        // out on the flat shade. The star on the hat is left out for the same reason.
        if (!dark) {
            c.Fill(Ellipse(cx - 11 * k, top + 62 * k, 3.5f * k, 4.5f * k), kOutline);
            c.Fill(Ellipse(cx + 11 * k, top + 62 * k, 3.5f * k, 4.5f * k), kOutline);
            c.Fill(RoundRect(cx - 10 * k, top + 78 * k, 20 * k, 4 * k, 2 * k), Rgba{190, 70, 70});
        }
        OutlinedPolygon(c, {{cx - 34 * k, top + 46 * k}, {cx - 26 * k, top + 22 * k}, {cx, top + 12 * k}, {cx + 26 * k, top + 22 * k}, {cx + 34 * k, top + 46 * k}},
                        hatC, 4);
        // Only the last of the four rarities wears a star. It comes after the hat, on which it
        // sits.
        if (rare == 3 && !dark) OutlinedPolygon(c, StarPoints(cx, top + 28 * k, 10 * k, 4 * k), kWhite, 2);
    };
    for (int id = 1; id <= 12; ++id) {
        // Ids 1 to 12 run group by group with the rarity rising inside each. Id 7 gives group 6 /
        // 4 = 1 and rarity 6 % 4 = 2: the red hat on the purple backdrop. This formula has to
        // agree with the shipped table, or a manager gets another's picture.
        const int group = (id - 1) / 4, rare = (id - 1) % 4;
        const std::string n = std::to_string(id);
        // A slash in a sprite's name becomes a folder below the output folder; main creates it
        // before saving. The closure copies person and the colour tables, which are gone by the
        // time it runs.
        s.push_back({"SuperManagers/Icons/" + n, 160, 160, [=](Canvas& c) {
                         OutlinedRoundRect(c, 2, 2, 156, 156, 24, rarity[rare], 5);
                         c.Fill(Ellipse(80, 70, 60, 54), Shade(rarity[rare], 1.2f));
                         person(c, group, rare, false);
                     }});
        s.push_back({"SuperManagers/CloseIcons/" + n, 160, 160, [=](Canvas& c) {
                         OutlinedRoundRect(c, 2, 2, 156, 156, 24, locked, 5);
                         person(c, group, rare, true);
                     }});
        // The large pictures have no backdrop, just the figure at k 2.5, so whatever lies behind
        // it in the window shows round it.
        s.push_back({"SuperManagers/Images/" + n, 300, 340, [=](Canvas& c) { person(c, group, rare, false); }});
        s.push_back({"SuperManagers/CloseImages/" + n, 300, 340, [=](Canvas& c) { person(c, group, rare, true); }});
        s.push_back({"ActiveEffectIcon/" + n, 96, 96, [=](Canvas& c) {
                         OutlinedEllipse(c, 48, 48, 46, 46, rarity[rare], 4);
                         person(c, group, rare, false);
                     }});
        // The second effect icon has the same disc in the rarity's colour but a lightning bolt
        // instead of the figure, so it depends on the rarity and not on the group.
        s.push_back({"ActiveEffectIcon/ActiveEffectIcon_" + n, 96, 96, [=](Canvas& c) {
                         OutlinedEllipse(c, 48, 48, 46, 46, rarity[rare], 4);
                         OutlinedPolygon(c, {{54, 10}, {24, 54}, {44, 54}, {36, 86}, {72, 38}, {52, 38}}, kYellow, 4);
                     }});
    }
    // The boost icons: an arrow up for production, a crate for cargo, a boot for walking, a
    // coin for prices; on the colour of the line they serve.
    const auto boost = [](Canvas& c, Rgba back, int kind) {
        // The disc takes the line's colour and the symbol follows on top. Kind 0 is the arrow, 1
        // the crate and 2 the boot; 3 and any other number give the coin, so a mistyped kind in a
        // table still draws something.
        OutlinedEllipse(c, 48, 48, 46, 46, back, 4);
        switch (kind) {
            case 0: OutlinedPolygon(c, {{48, 14}, {78, 48}, {60, 48}, {60, 80}, {36, 80}, {36, 48}, {18, 48}}, kWhite, 4); break;
            case 1: OutlinedRoundRect(c, 22, 30, 52, 42, 6, kWood, 4); c.Fill(RoundRect(22, 46, 52, 6, 0), kOutline); break;
            case 2: OutlinedPolygon(c, {{30, 18}, {52, 18}, {52, 56}, {78, 64}, {78, 78}, {30, 78}}, kWood, 4); break;
            default: OutlinedEllipse(c, 48, 48, 26, 26, kGold, 4); c.Fill(RoundRect(44, 30, 8, 36, 3), Shade(kGold, 0.6f)); break;
        }
    };
    // The names are the tail of the file names, so the spelling matters and must stay as it is,
    // odd forms included. Several entries share a kind and are told apart by the disc's colour.
    const struct {
        const char* name;
        Rgba back;
        int kind;
    } boosts[] = {{"RssPerSec_Mine", kBlue, 0}, {"RssPerSec_Lift", kRed, 0}, {"RssPerSec", kGreen, 0}, {"CargoAmount", kOrange, 1},
                  {"MoveTime", kBlue, 2},       {"UpgradeCost", kGreen, 3}, {"WorkersCount", kRed, 0}};
    // b is a reference to a table entry, but capturing it by value copies the entry itself, so the
    // closure does not depend on the table after the function returns. The name inside it points
    // to a string literal, which lives for the whole run.
    for (const auto& b : boosts)
        s.push_back({std::string("Icons/SuperManagers/ActiveBoosts_") + b.name, 96, 96, [b, boost](Canvas& c) { boost(c, b.back, b.kind); }});
    // The passive boosts reuse the four symbols of the active ones, with the prefix PassiveBoosts_
    // keeping the names apart. Two entries with the same colour and kind give the same picture
    // under two names, as with the two green and blue pairs of costs and speeds only where both
    // columns match.
    const struct {
        const char* name;
        Rgba back;
        int kind;
    } passives[] = {{"BarrierCoast", kRock, 3},
                    {"SpeedMoveInShaft", kBlue, 2},
                    {"SpeedMoveInLift", kRed, 2},
                    {"ReducedCoastShaft", kBlue, 3},
                    {"ReducedCostUpgradeShaft", kGreen, 3},
                    {"IncreaseProductivityCurrentShaft", kBlue, 0},
                    {"IncreasePassiveProductivityMine", Rgba{120, 90, 200}, 0},
                    {"SpeedWorkCurrentShaft", kOrange, 0},
                    {"IncreaseProductivityAllShaftsInMinesAtIsland", kGreen, 0},
                    {"TeleportFromShaftToTrade", Rgba{120, 90, 200}, 1},
                    {"SpeedWorkLift", kRed, 0},
                    {"TeleportFromLiftToTrade", Rgba{200, 80, 160}, 1}};
    for (const auto& b : passives)
        s.push_back({std::string("Icons/SuperManagers/PassiveBoosts_") + b.name, 96, 96, [b, boost](Canvas& c) { boost(c, b.back, b.kind); }});

    // Window pieces, white where the rarity's colour tints them.
    s.push_back({"sm_window_panel", 500, 820, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 496, 816, 40, Rgba{246, 236, 214}, 8); }});
    // The slice of 30 covers the edge at 2 plus the corner radius 22, that is 24, so the corners
    // stay outside the stretched middle of 180 x 60. A larger radius needs a larger slice. The
    // locked panel below has the same size and slice, so one can replace the other.
    s.push_back({"sm_tint_panel", 240, 120, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 236, 116, 22, kWhite, 5); }, 30});
    // The panel of a manager not found yet: drawn dark in its own colours, so white words read on it.
    s.push_back({"sm_tint_panel_locked", 240, 120, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 236, 116, 22, Rgba{78, 80, 90}, 5); }, 30});
    s.push_back({"sm_banner", 420, 80, [](Canvas& c) {
                     // Both ends are cut in by 18 at half height, at (400, 40) and (20, 40), so
                     // the ribbon points right at neither end but keeps the same notch on both:
                     // the left one cuts in from x 2 to 20, the right one from 418 to 400.
                     OutlinedPolygon(c, {{2, 10}, {418, 10}, {400, 40}, {418, 70}, {2, 70}, {20, 40}}, kWhite, 5);
                 }});
    s.push_back({"sm_banner_locked", 420, 80, [locked](Canvas& c) {
                     OutlinedPolygon(c, {{2, 10}, {418, 10}, {400, 40}, {418, 70}, {2, 70}, {20, 40}}, locked, 5);
                 }});
    s.push_back({"sm_glow", 256, 256, [](Canvas& c) {
                     // Eight faint discs with radii from 124 down to 40. The centre lies under all
                     // eight and the outermost ring under the first alone.
                     for (int i = 0; i < 8; ++i) c.Fill(Ellipse(128, 128, 124 - i * 12.f, 124 - i * 12.f), Rgba{255, 255, 255, 30});
                 }});
    // The lit and unlit stars use the same points and outline, so a row of them keeps its shape as
    // stars are earned.
    s.push_back({"sm_star_on", 64, 64, [](Canvas& c) { OutlinedPolygon(c, StarPoints(32, 34, 30, 13), kYellow, 4); }});
    s.push_back({"sm_star_off", 64, 64, [](Canvas& c) { OutlinedPolygon(c, StarPoints(32, 34, 30, 13), Rgba{90, 84, 96}, 4); }});
    s.push_back({"sm_fragment", 64, 64, [](Canvas& c) {
                     OutlinedPolygon(c, {{8, 20}, {24, 6}, {56, 14}, {58, 44}, {34, 58}, {6, 44}}, Rgba{120, 210, 240}, 4);
                     c.Fill(Polygon({{20, 18}, {30, 12}, {40, 20}}), kWhite);
                 }});
    s.push_back({"sm_slider_back", 300, 40, [](Canvas& c) { OutlinedRoundRect(c, 1, 1, 298, 38, 18, Rgba{60, 52, 60}, 4); }});
    // The fill's picture has the full 300 x 40 of the track and starts 4 inside it, so laid at the
    // same place it leaves the track's edge visible all round.
    s.push_back({"sm_slider_fill", 300, 40, [](Canvas& c) { c.Fill(RoundRect(4, 4, 292, 32, 14), kWhite); }});
    s.push_back({"sm_lock", 64, 64, [](Canvas& c) {
                     c.Fill(RoundRect(16, 10, 7, 26, 3), kOutline);
                     c.Fill(RoundRect(41, 10, 7, 26, 3), kOutline);
                     c.Fill(RoundRect(16, 6, 32, 8, 4), kOutline);
                     // The body is drawn after the shackle here and covers the lower ends of its
                     // posts, which reach y 36 while the body starts at 28.
                     OutlinedRoundRect(c, 10, 28, 44, 32, 6, kGold, 4);
                 }});
    s.push_back({"sm_plus", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 30, 30, kGreen, 4);
                     // The two bars of the plus cross in the square from 28 to 36, centred on the
                     // disc. equipment_slot_plus repeats the same bars on a disc of another green.
                     c.Fill(RoundRect(28, 14, 8, 36, 3), kWhite);
                     c.Fill(RoundRect(14, 28, 36, 8, 3), kWhite);
                 }});
    s.push_back({"sm_equipment_slot", 120, 120, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 116, 116, 20, kWhite, 5); }});
    s.push_back({"sm_arrow_level", 48, 48, [](Canvas& c) { OutlinedPolygon(c, {{24, 4}, {44, 26}, {32, 26}, {32, 44}, {16, 44}, {16, 26}, {4, 26}}, kGreen, 4); }});
    // The same arrow as sm_arrow_level in yellow. Keep the points of both alike, so that the level
    // and star arrows stay interchangeable in size.
    s.push_back({"sm_arrow_star", 48, 48, [](Canvas& c) { OutlinedPolygon(c, {{24, 4}, {44, 26}, {32, 26}, {32, 44}, {16, 44}, {16, 26}, {4, 26}}, kYellow, 4); }});
    s.push_back({"sm_clock", 48, 48, [](Canvas& c) {
                     OutlinedEllipse(c, 24, 24, 22, 22, kWhite, 4);
                     c.Fill(RoundRect(22, 10, 4, 16, 2), kOutline);
                     c.Fill(RoundRect(22, 22, 12, 4, 2), kOutline);
                 }});
    s.push_back({"sm_info_mark", 48, 48, [](Canvas& c) {
                     OutlinedEllipse(c, 24, 24, 22, 22, kWhite, 4);
                     c.Fill(RoundRect(21, 20, 6, 18, 3), kOutline);
                     c.Fill(Ellipse(24, 13, 3.5f, 3.5f), kOutline);
                 }});
    // The order is mine, lift, trade, the same as the groups of the manager ids, so index g means
    // the same line here as group does in person.
    const Rgba types[3] = {kBlue, kRed, kGreen};
    const char* typeNames[3] = {"mine", "lift", "trade"};
    for (int g = 0; g < 3; ++g)
        s.push_back({std::string("sm_type_") + typeNames[g], 64, 64, [g, types, boost](Canvas& c) {
                         OutlinedRoundRect(c, 2, 2, 60, 60, 14, types[g], 4);
                         // The symbol goes by index: a hill for the mine, an upright cabin for the
                         // lift and a low crate for trade. The last branch takes whatever is left,
                         // so a fourth line would need its own.
                         if (g == 0) OutlinedPolygon(c, {{14, 48}, {32, 12}, {50, 48}}, kSteel, 3);
                         else if (g == 1) OutlinedRoundRect(c, 18, 14, 28, 36, 4, kSteel, 3);
                         else OutlinedRoundRect(c, 12, 24, 40, 26, 4, kWood, 3);
                     }});
    s.push_back({"sm_hud_button", 96, 96, [=](Canvas& c) {
                     // The button shows a fixed look, the third rarity's colour with the fourth
                     // rarity's fair hair, and is not tied to any manager.
                     OutlinedRoundRect(c, 2, 2, 92, 92, 20, rarity[2], 4);
                     OutlinedEllipse(c, 48, 44, 24, 26, hair[3], 3);
                     OutlinedEllipse(c, 48, 42, 18, 20, kSkin, 3);
                     OutlinedPolygon(c, StarPoints(72, 72, 16, 7), kYellow, 3);
                 }});
}

// The continent tasks: the mine icons by how deep the continent's mines go, the task-info
// button of the HUD and the tick of a finished task.
void AddContinentSprites(std::vector<Sprite>& s) {
    const Rgba gem{70, 150, 235};
    const Rgba stone{130, 112, 98};
    // Four icons, named by the bare number 0 to 3 in a folder of their own. The depth changes two
    // things: the rock's shade and the number of gems.
    for (int depth = 0; depth < 4; ++depth)
        s.push_back({"Icons/MineIcons/" + std::to_string(depth), 128, 128, [=](Canvas& c) {
                         OutlinedRoundRect(c, 4, 4, 120, 120, 22, Rgba{232, 214, 180}, 4);
                         // The rock darkens by a tenth per step, with factors 1.0, 0.9, 0.8 and
                         // 0.7.
                         OutlinedPolygon(c, {{14, 108}, {52, 30}, {70, 58}, {84, 40}, {114, 108}}, Shade(stone, 1.0f - 0.1f * static_cast<float>(depth)), 4);
                         OutlinedRoundRect(c, 50, 76, 28, 32, 12, Rgba{50, 36, 30}, 3);
                         // The loop includes depth itself, so depth 0 still has one gem and depth
                         // 3 has four. Their centres are at x 30, 52, 74 and 96, each gem a little
                         // brighter than the one before; the last ends at x 105, inside the frame.
                         for (int g = 0; g <= depth; ++g) {
                             const float cx = 30 + 22 * static_cast<float>(g);
                             OutlinedPolygon(c, {{cx, 18}, {cx + 9, 27}, {cx, 38}, {cx - 9, 27}}, Shade(gem, 1.0f + 0.08f * static_cast<float>(g)), 3);
                         }
                     }});
    s.push_back({"continent_tasks_button", 96, 96, [=](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 92, 92, 20, Rgba{60, 140, 200}, 4);
                     OutlinedRoundRect(c, 22, 16, 52, 64, 6, kWhite, 3);
                     // Three lines of text at y 30, 46 and 62 on the white sheet. The gem comes
                     // after them and covers the sheet's lower right corner.
                     for (int line = 0; line < 3; ++line) c.Fill(RoundRect(32, 30 + 16.f * static_cast<float>(line), 32, 6, 3), kOutline);
                     OutlinedPolygon(c, {{66, 58}, {75, 67}, {66, 80}, {57, 67}}, gem, 3);
                 }});
    s.push_back({"continent_task_done", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 29, 29, Rgba{80, 180, 70}, 4);
                     OutlinedPolygon(c, {{16, 32}, {22, 26}, {29, 34}, {44, 18}, {50, 24}, {29, 46}}, kWhite, 3);
                 }});
    s.push_back({"continent_task_line", 640, 120, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 636, 116, 18, Rgba{245, 236, 214}, 4); }});
}


// The equipment: item icons, reagent icons and the plates of the three rarities.
void AddEquipmentSprites(std::vector<Sprite>& s) {
    s.push_back({"item_helmet_icon", 96, 96, [](Canvas& c) {
                     OutlinedEllipse(c, 48, 54, 38, 30, Rgba{250, 200, 60}, 4);
                     // The brim lies across the dome, which continues below it to y 84, so it must
                     // be drawn second.
                     c.Fill(RoundRect(8, 60, 80, 14, 6), Rgba{200, 150, 40});
                     OutlinedEllipse(c, 48, 40, 10, 10, kWhite, 3);
                 }});
    s.push_back({"item_boots_icon", 96, 96, [](Canvas& c) {
                     OutlinedPolygon(c, {{24, 10}, {50, 10}, {50, 58}, {86, 66}, {86, 86}, {24, 86}}, Rgba{150, 95, 55}, 4);
                     c.Fill(RoundRect(26, 76, 58, 8, 3), Rgba{90, 60, 40});
                 }});
    s.push_back({"item_bag_icon", 96, 96, [](Canvas& c) {
                     // The bag's neck is drawn first, the round sack covers its lower end, and the
                     // tie at y 30 to 38 goes over the place where they meet.
                     OutlinedRoundRect(c, 34, 8, 28, 22, 8, Rgba{170, 120, 70}, 4);
                     OutlinedEllipse(c, 48, 58, 38, 32, Rgba{200, 150, 90}, 4);
                     c.Fill(RoundRect(30, 30, 36, 8, 3), Rgba{120, 80, 50});
                 }});
    s.push_back({"item_watch_icon", 96, 96, [](Canvas& c) {
                     OutlinedEllipse(c, 48, 50, 38, 38, Rgba{220, 220, 235}, 5);
                     // The hands start at the middle of the dial and overlap between y 46 and 52,
                     // so they join in a corner. The knob on top is drawn last and covers the
                     // dial's upper edge.
                     c.Fill(RoundRect(45, 24, 6, 28, 3), kOutline);
                     c.Fill(RoundRect(45, 46, 24, 6, 3), kOutline);
                     OutlinedRoundRect(c, 40, 2, 16, 12, 4, Rgba{245, 190, 60}, 3);
                 }});
    s.push_back({"item_whistle_icon", 96, 96, [](Canvas& c) {
                     OutlinedRoundRect(c, 10, 34, 56, 30, 12, Rgba{120, 200, 230}, 4);
                     OutlinedEllipse(c, 66, 56, 22, 22, Rgba{120, 200, 230}, 4);
                     c.Fill(Ellipse(66, 56, 8, 8), kOutline);
                 }});
    s.push_back({"item_lamp_icon", 96, 96, [](Canvas& c) {
                     // The base and the cap come after the glass body and hide its ends, at y 76
                     // and y 20.
                     OutlinedRoundRect(c, 30, 20, 36, 56, 10, Rgba{255, 230, 120}, 4);
                     c.Fill(Ellipse(48, 48, 12, 16), kWhite);
                     OutlinedRoundRect(c, 26, 76, 44, 14, 4, Rgba{110, 110, 120}, 4);
                     OutlinedRoundRect(c, 34, 6, 28, 14, 4, Rgba{110, 110, 120}, 4);
                 }});
    // The reagents differ in colour alone; the crystal outline and its glint are shared. A new one
    // needs just an entry here, whose name is used unchanged as the sprite's name.
    const std::pair<const char*, Rgba> reagents[] = {{"reagent_copper_ore", Rgba{214, 120, 70}}, {"reagent_coal_dust", Rgba{80, 80, 90}},
                                                     {"reagent_silver_wire", Rgba{200, 210, 225}}, {"reagent_quartz_lens", Rgba{170, 230, 250}},
                                                     {"reagent_dragon_scale", Rgba{90, 200, 110}}, {"reagent_star_crystal", Rgba{250, 190, 250}}};
    for (const auto& [name, color] : reagents) {
        // The colour is copied into a plain variable because a structured binding cannot be
        // captured by a lambda before C++20. The rarities below and the shop's chests do the same.
        const Rgba fill = color;
        s.push_back({name, 64, 64, [fill](Canvas& c) {
                         OutlinedPolygon(c, {{32, 4}, {58, 22}, {50, 58}, {14, 58}, {6, 22}}, fill, 4);
                         c.Fill(Polygon({{22, 18}, {32, 10}, {40, 20}}), Rgba{255, 255, 255, 160});
                     }});
    }
    // The keys end up in the names, so "zedo" gives equipment_back_zedo, equipment_back_mini_zedo
    // and equipment_panel_zedo. Each rarity has these three plates in one colour.
    const std::pair<const char*, Rgba> rarities[] = {{"common", Rgba{150, 185, 215}}, {"rare", Rgba{170, 120, 220}}, {"zedo", Rgba{235, 175, 70}}};
    for (const auto& [name, color] : rarities) {
        const Rgba fill = color;
        s.push_back({std::string("equipment_back_") + name, 160, 160, [fill](Canvas& c) {
                         OutlinedRoundRect(c, 2, 2, 156, 156, 18, fill, 5);
                         c.Fill(Ellipse(80, 80, 60, 60), Shade(fill, 1.15f));
                     }});
        s.push_back({std::string("equipment_back_mini_") + name, 96, 96, [fill](Canvas& c) { OutlinedRoundRect(c, 2, 2, 92, 92, 14, fill, 4); }});
        s.push_back({std::string("equipment_panel_") + name, 120, 60, [fill](Canvas& c) { OutlinedRoundRect(c, 2, 2, 116, 56, 12, fill, 4); }});
    }
    s.push_back({"equipment_slot_empty", 96, 96, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 92, 92, 14, Rgba{120, 110, 120}, 4); }});
    s.push_back({"equipment_slot_plus", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 30, 30, Rgba{90, 190, 90}, 4);
                     c.Fill(RoundRect(28, 14, 8, 36, 3), kWhite);
                     c.Fill(RoundRect(14, 28, 36, 8, 3), kWhite);
                 }});
    // Slice 30 again holds the corners, which end 24 from the edge, and leaves a middle of 240 x
    // 240 to stretch.
    s.push_back({"equipment_card", 300, 300, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 296, 296, 22, Rgba{246, 236, 218}, 5); }, 30});
    s.push_back({"equipment_tab_on", 260, 90, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 256, 86, 20, Rgba{240, 170, 70}, 4); }});
    s.push_back({"equipment_tab_off", 260, 90, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 256, 86, 20, Rgba{120, 150, 190}, 4); }});
}

// The jackpot: the hole the mole peeks from, the mole with its miner's lamp and the party
// mole with its hat, the advertising ticket and the party's confetti.
void AddJackpotSprites(std::vector<Sprite>& s) {
    s.push_back({"jackpot_hole", 150, 150, [](Canvas& c) {
                     OutlinedEllipse(c, 75, 75, 72, 72, Rgba{250, 206, 90}, 5);
                     // The hole is a flat ellipse in the lower half, y 90 to 134, drawn over the
                     // golden disc that both mole pictures match in size, 150 x 150.
                     OutlinedEllipse(c, 75, 112, 56, 22, Rgba{70, 50, 38}, 4);
                 }});
    // Draws the mole from back to front: body, paws, eyes, snout, teeth, then the hat over the top
    // of the head. hat is the hat's colour and party chooses its form, so the two sprites share
    // the same animal and can be swapped in place.
    auto mole = [](Canvas& c, Rgba hat, bool party) {
        const Rgba fur{128, 92, 70}, snout{236, 170, 160};
        OutlinedEllipse(c, 75, 92, 50, 52, fur, 5);
        OutlinedEllipse(c, 40, 122, 16, 12, snout, 3);
        OutlinedEllipse(c, 110, 122, 16, 12, snout, 3);
        c.Fill(Ellipse(57, 84, 7, 8), kOutline);
        c.Fill(Ellipse(93, 84, 7, 8), kOutline);
        c.Fill(Ellipse(59, 81, 2.5f, 2.5f), kWhite);
        c.Fill(Ellipse(95, 81, 2.5f, 2.5f), kWhite);
        OutlinedEllipse(c, 75, 104, 15, 11, snout, 3);
        // The teeth start at y 114 and the snout ends at y 115, so the teeth overlap it by 1 and
        // no fur shows between them.
        c.Fill(RoundRect(68, 114, 14, 10, 2), kWhite);
        if (party) {
            // The cone's base is at y 52 and the head begins at y 40, so the hat sits 12 down on
            // the head.
            OutlinedPolygon(c, {{75, 4}, {48, 52}, {102, 52}}, hat, 4);
            c.Fill(Ellipse(75, 6, 8, 8), Rgba{255, 245, 15});
            c.Fill(Ellipse(66, 34, 4, 4), kWhite);
            c.Fill(Ellipse(82, 24, 4, 4), kWhite);
        } else {
            // The helmet spans y 26 to 70 and stays clear of the eyes, which begin at y 76. Its
            // rim and then the lamp follow, since both lie on the helmet.
            OutlinedEllipse(c, 75, 48, 46, 22, hat, 4);
            c.Fill(RoundRect(29, 48, 92, 10, 3), Shade(hat, 0.8f));
            OutlinedEllipse(c, 75, 36, 11, 10, Rgba{255, 245, 180}, 3);
        }
    };
    s.push_back({"jackpot_mole", 150, 150, [mole](Canvas& c) { mole(c, Rgba{246, 196, 52}, false); }});
    s.push_back({"jackpot_mole_party", 150, 150, [mole](Canvas& c) { mole(c, Rgba{170, 90, 225}, true); }});
    s.push_back({"jackpot_ticket", 96, 64, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 6, 92, 52, 8, Rgba{250, 206, 90}, 3);
                     // The perforation has marks at y 12, 23, 34 and 45. The last one ends at 51,
                     // inside the ticket's lower edge at 58.
                     for (int i = 0; i < 4; ++i) c.Fill(RoundRect(64, 12.f + 11.f * static_cast<float>(i), 4, 6, 1), kOutline);
                     c.Fill(Polygon({{26, 20}, {44, 32}, {26, 44}}), Rgba{220, 60, 50});
                 }});
    s.push_back({"jackpot_confetti", 500, 200, [](Canvas& c) {
                     const Rgba colours[5] = {Rgba{255, 245, 15}, Rgba{240, 90, 120}, Rgba{90, 200, 240}, Rgba{120, 220, 120}, Rgba{190, 120, 240}};
                     // A fixed seed inside the lambda, as in map_sea, keeps the confetti the same
                     // in each run.
                     Lcg r{2023};
                     for (int i = 0; i < 70; ++i) {
                         // Each piece takes four numbers in the order x, y, w, h. Adding, removing
                         // or reordering a call shifts the sequence and changes all later pieces.
                         // The size is 6 to 14 by 4 to 10, for fractions from 0 to 1.
                         const float x = 6 + r.Next() * 488, y = 6 + r.Next() * 188, w = 6 + r.Next() * 8, h = 4 + r.Next() * 6;
                         // The colour goes round by index and uses no random number, so the 70
                         // pieces have exactly 14 of each of the five colours.
                         c.Fill(RoundRect(x, y, w, h, 1.5f), colours[i % 5]);
                     }
                 }});
}

// The shop: its panels and cards, the tab icons, the pack pictures, the gem piles of the
// hard-currency packs and the four chests, closed, opening and open.
void Gem(Canvas& c, float cx, float cy, float r, Rgba fill) {
    // The outline runs from the bottom tip at cy + r to the flat top at cy - 0.8 r, so the gem is
    // 1.8 r high and reaches lower than it rises. Its thickness is r / 8 but at least 2: for the
    // chest's gems r is 12, which would give 1.5, so 2 is used.
    OutlinedPolygon(c, {{cx, cy + r}, {cx - r * 0.9f, cy - r * 0.2f}, {cx - r * 0.5f, cy - r * 0.8f}, {cx + r * 0.5f, cy - r * 0.8f}, {cx + r * 0.9f, cy - r * 0.2f}}, fill,
                    std::max(2.f, r / 8));
    // The lighter facet lies under the flat top and narrows downwards, which suggests the cut of
    // the stone. It must follow the outline shape that it lies on.
    c.Fill(Polygon({{cx - r * 0.45f, cy - r * 0.65f}, {cx + r * 0.45f, cy - r * 0.65f}, {cx + r * 0.2f, cy - r * 0.2f}, {cx - r * 0.2f, cy - r * 0.2f}}),
           Shade(fill, 1.3f));
}

// Draws a chest for a 230 x 190 picture; the numbers are fixed and do not scale. Stage 0 is
// closed, 1 opening and any other value open. The lid and what shines out of the chest are drawn
// first, the body after them, so the body hides their lower parts and they seem to come from
// inside.
void Chest(Canvas& c, Rgba body, int stage) {
    const Rgba band = Shade(body, 0.6f), metal = kGold;
    if (stage == 0) {
        OutlinedRoundRect(c, 12, 30, 206, 64, 26, Shade(body, 1.1f), 5);
    } else if (stage == 1) {
        OutlinedPolygon(c, {{14, 62}, {216, 62}, {206, 24}, {24, 24}}, Shade(body, 1.1f), 5);
        // The glow spans y 52 to 88. It lies over the lid's lower edge at 62, and the body, from y
        // 76 on, covers the rest, so light shows just in the gap.
        c.Fill(Ellipse(115, 70, 80, 18), Rgba{255, 236, 150, 220});
    } else {
        // The open lid is seen from inside, so it is darker than the body (0.9), where the closed
        // and half-open lids are lighter (1.1).
        OutlinedPolygon(c, {{20, 70}, {210, 70}, {190, 6}, {40, 6}}, Shade(body, 0.9f), 5);
        c.Fill(Ellipse(115, 74, 92, 26), Rgba{255, 240, 160, 240});
        // Five gems at x 55, 85, 115, 145 and 175, blue at even places and kGem at odd ones. Their
        // tips reach y 82, below the body's upper edge at 76, so they look half sunk into the
        // chest.
        for (int i = 0; i < 5; ++i) Gem(c, 55.f + 30.f * static_cast<float>(i), 70, 12, i % 2 ? kGem : kBlue);
    }
    // The body is the same in the three stages, which keeps the chest still while the pictures
    // change.
    OutlinedRoundRect(c, 12, 76, 206, 108, 16, body, 5);
    c.Fill(RoundRect(40, 78, 16, 104, 0), band);
    // The bands are mirrored about x 115, the middle of the picture: 40 to 56 on the left and 174
    // to 190 on the right. The lock plate, x 97 to 133, has the same centre.
    c.Fill(RoundRect(174, 78, 16, 104, 0), band);
    OutlinedRoundRect(c, 97, 92, 36, 42, 8, metal, 4);
    c.Fill(RoundRect(111, 106, 8, 14, 3), kOutline);
}

// The shop's pictures in the order panels, tabs, packs and chests. They are independent of each
// other; the chests alone share a drawing function, Chest.
void AddShopSprites(std::vector<Sprite>& s) {
    s.push_back({"shop_window_panel", 500, 860, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 496, 856, 40, Rgba{246, 236, 214}, 8); }});
    s.push_back({"shop_section_banner", 310, 35, [](Canvas& c) { OutlinedRoundRect(c, 1, 1, 308, 33, 14, Rgba{214, 120, 60}, 3); }});
    s.push_back({"shop_card", 140, 170, [](Canvas& c) {
                     OutlinedRoundRect(c, 1, 1, 138, 168, 16, Rgba{255, 250, 238}, 4);
                     c.Fill(RoundRect(8, 8, 124, 90, 10), Rgba{236, 222, 196});
                 }});
    s.push_back({"shop_card_wide", 450, 105, [](Canvas& c) {
                     OutlinedRoundRect(c, 1, 1, 448, 103, 16, Rgba{255, 250, 238}, 4);
                     c.Fill(RoundRect(8, 8, 94, 89, 10), Rgba{236, 222, 196});
                 }});
    s.push_back({"shop_tab_back", 88, 70, [](Canvas& c) { OutlinedRoundRect(c, 1, 1, 86, 68, 14, Rgba{255, 226, 160}, 3); }});
    // Twice the slice of 12 is 24 of the 25 rows, so one row is left to stretch. A larger slice
    // would leave no middle at all.
    s.push_back({"shop_status_plate", 150, 25, [](Canvas& c) { c.Fill(RoundRect(0, 0, 150, 25, 12), Rgba{60, 50, 70, 220}); }, 12});
    s.push_back({"shop_chest_card", 105, 118, [](Canvas& c) {
                     OutlinedRoundRect(c, 1, 1, 103, 116, 12, kWhite, 4);
                     c.Fill(RoundRect(8, 8, 89, 80, 8), Rgba{226, 232, 240});
                 }});
    s.push_back({"shop_new_badge", 90, 44, [](Canvas& c) { OutlinedRoundRect(c, 1, 1, 88, 42, 18, kRed, 3); }});
    s.push_back({"shop_spinner", 64, 64, [](Canvas& c) {
                     for (int i = 0; i < 8; ++i) {
                         const float a = static_cast<float>(i) * 3.14159265f / 4.f;
                         // The dots go clockwise from the right, 45 degrees apart, each more solid
                         // than the last, so the turning picture seems to have a tail. The alpha
                         // runs from 80 to 80 + 7 * 22 = 234. The cast to 8 bits wraps above 255,
                         // so with eight dots the step can be 25 at most.
                         c.Fill(Ellipse(32 + std::cos(a) * 22, 32 + std::sin(a) * 22, 5, 5), Rgba{250, 250, 245, static_cast<std::uint8_t>(80 + i * 22)});
                     }
                 }});
    s.push_back({"shop_video_icon", 60, 50, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 6, 56, 38, 8, kWhite, 3);
                     c.Fill(Polygon({{24, 15}, {40, 25}, {24, 35}}), kRed);
                 }});
    // The tabs.
    s.push_back({"shop_tab_offers", 84, 84, [](Canvas& c) {
                     OutlinedRoundRect(c, 8, 30, 68, 48, 6, kRed, 4);
                     // The lid goes over the box, the ribbon over both, and the two loops of the
                     // bow over the ribbon's top. Any other order hides one of them.
                     OutlinedRoundRect(c, 4, 20, 76, 16, 4, Shade(kRed, 1.2f), 4);
                     c.Fill(RoundRect(36, 20, 12, 58, 0), kGold);
                     OutlinedEllipse(c, 30, 14, 12, 9, kGold, 3);
                     OutlinedEllipse(c, 54, 14, 12, 9, kGold, 3);
                 }});
    s.push_back({"shop_tab_dollars", 84, 84, [](Canvas& c) {
                     // The notes are drawn from the bottom one up, at y 58, 45 and 32, so each
                     // lies on the one before.
                     for (int i = 0; i < 3; ++i) Banknote(c, 42, 58.f - 13.f * static_cast<float>(i), 70);
                 }});
    s.push_back({"shop_tab_boosts", 84, 84, [](Canvas& c) {
                     OutlinedEllipse(c, 42, 42, 38, 38, kOrange, 4);
                     c.Fill(Polygon({{48, 8}, {22, 48}, {40, 48}, {34, 76}, {62, 34}, {44, 34}}), kYellow);
                 }});
    s.push_back({"shop_tab_instances", 84, 84, [](Canvas& c) {
                     for (int i = 0; i < 3; ++i) {
                         OutlinedEllipse(c, 42, 66.f - 14.f * static_cast<float>(i), 30, 12, kGold, 3);
                     }
                     // The top coin continues the step of 14: the loop ends at y 38 and this one
                     // is at y 24. It is a little lighter to read as the upper face.
                     OutlinedEllipse(c, 42, 24, 30, 12, Shade(kGold, 1.1f), 3);
                 }});
    s.push_back({"shop_tab_chests", 84, 84, [](Canvas& c) {
                     OutlinedRoundRect(c, 6, 22, 72, 26, 12, Shade(kWood, 1.1f), 4);
                     OutlinedRoundRect(c, 6, 42, 72, 36, 6, kWood, 4);
                     OutlinedRoundRect(c, 34, 40, 16, 18, 4, kGold, 3);
                 }});
    // The store packs.
    s.push_back({"shop_pack_x2_active", 170, 170, [](Canvas& c) {
                     OutlinedEllipse(c, 85, 85, 80, 80, kOrange, 6);
                     OutlinedRoundRect(c, 30, 60, 110, 56, 20, kWhite, 5);
                     // The sign x2 is drawn as shapes, since nothing here sets text. The polygon
                     // is the x, and the five bars after it form the 2: top, right upper, middle,
                     // left lower and bottom.
                     c.Fill(Polygon({{46, 70}, {70, 106}, {62, 106}, {52, 90}, {42, 106}, {34, 106}, {48, 86}, {34, 70}, {42, 70}, {52, 82}, {62, 70}}), kRed);
                     c.Fill(RoundRect(84, 70, 40, 10, 3), kRed);
                     c.Fill(RoundRect(114, 70, 10, 20, 3), kRed);
                     c.Fill(RoundRect(84, 86, 40, 10, 3), kRed);
                     c.Fill(RoundRect(84, 86, 10, 20, 3), kRed);
                     c.Fill(RoundRect(84, 100, 40, 8, 3), kRed);
                 }});
    s.push_back({"shop_pack_x2_passive", 170, 170, [](Canvas& c) {
                     OutlinedEllipse(c, 85, 85, 80, 80, kBlue, 6);
                     OutlinedEllipse(c, 85, 85, 50, 50, kWhite, 5);
                     // The two hands share the square from x 81 to 89 and y 82 to 90 and meet
                     // there, near the middle of the dial.
                     c.Fill(RoundRect(81, 50, 8, 40, 3), kOutline);
                     c.Fill(RoundRect(81, 82, 30, 8, 3), kOutline);
                 }});
    s.push_back({"shop_pack_x2_all", 170, 170, [](Canvas& c) {
                     OutlinedEllipse(c, 85, 85, 80, 80, Rgba{170, 90, 225}, 6);
                     Coin(c, kGold, true);
                 }});
    s.push_back({"shop_pack_delivery", 170, 170, [](Canvas& c) {
                     OutlinedRoundRect(c, 20, 50, 130, 100, 10, kWood, 6);
                     // The strap goes over the crate, so it follows it; the banknote is last and
                     // lies over the picture's upper part.
                     c.Fill(RoundRect(20, 90, 130, 14, 0), Shade(kWood, 0.7f));
                     Banknote(c, 85, 36, 70);
                 }});
    s.push_back({"shop_pack_super", 170, 170, [](Canvas& c) {
                     std::vector<SDL_FPoint> star;
                     for (int i = 0; i < 10; ++i) {
                         // The star starts straight up, at minus a quarter of a full turn written
                         // as a number, with radii 80 and 34. Apart from rounding, the points are
                         // those of StarPoints(85, 88, 80, 34), so the tip is at y 8.
                         const float a = -1.5708f + static_cast<float>(i) * 3.14159265f / 5.f, r = i % 2 ? 34.f : 80.f;
                         star.push_back({85 + std::cos(a) * r, 88 + std::sin(a) * r});
                     }
                     OutlinedPolygon(c, star, kYellow, 6);
                     Banknote(c, 85, 92, 64);
                 }});
    s.push_back({"shop_pack_location", 170, 170, [](Canvas& c) {
                     OutlinedPolygon(c, {{10, 150}, {70, 40}, {100, 90}, {120, 60}, {160, 150}}, kRock, 6);
                     OutlinedRoundRect(c, 62, 104, 46, 46, 6, kRockDark, 4);
                     Banknote(c, 125, 40, 56);
                 }});
    // Piles of banknotes, growing with the pack: up to three stacks, laid bottom up.
    for (int pack = 0; pack < 6; ++pack)
        s.push_back({"shop_gems_" + std::to_string(pack), 180, 150, [pack](Canvas& c) {
                         // The packs hold 1, 3, 5, 7, 9 and 11 notes. The min keeps the smallest
                         // pack to one stack instead of leaving two places empty; it also never
                         // lets stacks be 0, which the division below relies on.
                         const int count = 1 + pack * 2, stacks = std::min(count, 3);
                         for (int i = 0; i < count; ++i) {
                             // Notes are dealt across the stacks layer by layer, so a lower layer
                             // is complete before the next starts and upper notes cover lower
                             // ones. In pack 2, five notes go to stacks 0, 1, 2, 0, 1, and the
                             // right stack stays one note lower.
                             const int stack = i % stacks, layer = i / stacks;
                             // The stacks are centred on x 90, 52 apart. Three stand at 38, 90 and
                             // 142; a single one has offset 0 and stands at 90.
                             const float x = 90 + (static_cast<float>(stack) - static_cast<float>(stacks - 1) / 2.f) * 52.f;
                             Banknote(c, x, 118.f - 11.f * static_cast<float>(layer), 74);
                         }
                     }});
    // The chests: grey wood, blue, purple and gold.
    const std::vector<std::pair<std::string, Rgba>> chests{
        {"common", Rgba{150, 110, 70}}, {"rare", Rgba{70, 130, 210}}, {"epic", Rgba{160, 90, 215}}, {"legendary", Rgba{235, 170, 40}}};
    // Each chest colour gives four sprites: the three stages, drawn with the numbers 0, 1 and 2
    // that Chest expects, and a small one for notices. The key is used while building the names,
    // outside the lambdas, so only the colour has to be copied.
    for (const auto& [key, body] : chests) {
        const Rgba tint = body;
        s.push_back({"chest_" + key + "_closed", 230, 190, [tint](Canvas& c) { Chest(c, tint, 0); }});
        s.push_back({"chest_" + key + "_opening", 230, 190, [tint](Canvas& c) { Chest(c, tint, 1); }});
        s.push_back({"chest_" + key + "_open", 230, 190, [tint](Canvas& c) { Chest(c, tint, 2); }});
        s.push_back({"chest_" + key + "_notify", 96, 96, [tint](Canvas& c) {
                         OutlinedEllipse(c, 48, 48, 44, 44, Rgba{250, 206, 90}, 5);
                         // The small chest is drawn by hand because Chest has fixed coordinates
                         // for 230 x 190 and would not fit 96 x 96. The order is the same idea:
                         // lid, body, lock.
                         OutlinedRoundRect(c, 18, 30, 60, 20, 9, Shade(tint, 1.1f), 4);
                         OutlinedRoundRect(c, 18, 46, 60, 30, 6, tint, 4);
                         OutlinedRoundRect(c, 41, 44, 14, 16, 4, kGold, 3);
                     }});
    }
}


// The offer windows: light, so that each offer tints them with its own colours.
void AddOfferSprites(std::vector<Sprite>& s) {
    const Rgba light{250, 250, 250};
    s.push_back({"offer_panel", 470, 780, [light](Canvas& c) { OutlinedRoundRect(c, 2, 2, 466, 776, 36, light, 6); }});
    s.push_back({"offer_gradient", 460, 400, [](Canvas& c) {
                     // One strip per row gives the gradient. The alpha is y * 200 / 400 in whole
                     // numbers, so two rows share a value: 0 at the top, 50 at y 100 and 101, and
                     // 199 at the last row. Multiplying first matters, as y * (200 / 400) would be
                     // 0 everywhere.
                     for (int y = 0; y < 400; ++y)
                         c.Fill(RoundRect(0, static_cast<float>(y), 460, 1, 0), Rgba{255, 255, 255, static_cast<std::uint8_t>(y * 200 / 400)});
                 }});
    s.push_back({"offer_pattern", 240, 240, [](Canvas& c) {
                     // Six by six dots, 40 apart. Odd rows move right by 20, half a step, so the
                     // dots stand in a staggered pattern.
                     for (int y = 0; y < 6; ++y)
                         for (int x = 0; x < 6; ++x)
                             c.Fill(Ellipse(20.f + 40.f * static_cast<float>(x) + (y % 2 ? 20.f : 0.f), 20.f + 40.f * static_cast<float>(y), 5, 5),
                                    Rgba{255, 255, 255, 40});
                 }});
    s.push_back({"offer_ribbon", 410, 65, [light](Canvas& c) {
                     // The two tails are drawn before the band, which covers x 30 to 380 and hides
                     // their inner ends at 40 and 370. They are mirrored about x 205 and slightly
                     // darker, so they seem to lie behind.
                     OutlinedPolygon(c, {{4, 10}, {40, 10}, {40, 58}, {22, 46}, {4, 58}}, Shade(light, 0.8f), 4);
                     OutlinedPolygon(c, {{406, 10}, {370, 10}, {370, 58}, {388, 46}, {406, 58}}, Shade(light, 0.8f), 4);
                     OutlinedRoundRect(c, 30, 2, 350, 54, 10, light, 4);
                 }});
    // The slice of 20 is just over the corner radius of 18, so the corners keep their shape when
    // the block is stretched.
    s.push_back({"offer_block", 430, 125, [light](Canvas& c) { c.Fill(RoundRect(0, 0, 430, 125, 18), light); }, 20});
    s.push_back({"offer_bottom_panel", 460, 115, [light](Canvas& c) { c.Fill(RoundRect(0, 0, 460, 115, 30), light); }});
    s.push_back({"offer_shield", 105, 50, [](Canvas& c) { OutlinedRoundRect(c, 1, 1, 103, 48, 14, kRed, 3); }});
    s.push_back({"offer_strike", 90, 4, [](Canvas& c) { c.Fill(RoundRect(0, 0, 90, 4, 2), kRed); }});
    s.push_back({"offer_count_badge", 100, 40, [](Canvas& c) { OutlinedRoundRect(c, 1, 1, 98, 38, 16, Rgba{60, 50, 70}, 3); }});
    s.push_back({"offer_info_button", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 30, 30, kBlue, 4);
                     c.Fill(Ellipse(32, 18, 5, 5), kWhite);
                     c.Fill(RoundRect(28, 27, 8, 24, 3), kWhite);
                 }});
    s.push_back({"offer_arrow_left", 34, 60, [](Canvas& c) { OutlinedPolygon(c, {{30, 4}, {4, 30}, {30, 56}}, kWhite, 3); }});
    // The left arrow with each x replaced by 34 - x, so the pair is exactly mirrored.
    s.push_back({"offer_arrow_right", 34, 60, [](Canvas& c) { OutlinedPolygon(c, {{4, 4}, {30, 30}, {4, 56}}, kWhite, 3); }});
    // The HUD carousel's banners, one per pack.
    struct Banner {
        // name is the full sprite name, without a prefix. emblem is the case number of the switch
        // below; a number without its own case draws the crossed-out circle.
        const char* name;
        Rgba back;
        int emblem;
    };
    const Banner banners[] = {{"shop_x2_active", kOrange, 0}, {"shop_x2_passive", kBlue, 1},        {"shop_x2_all", Rgba{170, 90, 225}, 2},
                              {"shop_delivery", Rgba{40, 170, 150}, 3}, {"shop_super_offer", kRed, 4}, {"shop_location_offer", kGreen, 5},
                              {"shop_no_ads", Rgba{130, 136, 150}, 6}};
    for (const Banner& b : banners) {
        // A copy of the entry, so the closure owns its colours and emblem number. Its name still
        // points to a string literal, which stays valid.
        const Banner banner = b;
        s.push_back({banner.name, 220, 110, [banner](Canvas& c) {
                         OutlinedRoundRect(c, 2, 2, 216, 106, 20, banner.back, 5);
                         // The lighter band on the upper part comes before the emblem, so the
                         // emblem lies on top of it.
                         c.Fill(RoundRect(10, 10, 200, 34, 14), Shade(banner.back, 1.18f));
                         switch (banner.emblem) {
                             case 0: c.Fill(Polygon({{118, 14}, {88, 60}, {108, 60}, {100, 98}, {134, 46}, {112, 46}}), kYellow); break;
                             case 1:
                                 OutlinedEllipse(c, 110, 55, 38, 38, kWhite, 4);
                                 c.Fill(RoundRect(107, 30, 6, 28, 2), kOutline);
                                 c.Fill(RoundRect(107, 52, 24, 6, 2), kOutline);
                                 break;
                             case 2: OutlinedEllipse(c, 110, 55, 38, 38, kGold, 4); c.Fill(RoundRect(104, 33, 12, 44, 4), Shade(kGold, 0.7f)); break;
                             case 3:
                                 OutlinedRoundRect(c, 72, 44, 76, 54, 6, kWood, 4);
                                 Banknote(c, 110, 34, 50);
                                 break;
                             // The braces are required: the case declares a vector, and without a
                             // scope of its own the jump to a later case would cross its
                             // initialization, which does not compile.
                             case 4: {
                                 std::vector<SDL_FPoint> star;
                                 for (int i = 0; i < 10; ++i) {
                                     // The same star recipe as shop_pack_super, about (110, 58)
                                     // with radii 42 and 18, so it spans from y 16 down to about
                                     // 92 and fits the 110 high banner.
                                     const float a = -1.5708f + static_cast<float>(i) * 3.14159265f / 5.f, r = i % 2 ? 18.f : 42.f;
                                     star.push_back({110 + std::cos(a) * r, 58 + std::sin(a) * r});
                                 }
                                 OutlinedPolygon(c, star, kYellow, 4);
                                 break;
                             }
                             case 5: OutlinedPolygon(c, {{62, 98}, {100, 24}, {122, 62}, {136, 42}, {160, 98}}, kRock, 4); break;
                             default:
                                 OutlinedEllipse(c, 110, 55, 36, 36, kWhite, 4);
                                 c.Fill(Polygon({{84, 34}, {90, 28}, {136, 76}, {130, 82}}), kRed);
                                 break;
                         }
                     }});
    }
}

// The fortune wheel: its disc of twelve wedges coloured by the grade of each position (gold
// for the two rarest, purple for the next four, blues for the six common ones), the rim, hub
// and pointer, the HUD button, the window's panel and buttons and the strip tiles.
void FortuneWheelSprites(std::vector<Sprite>& s) {
    // The colours of the wheel and its window. The two wheel closures copy them, and disc holds a
    // copy of wedgeColour as well, so the sprites that capture disc carry all they need.
    const Rgba purple{170, 100, 230}, teal{60, 180, 170}, night{48, 36, 84}, crimson{190, 50, 60};
    auto wedgeColour = [=](int position) {
        // The order of the tests matters: 0 and 6 are also even and would turn purple if the
        // second test came first. The result is gold at 0 and 6, purple at 2, 4, 8 and 10, blue at
        // 1, 5 and 9, and teal at 3, 7 and 11. Neighbours therefore never share a colour.
        if (position % 6 == 0) return kGold;
        if (position % 2 == 0) return purple;
        return position % 4 == 1 ? kBlue : teal;
    };
    // Draws the wheel at any centre and size, for the big disc and for the small one on the HUD
    // button. outline sets both the width of the outer rim and that of the lines between wedges. A
    // dark disc is laid first, and wherever no wedge is filled it shows through as rim and lines.
    auto disc = [=](Canvas& c, float cx, float cy, float r, float outline) {
        c.Fill(Ellipse(cx, cy, r, r), kOutline);
        for (int i = 0; i < 12; ++i) {
            const Rgba fill = wedgeColour(i);
            c.Fill(
                [=](float px, float py) {
                    const float dx = px - cx, dy = py - cy;
                    // Points beyond the inner radius stay dark and form the rim. Comparing squares
                    // gives the same answer as comparing lengths and needs no root.
                    if (dx * dx + dy * dy > (r - outline) * (r - outline)) return false;
                    // The arguments are swapped and y is negated on purpose, so the angle is 0 at
                    // the top and grows clockwise: a point to the right gives 90. The usual order
                    // would start at the right.
                    float a = std::atan2(dx, -dy) * 180.0f / 3.14159265f;
                    // atan2 gives -180 to 180, so the left half comes out negative. Adding 360
                    // brings it to the range the division below expects.
                    if (a < 0) a += 360;
                    // Adding 15, half a wedge, puts the middle of wedge 0 at the top instead of
                    // its edge. The % 12 closes the circle: 350 degrees gives 365 / 30, floor 12,
                    // which becomes 0 again, while 20 degrees gives 35 / 30 and wedge 1.
                    const int wedge = static_cast<int>(std::floor((a + 15) / 30)) % 12;
                    // A thin dark line between wedges.
                    const float inside = std::fmod(a + 15, 30.0f);
                    // The angle to the nearest wedge border times the distance from the centre is
                    // a length along the arc, so the dark line has the same width from hub to rim.
                    // With outline 4, a point 1 degree off a border at radius 200 is about 3.5
                    // away and is coloured, while at radius 100 it is about 1.7 away and stays
                    // dark.
                    const float edge = std::min(inside, 30 - inside) * 3.14159265f / 180.0f * std::sqrt(dx * dx + dy * dy);
                    return wedge == i && edge > outline * 0.5f;
                },
                fill);
        }
    };
    s.push_back({"fortune_wheel_disc", 512, 512, [=](Canvas& c) { disc(c, 256, 256, 255, 4); }});
    s.push_back({"fortune_wheel_rim", 512, 512, [=](Canvas& c) {
                     // The rim is built from the outside in: a dark edge, the red ring from radius
                     // 250 to 232, and a dark middle. The middle is filled, not left open, so laid
                     // over the wheel's disc this picture would hide the wedges.
                     c.Fill(Ellipse(256, 256, 255, 255), kOutline);
                     c.Fill(Ellipse(256, 256, 250, 250), crimson);
                     c.Fill(Ellipse(256, 256, 232, 232), kOutline);
                     for (int i = 0; i < 24; ++i) {
                         const float a = static_cast<float>(i) * 15 * 3.14159265f / 180;
                         // Bulbs 15 degrees apart at radius 241, the middle of the red ring
                         // between 232 and 250. Sine for x and minus cosine for y start at the top
                         // and go clockwise, the same convention as in disc.
                         c.Fill(Ellipse(256 + 241 * std::sin(a), 256 - 241 * std::cos(a), 6, 6), kYellow);
                     }
                 }});
    s.push_back({"fortune_wheel_hub", 128, 128, [=](Canvas& c) {
                     OutlinedEllipse(c, 64, 64, 62, 62, kGold, 5);
                     c.Fill(Ellipse(64, 64, 34, 34), Shade(kGold, 0.8f));
                     c.Fill(Ellipse(56, 54, 12, 10), Shade(kGold, 1.2f));
                 }});
    s.push_back({"fortune_wheel_pointer", 96, 120, [=](Canvas& c) {
                     // The pointer hangs down, its tip at (48, 114), to point at the wedge that
                     // has stopped at the top.
                     OutlinedPolygon(c, {{8, 10}, {88, 10}, {48, 114}}, crimson, 6);
                     c.Fill(Ellipse(48, 30, 12, 12), kYellow);
                 }});
    s.push_back({"fortune_wheel_button", 96, 96, [=](Canvas& c) {
                     c.Fill(Ellipse(48, 50, 44, 44), kOutline);
                     c.Fill(Ellipse(48, 50, 40, 40), crimson);
                     // The small wheel uses radius 34 and outline 2, so the wedge lines are
                     // thinner than on the big disc. The hub and the pointer follow, since both
                     // lie over the wedges.
                     disc(c, 48, 50, 34, 2);
                     c.Fill(Ellipse(48, 50, 8, 8), kGold);
                     OutlinedPolygon(c, {{38, 2}, {58, 2}, {48, 22}}, kYellow, 3);
                 }});
    s.push_back({"fortune_glow", 256, 256, [](Canvas& c) {
                     for (int i = 0; i < 8; ++i) {
                         // Radii go from 128 down to 44 in steps of 12, the same nested discs as
                         // sm_glow but with a warm tint and reaching the picture's edge.
                         const float r = 128 - static_cast<float>(i) * 12;
                         c.Fill(Ellipse(128, 128, r, r), Rgba{255, 250, 220, 28});
                     }
                 }});
    s.push_back({"fortune_glare", 128, 256, [](Canvas& c) {
                     // The width shrinks by 10 and the height by 20 per step, from 60 x 126 to 20
                     // x 46 in radii. More than six steps would bring the width down to zero.
                     for (int i = 0; i < 5; ++i) c.Fill(Ellipse(64, 128, 60 - i * 10.f, 126 - i * 20.f), Rgba{255, 255, 255, 50});
                 }});
    s.push_back({"fortune_panel", 340, 580, [=](Canvas& c) {
                     OutlinedRoundRect(c, 1, 1, 338, 578, 28, kGold, 4);
                     c.Fill(RoundRect(12, 12, 316, 556, 22), night);
                     c.Fill(RoundRect(12, 12, 316, 40, 18), Shade(night, 1.4f));
                 }});
    // Button gets a colour and no size, so it fits itself to the canvas; here 300 x 190, in
    // button_green and the others 192 x 72.
    s.push_back({"fortune_try_button", 300, 190, [](Canvas& c) { Button(c, kOrange); }});
    s.push_back({"fortune_ticket", 76, 56, [=](Canvas& c) {
                     OutlinedRoundRect(c, 2, 6, 72, 44, 6, kYellow, 3);
                     // This circle sits on the ticket's left edge, x 2, at half its height, to
                     // form a notch, so it has to come after the ticket's body.
                     c.Fill(Ellipse(2, 28, 8, 8), Rgba{0, 0, 0, 0});
                     c.Fill(RoundRect(26, 12, 3, 32, 1), Shade(kYellow, 0.6f));
                     c.Fill(RoundRect(36, 18, 28, 6, 2), Shade(kYellow, 0.6f));
                     c.Fill(RoundRect(36, 30, 22, 6, 2), Shade(kYellow, 0.6f));
                 }});
    s.push_back({"fortune_sale_label", 110, 48, [=](Canvas& c) { OutlinedRoundRect(c, 1, 1, 108, 46, 12, crimson, 3); }});
    // One tile per grade, 0 to 2, from common to rarest, in the colours the wheel uses for them.
    // The wheel's teal wedges have no tile of their own.
    const Rgba tiles[3] = {kBlue, purple, kGold};
    for (int grade = 0; grade < 3; ++grade) {
        const Rgba fill = tiles[grade];
        s.push_back({"fortune_strip_back_" + std::to_string(grade), 160, 200, [=](Canvas& c) {
                         OutlinedRoundRect(c, 1, 1, 158, 198, 20, fill, 4);
                         c.Fill(RoundRect(10, 10, 140, 44, 14), Shade(fill, 0.75f));
                     }});
    }
    s.push_back({"fortune_collected", 160, 200, [](Canvas& c) {
                     c.Fill(RoundRect(1, 1, 158, 198, 20), Rgba{255, 255, 255, 255});
                 }});
    s.push_back({"fortune_info_button", 90, 90, [=](Canvas& c) {
                     OutlinedEllipse(c, 45, 45, 43, 43, kBlue, 5);
                     c.Fill(Ellipse(45, 24, 7, 7), kWhite);
                     c.Fill(RoundRect(39, 36, 12, 34, 4), kWhite);
                 }});
    s.push_back({"fortune_info_group", 256, 104, [](Canvas& c) { c.Fill(RoundRect(0, 0, 256, 104, 18), Rgba{255, 255, 255, 255}); }});
    s.push_back({"fortune_info_group_back", 256, 104, [](Canvas& c) { c.Fill(RoundRect(0, 0, 256, 104, 14), Rgba{255, 255, 255, 255}); }});
    s.push_back({"fortune_info_title", 180, 32, [](Canvas& c) { c.Fill(RoundRect(0, 0, 180, 32, 14), Rgba{255, 255, 255, 255}); }});
}

// The daily bonus: its side button (a gift box), the day cards' backgrounds by state, the
// larger cards' backgrounds, and the ticket look of its video button.
void AddDailyBonusSprites(std::vector<Sprite>& s) {
    s.push_back({"daily_bonus_notify", 80, 80, [](Canvas& c) {
                     OutlinedEllipse(c, 40, 40, 38, 38, kOrange, 4);
                     // Box, lid, ribbon, bow, in that order, as in shop_tab_offers: each part
                     // covers the edge of the one before.
                     OutlinedRoundRect(c, 18, 36, 44, 28, 4, kRed, 3);
                     OutlinedRoundRect(c, 14, 26, 52, 12, 3, Shade(kRed, 1.15f), 3);
                     c.Fill(RoundRect(36, 26, 8, 38, 0), kGold);
                     OutlinedEllipse(c, 32, 21, 7, 5, kGold, 2);
                     OutlinedEllipse(c, 48, 21, 7, 5, kGold, 2);
                 }});
    // One entry per look of a day card. The names are used whole as sprite names, so a new state
    // is one more entry here.
    const struct {
        const char* name;
        Rgba fill, inner;
    } cards[] = {{"daily_card_passed", Rgba{214, 210, 204}, Rgba{196, 190, 182}},
                 {"daily_card_enable", Rgba{196, 240, 160}, Rgba{140, 210, 110}},
                 {"daily_card_future", Rgba{252, 236, 206}, Rgba{236, 214, 172}},
                 {"daily_card_rare", Rgba{214, 226, 252}, Rgba{170, 196, 246}},
                 {"daily_card_active", Rgba{255, 226, 130}, Rgba{250, 196, 70}}};
    // card is a reference to a table that ends with this function, so fill and inner are copied
    // into the closure. All looks have the same frame and the same inner field, y 40 to 136, so a
    // card can change state without its contents moving.
    for (const auto& card : cards)
        s.push_back({card.name, 140, 180, [fill = card.fill, inner = card.inner](Canvas& c) {
                         OutlinedRoundRect(c, 2, 2, 136, 176, 16, fill, 4);
                         c.Fill(RoundRect(10, 40, 120, 96, 12), inner);
                     }});
    s.push_back({"ad_ticket", 96, 64, [](Canvas& c) {
                     OutlinedRoundRect(c, 4, 8, 88, 48, 8, kGold, 4);
                     c.Fill(RoundRect(30, 14, 4, 36, 1), Shade(kGold, 0.7f));
                     c.Fill(Polygon({{46, 22}, {66, 32}, {46, 42}}), kRed);
                 }});
}

// Advertising: the ticket piles (more tickets, a bigger pile) and the HUD's video boost button.
void AdsTicket(Canvas& c, float x, float y, float w, float h) {
    // One ticket in the box x, y, w, h. Corners, notches, perforation and star follow from w and
    // h; the outline 3 and the 3 wide marks are fixed. The notches are dark circles on both ends,
    // drawn over the ticket.
    const Rgba ticket{176, 96, 226};
    OutlinedRoundRect(c, x, y, w, h, h * 0.18f, ticket, 3);
    // The notches on both ends and the perforation.
    c.Fill(Ellipse(x, y + h / 2, h * 0.16f, h * 0.16f), kOutline);
    c.Fill(Ellipse(x + w, y + h / 2, h * 0.16f, h * 0.16f), kOutline);
    // The marks start at 0.14, 0.34, 0.54 and 0.74 of the height and are 0.1 high, so the column
    // ends at 0.84, inside the ticket.
    for (int i = 0; i < 4; ++i) c.Fill(RoundRect(x + w * 0.7f, y + h * (0.14f + 0.2f * static_cast<float>(i)), 3, h * 0.1f, 1), Rgba{240, 220, 250});
    // The star sits left of the perforation, which is at 0.7 w. Its radius follows the height:
    // 0.26 * 52 gives about 13.5 for the tickets in the piles.
    const float cx = x + w * 0.36f, cy = y + h / 2, r = h * 0.26f;
    std::vector<SDL_FPoint> star;
    for (int i = 0; i < 10; ++i) {
        const float a = -3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
        // The inner radius is a fixed share of the outer one, so the star keeps its form at any
        // ticket size.
        const float rr = i % 2 ? r * 0.45f : r;
        star.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    c.Fill(Polygon(star), kYellow);
}

void AddAdsSprites(std::vector<Sprite>& s) {
    // The number in the name, 1 to 6, is also the number of tickets drawn.
    for (int pile = 1; pile <= 6; ++pile) {
        s.push_back({"art_tickets" + std::to_string(pile), 128, 128, [pile](Canvas& c) {
                         const int count = pile;
                         for (int i = 0; i < count; ++i) {
                             // The pile always uses the same 60 of height, shared between its
                             // tickets, so more tickets lie closer together: a step of 30 for
                             // three and 12 for six. A single ticket has no gap to share, and the
                             // test keeps the division from being by zero.
                             const float step = count > 1 ? 60.0f / static_cast<float>(count - 1) : 0.0f;
                             // y goes from 64 for the bottom ticket up to 4 for the top one, and x
                             // changes between 8 and 16 to make the pile uneven. Drawing goes
                             // upwards, so each ticket covers the one below and the top one is
                             // seen whole.
                             AdsTicket(c, 8 + static_cast<float>(i % 2) * 8, 92 - step * static_cast<float>(i) - 28, 104, 52);
                         }
                     }});
    }
    s.push_back({"ads_boost_button", 96, 96, [](Canvas& c) {
                     OutlinedEllipse(c, 48, 48, 44, 44, kOrange, 5);
                     OutlinedRoundRect(c, 22, 28, 52, 40, 8, kWhite, 4);
                     c.Fill(Polygon({{40, 36}, {58, 48}, {40, 60}}), kRed);
                     c.Fill(Polygon({{70, 6}, {56, 30}, {66, 30}, {60, 46}, {80, 22}, {70, 22}}), kYellow);
                 }});
}

// Gathers the sprites of the program: the lists in this file, the game screen's own pictures below
// and, at the end, the lists the other files registered. Nothing is drawn here; each entry carries
// a function that main calls later. Two entries with one name would write the same file, and the
// later one would win.
std::vector<Sprite> AllSprites() {
    std::vector<Sprite> s;
    AddUpgradeWindowSprites(s);
    AddResearchSprites(s);
    AddCardsWindowSprites(s);
    AddSuperManagerSprites(s);
    AddContinentSprites(s);
    AddShopSprites(s);
    AddOfferSprites(s);
    AddDailyBonusSprites(s);
    // The rock of a shaft: a brown block with darker stones.
    s.push_back({"shaft_rock", 256, 128, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 256, 128, 0), kRock);
                     // The two layers of stones use different seeds, 7 and 11, so the light stones
                     // do not fall on the places of the dark ones. The dark ones are more and
                     // larger.
                     Speckles(c, 0, 0, 256, 128, kRockDark, 40, 7, 4, 10);
                     Speckles(c, 0, 0, 256, 128, Shade(kRock, 1.2f), 18, 11, 2, 5);
                 }});
    // The tunnel of a shaft: dark room with a plank floor.
    s.push_back({"shaft_tunnel", 256, 96, [](Canvas& c) {
                     OutlinedRoundRect(c, 0, 0, 256, 96, 10, Rgba{58, 44, 36}, 4);
                     c.Fill(RoundRect(4, 74, 248, 18, 2), kFloor);
                     // Eight joints 32 apart from x 4, the last at x 228, cut the floor into
                     // planks. They start at y 74 like the floor, so they must be drawn after it.
                     for (int i = 0; i < 8; ++i) c.Fill(RoundRect(4 + 32.f * static_cast<float>(i), 74, 3, 18, 0), Shade(kFloor, 0.7f));
                     c.Fill(RoundRect(20, 6, 10, 70, 2), kWood);
                     c.Fill(RoundRect(226, 6, 10, 70, 2), kWood);
                     // The beam is drawn after the two posts and covers their tops, and it stands
                     // out 4 beyond each of them.
                     c.Fill(RoundRect(16, 4, 224, 10, 2), kWood);
                 }});
    // The ore face at the end of a tunnel.
    s.push_back({"ore_vein", 96, 96, [](Canvas& c) {
                     OutlinedPolygon(c, {{10, 90}, {20, 30}, {48, 8}, {80, 24}, {90, 90}}, kRockDark, 4);
                     Speckles(c, 24, 30, 52, 50, kGold, 9, 3, 4, 7);
                 }});
    s.push_back({"ore_pile", 96, 48, [](Canvas& c) {
                     // The ellipse spans y 10 to 70 in a picture 48 high, so just its upper part,
                     // the heap, is seen.
                     OutlinedEllipse(c, 48, 40, 46, 30, kOre, 3);
                     c.Fill(RoundRect(0, 40, 96, 8, 0), Rgba{0, 0, 0, 0});
                     Speckles(c, 20, 18, 56, 18, Shade(kOre, 1.2f), 8, 5, 2, 4);
                 }});
    s.push_back({"ore", 32, 32, [](Canvas& c) { OutlinedPolygon(c, {{4, 24}, {10, 6}, {24, 4}, {29, 20}, {18, 29}}, kOre, 3); }});
    // A miner: helmet, head, body, legs and a pickaxe.
    s.push_back({"miner", 64, 96, [](Canvas& c) {
                     // Legs first, then the body, which starts at y 34 and reaches 68, so it
                     // covers the legs' tops at y 62. The head follows the body and the helmet the
                     // head, each hiding the edge below it.
                     OutlinedRoundRect(c, 20, 62, 10, 32, 3, Rgba{60, 70, 110});
                     OutlinedRoundRect(c, 34, 62, 10, 32, 3, Rgba{60, 70, 110});
                     OutlinedRoundRect(c, 14, 34, 36, 34, 8, kBlue);
                     OutlinedEllipse(c, 32, 26, 13, 13, kSkin);
                     c.Fill(Ellipse(27, 25, 2, 2.5f), kOutline);
                     c.Fill(Ellipse(37, 25, 2, 2.5f), kOutline);
                     OutlinedRoundRect(c, 16, 6, 32, 16, 8, kYellow);
                     c.Fill(Ellipse(32, 14, 4, 4), kWhite);
                     OutlinedPolygon(c, {{46, 40}, {62, 20}, {64, 24}, {50, 44}}, kWood, 2);
                     OutlinedPolygon(c, {{52, 12}, {64, 30}, {60, 32}, {50, 16}}, kSteel, 2);
                 }});
    // The lift: cabin, rope, shaft column and the winch at the top.
    s.push_back({"lift_cabin", 96, 96, [](Canvas& c) {
                     OutlinedRoundRect(c, 4, 14, 88, 78, 6, kSteel, 4);
                     // The dark inside lies within the steel frame, and the four bars after it run
                     // over its full height, y 26 to 82, at x 18, 34, 50 and 66.
                     c.Fill(RoundRect(14, 26, 68, 56, 3), Rgba{80, 88, 100});
                     for (int i = 0; i < 4; ++i) c.Fill(RoundRect(18 + 16.f * static_cast<float>(i), 26, 4, 56, 1), Shade(kSteel, 1.1f));
                     OutlinedRoundRect(c, 40, 0, 16, 18, 4, Shade(kSteel, 0.8f), 3);
                 }});
    s.push_back({"lift_rope", 16, 64, [](Canvas& c) {
                     // The rope runs from the upper to the lower edge with dark lines at its sides
                     // alone, so pieces set one above the other join without a seam.
                     c.Fill(RoundRect(4, 0, 8, 64, 0), kOutline);
                     c.Fill(RoundRect(6, 0, 4, 64, 0), Rgba{180, 160, 120});
                 }});
    s.push_back({"lift_shaft", 64, 128, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 64, 128, 0), Rgba{52, 40, 34});
                     c.Fill(RoundRect(0, 0, 6, 128, 0), kWood);
                     c.Fill(RoundRect(58, 0, 6, 128, 0), kWood);
                     // The rungs at y 10, 40, 70 and 100 cross the whole width and are drawn over
                     // the two side beams.
                     for (int i = 0; i < 4; ++i) c.Fill(RoundRect(0, 30.f * static_cast<float>(i) + 10, 64, 5, 0), Shade(kWood, 0.8f));
                 }});
    // The ground under the lift beside each shaft, one per location of the six islands: packed
    // earth with a band of the island's stone, a shade darker deeper into the island.
    const Rgba islandStone[6] = {Rgba{120, 96, 70}, Rgba{96, 110, 120}, Rgba{136, 84, 60},
                                 Rgba{104, 112, 80}, Rgba{120, 100, 120}, Rgba{150, 130, 90}};
    for (int island = 1; island <= 6; ++island)
        for (int location = 1; location <= 5; ++location) {
            // The first location keeps the island's stone colour and each further one loses 0.08,
            // down to 0.68 at the fifth. This runs the other way from the hills and ores, which
            // get lighter with the location.
            const Rgba stone = Shade(islandStone[island - 1], 1.0f - 0.08f * static_cast<float>(location - 1));
            s.push_back({"block_lift_" + std::to_string(island) + "_" + std::to_string(location), 128, 32, [stone](Canvas& c) {
                             c.Fill(RoundRect(0, 0, 128, 32, 4), kOutline);
                             // The dark base shows as a border 2 wide. Above it the block is
                             // filled with the shaded stone, and the bright band then covers the
                             // top 10 rows.
                             c.Fill(RoundRect(2, 2, 124, 28, 3), Shade(stone, 0.7f));
                             c.Fill(RoundRect(2, 2, 124, 10, 3), stone);
                             // Six pebbles 20 apart, at y 16 and 20 in turn, so they do not stand
                             // in one line. They begin below the bright band, which ends at y 12.
                             for (int i = 0; i < 6; ++i)
                                 c.Fill(RoundRect(8.f + 20.f * static_cast<float>(i), 16.f + 4.f * static_cast<float>(i % 2), 10, 6, 3), Shade(stone, 0.5f));
                         }});
        }
    s.push_back({"lift_head", 128, 128, [](Canvas& c) {
                     OutlinedPolygon(c, {{10, 126}, {30, 20}, {98, 20}, {118, 126}}, Rgba{0, 0, 0, 0}, 6);
                     // The inner shape follows the frame at a distance of 6, the outline's width,
                     // to leave the tower open between its legs. The beam, wheel and feet must
                     // come after it, since they lie partly inside that area.
                     c.Fill(Polygon({{16, 126}, {34, 26}, {94, 26}, {112, 126}}), Rgba{0, 0, 0, 0});
                     OutlinedRoundRect(c, 26, 12, 76, 14, 4, kRed, 3);
                     OutlinedEllipse(c, 64, 40, 22, 22, kSteel, 4);
                     c.Fill(Ellipse(64, 40, 6, 6), kOutline);
                     OutlinedRoundRect(c, 10, 108, 18, 18, 2, kWood);
                     OutlinedRoundRect(c, 100, 108, 18, 18, 2, kWood);
                 }});
    // The warehouse on the surface.
    s.push_back({"warehouse", 256, 192, [](Canvas& c) {
                     OutlinedPolygon(c, {{8, 70}, {128, 8}, {248, 70}}, kRed, 6);
                     // The wall starts at y 64 and the roof's lower edge is at y 70, so the wall
                     // is drawn second and covers that edge.
                     OutlinedRoundRect(c, 24, 64, 208, 124, 4, Rgba{206, 170, 120}, 5);
                     for (int i = 0; i < 6; ++i) c.Fill(RoundRect(30 + 34.f * static_cast<float>(i), 70, 3, 112, 0), Shade(Rgba{206, 170, 120}, 0.8f));
                     OutlinedRoundRect(c, 88, 104, 80, 84, 4, kWood, 4);
                     // The two crossed braces lie on the door, so they follow it. They are a
                     // darker shade of the door's own wood.
                     c.Fill(Polygon({{96, 112}, {160, 180}, {154, 184}, {92, 118}}), Shade(kWood, 0.7f));
                     c.Fill(Polygon({{160, 112}, {96, 180}, {100, 184}, {164, 118}}), Shade(kWood, 0.7f));
                 }});
    s.push_back({"trolley", 96, 64, [](Canvas& c) {
                     OutlinedPolygon(c, {{6, 10}, {90, 10}, {80, 46}, {16, 46}}, kSteel, 4);
                     OutlinedEllipse(c, 26, 52, 10, 10, Rgba{70, 70, 80});
                     OutlinedEllipse(c, 70, 52, 10, 10, Rgba{70, 70, 80});
                 }});
    // The ground at the surface and the sky behind it.
    s.push_back({"surface_ground", 256, 64, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 256, 64, 0), kRock);
                     c.Fill(RoundRect(0, 0, 256, 16, 0), kGrass);
                     // The dark strip, y 14 to 18, lies over the border between grass and earth at
                     // y 16. The stones start at y 22, so none falls on the grass.
                     c.Fill(RoundRect(0, 14, 256, 4, 0), Shade(kGrass, 0.7f));
                     Speckles(c, 0, 22, 256, 40, kRockDark, 16, 19, 3, 7);
                 }});
    s.push_back({"surface_sky", 64, 64, [](Canvas& c) { c.Fill(RoundRect(0, 0, 64, 64, 0), kSky); }});
    // Currency and HUD icons.
    s.push_back({"coin", 64, 64, [](Canvas& c) { Coin(c, kGold, false); }});
    s.push_back({"soft_currency", 64, 64, [](Canvas& c) { Coin(c, kGold, true); }});
    s.push_back({"hard_currency", 64, 64, [](Canvas& c) { Banknote(c, 32, 32, 50); }});
    s.push_back({"income_icon", 64, 64, [](Canvas& c) {
                     // The coin comes first and the green arrow over it. It is the plain coin,
                     // with the flag false, so the arrow is not mixed with the mark of
                     // soft_currency.
                     Coin(c, kGold, false);
                     c.Fill(Polygon({{32, 12}, {50, 34}, {38, 34}, {38, 52}, {26, 52}, {26, 34}, {14, 34}}), kGreen);
                 }});
    s.push_back({"hud_panel", 256, 64, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 256, 64, 30), kPanel);
                     // The inner plate is 3 smaller on each side than the first, which leaves a
                     // border in the panel's colour.
                     c.Fill(RoundRect(3, 3, 250, 58, 28), Rgba{22, 28, 40, 230});
                 }});
    s.push_back({"bottom_panel", 256, 64, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 256, 64, 0), Rgba{30, 36, 50, 235});
                     c.Fill(RoundRect(0, 0, 256, 4, 0), Rgba{90, 100, 130});
                 }});
    s.push_back({"add_button", 48, 48, [](Canvas& c) {
                     OutlinedEllipse(c, 24, 24, 23, 23, kGreen, 3);
                     c.Fill(RoundRect(12, 20, 24, 8, 2), kWhite);
                     c.Fill(RoundRect(20, 12, 8, 24, 2), kWhite);
                 }});
    s.push_back({"button_green", 192, 72, [](Canvas& c) { Button(c, kGreen); }});
    s.push_back({"button_blue", 192, 72, [](Canvas& c) { Button(c, kBlue); }});
    s.push_back({"button_orange", 192, 72, [](Canvas& c) { Button(c, kOrange); }});
    s.push_back({"button_grey", 192, 72, [](Canvas& c) { Button(c, Rgba{130, 130, 140}); }});
    s.push_back({"upgrade_arrow", 32, 32, [](Canvas& c) { OutlinedPolygon(c, {{16, 3}, {29, 18}, {21, 18}, {21, 29}, {11, 29}, {11, 18}, {3, 18}}, kGreen, 3); }});
    // The tutorial's pointing hand: the index fingertip in the top-left corner, the wrist at
    // the bottom right; the ring that spreads from the tip; the plate of its help line.
    s.push_back({"tutorial_finger", 128, 128, [](Canvas& c) {
                     // Gives the four corners of a bar of width w between two points, by stepping
                     // half the width to both sides at right angles to the line. For (20, 20) to
                     // (66, 66) with w 22, the step is about 7.8 in x and y. The two points must
                     // differ, as the length is a divisor.
                     auto segment = [](float x0, float y0, float x1, float y1, float w) {
                         const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
                         const float nx = -dy / len * w / 2, ny = dx / len * w / 2;
                         return std::vector<SDL_FPoint>{{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}};
                     };
                     // The hand is built from the back: cuff, palm, finger, fingertip, then the
                     // three folded knuckles. The finger overlaps the palm at (66, 66), so no gap
                     // shows at its root.
                     OutlinedRoundRect(c, 88, 88, 38, 38, 8, kBlue, 3);
                     OutlinedEllipse(c, 78, 78, 30, 28, kSkin, 3);
                     OutlinedPolygon(c, segment(20, 20, 66, 66, 22), kSkin, 3);
                     // The round fingertip covers the square end of the finger bar: a dark circle
                     // for the outline, a smaller skin one set 1 down and right, and a light spot.
                     c.Fill(Ellipse(18, 18, 10, 10), kOutline);
                     c.Fill(Ellipse(19, 19, 7.5f, 7.5f), kSkin);
                     c.Fill(Ellipse(20, 20, 4, 4), Shade(kSkin, 1.12f));
                     for (int i = 0; i < 3; ++i) {
                         // o is the distance down the row, 0, 13 and 26. The knuckles also move
                         // left a little, x 92, 89.4 and 86.8, which gives the fist its slant.
                         const float o = static_cast<float>(i) * 13;
                         OutlinedEllipse(c, 92 - o * 0.2f, 56 + o, 10, 8, Shade(kSkin, 0.94f), 2);
                     }
                 }});
    s.push_back({"tutorial_ring", 64, 64, [](Canvas& c) {
                     // A hand-written shape in place of a ready one: a point belongs to the ring
                     // if its distance from (32, 32) is between 25 and 31. The middle is simply
                     // never filled, so the finger shows through it.
                     c.Fill([](float x, float y) {
                         const float d = std::sqrt((x - 32) * (x - 32) + (y - 32) * (y - 32));
                         return d <= 31 && d >= 25;
                     }, kWhite);
                 }});
    s.push_back({"tutorial_hint_plate", 256, 64, [](Canvas& c) { OutlinedRoundRect(c, 1, 1, 254, 62, 18, Rgba{36, 44, 60, 235}, 3); }});
    s.push_back({"arrow_up", 64, 64, [](Canvas& c) { Arrow(c, true); }});
    s.push_back({"arrow_down", 64, 64, [](Canvas& c) { Arrow(c, false); }});
    s.push_back({"notify_button", 80, 80, [](Canvas& c) {
                     OutlinedEllipse(c, 40, 40, 38, 38, kBlue, 4);
                     c.Fill(Ellipse(40, 30, 26, 14), Shade(kBlue, 1.2f));
                 }});
    s.push_back({"notify_badge", 24, 24, [](Canvas& c) { OutlinedEllipse(c, 12, 12, 11, 11, kRed, 2); }});
    // The manager's seat: a chair, and the manager who sits in it.
    s.push_back({"manager_seat", 64, 64, [](Canvas& c) {
                     // The back rest, the seat over its lower edge, then the two legs. The seat is
                     // a darker red so that it stands apart from the back.
                     OutlinedRoundRect(c, 14, 4, 36, 34, 6, kRed);
                     OutlinedRoundRect(c, 8, 34, 48, 14, 4, Shade(kRed, 0.8f));
                     OutlinedRoundRect(c, 12, 46, 6, 16, 1, kWood, 2);
                     OutlinedRoundRect(c, 46, 46, 6, 16, 1, kWood, 2);
                 }});
    s.push_back({"manager", 64, 96, [](Canvas& c) {
                     OutlinedRoundRect(c, 14, 40, 36, 50, 8, Rgba{60, 60, 70});
                     // The tie lies on the suit and is drawn straight after it, before the head,
                     // which ends at y 41 just above the tie's start.
                     c.Fill(Polygon({{28, 42}, {36, 42}, {34, 70}, {30, 70}}), kRed);
                     OutlinedEllipse(c, 32, 26, 15, 15, kSkin);
                     c.Fill(Ellipse(27, 25, 2, 2.5f), kOutline);
                     c.Fill(Ellipse(37, 25, 2, 2.5f), kOutline);
                     OutlinedRoundRect(c, 16, 8, 32, 10, 4, Rgba{50, 40, 30});
                 }});
    // Drawn in nine pieces at any size: its rim and rounded corners stay as they are here.
    s.push_back({"popup_plate", 160, 160, [](Canvas& c) { OutlinedRoundRect(c, 6, 6, 148, 148, 54, Rgba{250, 240, 220}, 15); }, 76});
    s.push_back({"icon_settings", 96, 96, [](Canvas& c) {
                     std::vector<SDL_FPoint> gear;
                     for (int i = 0; i < 32; ++i) {
                         const float a = static_cast<float>(i) * 3.14159265f / 16.f;
                         // i / 2 is a whole-number division, so the points go in pairs: two at
                         // radius 44, two at 34 and so on. 32 points in groups of four give eight
                         // teeth with flat tops. Without the pairing the gear would be a star with
                         // pointed teeth.
                         const float r = (i / 2) % 2 ? 34.f : 44.f;
                         gear.push_back({48 + std::cos(a) * r, 48 + std::sin(a) * r});
                     }
                     OutlinedPolygon(c, gear, kSteel, 5);
                     // The hub is a dark disc, not an opening, so the icon looks the same on any
                     // background.
                     OutlinedEllipse(c, 48, 48, 14, 14, Rgba{60, 66, 80}, 4);
                 }});
    // The manager abilities' icons, one look per ability.
    const struct {
        // name is the whole sprite name. The bolt is the same for each ability, so the disc's
        // colour is the one thing that tells them apart.
        const char* name;
        Rgba color;
    } effects[] = {{"manager_effect_sale", kGold},       {"manager_effect_movespeed", kBlue},      {"manager_effect_loadspeed", kGreen},
                   {"manager_effect_cargoamount", kOrange}, {"manager_effect_minespeed", kRed}};
    for (const auto& effect : effects)
        s.push_back({effect.name, 64, 64, [color = effect.color](Canvas& c) {
                         OutlinedEllipse(c, 32, 32, 31, 31, color, 4);
                         c.Fill(Polygon({{36, 8}, {18, 36}, {30, 36}, {26, 56}, {46, 26}, {34, 26}}), kWhite);
                     }});
    // The managers window: its panel, the list's well, the cards (near white, the rank tints
    // them), the category tabs, the countdown bar and the window's own buttons.
    s.push_back({"managers_window_panel", 250, 400, [](Canvas& c) {
                     OutlinedRoundRect(c, 1, 1, 248, 398, 16, Rgba{64, 52, 44}, 4);
                     c.Fill(RoundRect(10, 10, 230, 34, 10), Rgba{96, 78, 62});
                 }});
    s.push_back({"manager_list_back", 64, 64, [](Canvas& c) { c.Fill(RoundRect(0, 0, 64, 64, 8), Rgba{40, 32, 28, 200}); }});
    s.push_back({"manager_card", 180, 56, [](Canvas& c) {
                     // A frame only: the body under it stays dark, so the rank's colour reads on it.
                     auto ring = [](Inside outer, Inside inner) { return [=](float x, float y) { return outer(x, y) && !inner(x, y); }; };
                     c.Fill(ring(RoundRect(1, 1, 178, 54, 13), RoundRect(9, 7, 162, 42, 5)), kOutline);
                     c.Fill(ring(RoundRect(4, 4, 172, 48, 10), RoundRect(10, 8, 160, 40, 4)), Rgba{235, 235, 235});
                 }});
    // The body is a picture of its own with the frame's size, so the frame can be tinted by rank
    // while the body keeps its dark colour. It fills the same area, from 4 to 176, that the light
    // frame's outer edge has.
    s.push_back({"manager_card_body", 180, 56, [](Canvas& c) { c.Fill(RoundRect(4, 4, 172, 48, 8), Rgba{58, 48, 44}); }});
    s.push_back({"manager_empty", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 31, 31, Rgba{90, 90, 100}, 3);
                     c.Fill(Ellipse(32, 24, 10, 10), Rgba{150, 150, 160});
                     c.Fill(RoundRect(16, 38, 32, 18, 9), Rgba{150, 150, 160});
                 }});
    // Two shapes of tab in two states. The state is in the name as passive or active and changes
    // the fill alone.
    for (const bool active : {false, true}) {
        const Rgba fill = active ? kOrange : Rgba{120, 100, 86};
        const std::string look = active ? "active" : "passive";
        // The round end is on the left; the right-hand tab mirrors it.
        s.push_back({"manager_tab_round_" + look, 84, 36, [fill](Canvas& c) {
                         // The shape is 100 wide in a picture of 84, so its right end is cut off.
                         // That leaves round corners on the left and a straight, open edge on the
                         // right, where the next tab joins.
                         OutlinedRoundRect(c, 1, 1, 100, 34, 14, fill, 3);
                     }});
        s.push_back({"manager_tab_simple_" + look, 84, 36, [fill](Canvas& c) { OutlinedRoundRect(c, 1, 1, 82, 34, 2, fill, 3); }});
    }
    s.push_back({"manager_tab_check", 32, 32, [](Canvas& c) {
                     OutlinedEllipse(c, 16, 16, 15, 15, kGreen, 2);
                     c.Fill(Polygon({{8, 16}, {12, 12}, {15, 16}, {23, 8}, {26, 12}, {15, 23}}), kWhite);
                 }});
    s.push_back({"manager_timer_back", 96, 16, [](Canvas& c) { OutlinedRoundRect(c, 0, 0, 96, 16, 4, Rgba{30, 30, 36}, 2); }});
    s.push_back({"manager_close", 64, 64, [](Canvas& c) {
                     OutlinedEllipse(c, 32, 32, 31, 31, kRed, 4);
                     // The same cross as in upgrade_close, with the same disc, so the two windows'
                     // close buttons look alike. Change both together.
                     c.Fill(Polygon({{18, 22}, {22, 18}, {46, 42}, {42, 46}}), kWhite);
                     c.Fill(Polygon({{42, 18}, {46, 22}, {22, 46}, {18, 42}}), kWhite);
                 }});
    for (const bool left : {true, false})
        s.push_back({left ? "arrow_left" : "arrow_right", 64, 64, [left](Canvas& c) {
                         OutlinedEllipse(c, 32, 32, 31, 31, kOrange, 4);
                         // Mirrored about x 32 like the upgrade window's arrows, with 14 against
                         // 50 and 40 against 24, but the head is slightly larger here.
                         const float tip = left ? 14.f : 50.f, back = left ? 40.f : 24.f;
                         c.Fill(Polygon({{tip, 32}, {back, 13}, {back, 51}}), kWhite);
                     }});
    // The managers' portraits: the group's hat, the rank's backdrop and a face per sex.
    const struct {
        const char* name;
        Rgba hat;
    } groups[] = {{"mine", kYellow}, {"lift", kSteel}, {"trade", kRed}};
    const struct {
        const char* name;
        Rgba back;
    } ranks[] = {{"common", Rgba{140, 200, 120}}, {"rary", Rgba{110, 160, 235}}, {"zedo", Rgba{185, 130, 230}}, {"legendary", Rgba{250, 190, 80}}};
    // Three groups, four ranks and two sexes make 24 portraits, with names such as
    // manager_icon_mine_rary_female. The ranks' spelling is part of the file name. The hat comes
    // from the group, the backdrop from the rank, hair and tie from the sex.
    for (const auto& group : groups)
        for (const auto& rank : ranks)
            for (const bool male : {true, false})
                s.push_back({std::string("manager_icon_") + group.name + "_" + rank.name + (male ? "_male" : "_female"), 96, 96,
                             [hat = group.hat, back = rank.back, male](Canvas& c) {
                                 OutlinedRoundRect(c, 1, 1, 94, 94, 14, back, 3);
                                 OutlinedRoundRect(c, 22, 62, 52, 34, 12, Rgba{60, 60, 74}, 3);
                                 c.Fill(Polygon({{44, 64}, {52, 64}, {50, 90}, {46, 90}}), male ? kRed : kBlue);
                                 // The long hair has to lie between the suit and the face: over
                                 // the shoulders, but behind the head, which leaves 6 of it
                                 // visible at each side.
                                 if (!male) OutlinedEllipse(c, 48, 44, 26, 28, Rgba{120, 70, 40}, 3);
                                 OutlinedEllipse(c, 48, 44, 20, 20, kSkin, 3);
                                 c.Fill(Ellipse(41, 44, 2.5f, 3), kOutline);
                                 c.Fill(Ellipse(55, 44, 2.5f, 3), kOutline);
                                 c.Fill(RoundRect(42, 53, 12, 3, 1.5f), kOutline);
                                 // The hat is last and covers hair and head down to y 30, well
                                 // above the eyes at y 41.
                                 OutlinedRoundRect(c, 24, 14, 48, 16, 7, hat, 3);
                             }});
    // Boosters: a badge per multiplier with a lightning bolt, warmer as it grows; instant
    // cash, the sealed super boxes, the cards and the window's panels.
    const auto bolt = [](Canvas& c, float s, Rgba color) {
        // The points are shares of the size s, so the bolt fits a square picture of any size. A
        // larger dark bolt is drawn first and a smaller coloured one over it, and the difference
        // is the outline. At s 96 the tips are at y 84.5 and 76.8.
        c.Fill(Polygon({{s * 0.56f, s * 0.12f}, {s * 0.28f, s * 0.56f}, {s * 0.47f, s * 0.56f}, {s * 0.40f, s * 0.88f}, {s * 0.72f, s * 0.42f}, {s * 0.53f, s * 0.42f}}),
               kOutline);
        c.Fill(Polygon({{s * 0.55f, s * 0.18f}, {s * 0.33f, s * 0.53f}, {s * 0.50f, s * 0.53f}, {s * 0.44f, s * 0.80f}, {s * 0.67f, s * 0.45f}, {s * 0.50f, s * 0.45f}}),
               color);
    };
    // One entry per multiplier, with the full sprite name. The number is not drawn on the badge,
    // so the colour is the only difference between the pictures.
    const struct {
        const char* name;
        Rgba color;
    } boosters[] = {{"booster_x2", kGreen},          {"booster_x4", Rgba{60, 170, 200}},  {"booster_x5", kBlue},
                    {"booster_x10", Rgba{150, 90, 210}}, {"booster_x20", kOrange},         {"booster_x50", kRed},
                    {"booster_x100", Rgba{200, 40, 120}}, {"booster_x500", Rgba{120, 30, 30}}, {"booster_x1000", Rgba{40, 40, 60}}};
    for (const auto& booster : boosters)
        s.push_back({booster.name, 96, 96, [color = booster.color, bolt](Canvas& c) {
                         OutlinedEllipse(c, 48, 48, 46, 46, color, 5);
                         c.Fill(Ellipse(48, 36, 32, 20), Shade(color, 1.25f));
                         // 96 repeats the picture's size, because bolt does not read it from the
                         // canvas. If the badge gets another size, this number has to follow.
                         bolt(c, 96, kYellow);
                     }});
    s.push_back({"booster_instant", 96, 96, [bolt](Canvas& c) {
                     // A darker coin set 10 lower gives the upper one its thickness, so it must be
                     // drawn first.
                     OutlinedEllipse(c, 48, 54, 40, 36, Shade(kGold, 0.9f), 4);
                     OutlinedEllipse(c, 48, 44, 40, 36, kGold, 4);
                     c.Fill(Ellipse(48, 44, 26, 22), Shade(kGold, 0.85f));
                     bolt(c, 96, kWhite);
                 }});
    const struct {
        const char* name;
        Rgba color;
    } boxes[] = {{"super_booster", kBlue}, {"mega_booster", Rgba{150, 90, 210}}};
    for (const auto& box : boxes)
        s.push_back({box.name, 96, 96, [color = box.color, bolt](Canvas& c) {
                         OutlinedRoundRect(c, 8, 30, 80, 60, 8, color, 4);
                         OutlinedRoundRect(c, 4, 18, 88, 20, 6, Shade(color, 1.2f), 4);
                         // The ribbon runs over lid and box, y 18 to 90, and the bolt goes over
                         // the ribbon.
                         c.Fill(RoundRect(42, 18, 12, 72, 2), kGold);
                         bolt(c, 96, kYellow);
                     }});
    s.push_back({"booster_card", 140, 155, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 136, 151, 16, Rgba{250, 236, 206}, 4);
                     c.Fill(RoundRect(10, 10, 120, 90, 12), Rgba{226, 206, 170});
                 }});
    // The active card repeats booster_card's shapes in green, so a card can switch its look
    // without its contents moving.
    s.push_back({"booster_card_active", 140, 155, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 136, 151, 16, Rgba{190, 236, 160}, 4);
                     c.Fill(RoundRect(10, 10, 120, 90, 12), Rgba{130, 200, 100});
                 }});
    s.push_back({"booster_activate_card", 155, 205, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 151, 201, 18, Rgba{250, 240, 220}, 5);
                     c.Fill(RoundRect(12, 28, 131, 90, 14), Rgba{255, 226, 150});
                 }});
    s.push_back({"boosters_window_panel", 250, 390, [](Canvas& c) {
                     OutlinedRoundRect(c, 2, 2, 246, 386, 20, Rgba{240, 222, 188}, 5);
                     c.Fill(RoundRect(6, 6, 238, 44, 16), kOrange);
                 }});
    s.push_back({"booster_badge", 170, 110, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 166, 106, 40, kRed, 5); }});
    s.push_back({"booster_strip", 160, 38, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 160, 38, 18), kPanel);
                     // The red part is as high as the strip less 2 on each side, and covers its
                     // left end, x 2 to 54.
                     c.Fill(RoundRect(2, 2, 52, 34, 16), Rgba{200, 70, 40, 240});
                 }});
    // The slice of 16 is half the height of 32, so the plate stretches in width alone and its
    // round ends of radius 15 are kept.
    s.push_back({"booster_value_plate", 80, 32, [](Canvas& c) { c.Fill(RoundRect(0, 0, 80, 32, 15), Rgba{30, 30, 44, 220}); }, 16});
    s.push_back({"booster_button", 96, 96, [bolt](Canvas& c) {
                     OutlinedEllipse(c, 48, 48, 46, 46, kOrange, 5);
                     bolt(c, 96, kWhite);
                 }});
    // A ring of rays around the icon it marks, open in the middle so the icon shows through.
    s.push_back({"booster_flare", 128, 128, [](Canvas& c) {
                     for (int i = 0; i < 12; ++i) {
                         // Twelve spikes, each with its base at radius 46 and its tip at 63, just
                         // inside the half width of 64. Nothing is filled nearer to the centre
                         // than about 45.7, where the flat bases lie.
                         const float a = static_cast<float>(i) * 3.14159265f / 6.f, w = 0.12f;
                         c.Fill(Polygon({{64 + std::cos(a - w) * 46, 64 + std::sin(a - w) * 46}, {64 + std::cos(a) * 63, 64 + std::sin(a) * 63},
                                         {64 + std::cos(a + w) * 46, 64 + std::sin(a + w) * 46}}),
                                Rgba{255, 220, 90, 210});
                     }
                 }});
    s.push_back({"shadow", 64, 16, [](Canvas& c) { c.Fill(Ellipse(32, 8, 31, 7), Rgba{0, 0, 0, 255}); }});
    s.push_back({"white", 8, 8, [](Canvas& c) { c.Fill(RoundRect(0, 0, 8, 8, 0), kWhite); }});
    // Per island and location: the soft coin of each island, and the ore and shaft rock of
    // each location, tinted by island so the islands read apart.
    const Rgba islandTint[6] = {kGold, Rgba{200, 210, 225}, Rgba{240, 120, 90}, Rgba{120, 220, 240}, Rgba{190, 140, 240}, Rgba{160, 230, 120}};
    for (int island = 1; island <= 6; ++island) {
        // The island's tint is used for its soft coin, its heap of coins and, shaded, for its
        // ores, so one entry recolours them together.
        const Rgba tint = islandTint[island - 1];
        s.push_back({"icon_soft_island" + std::to_string(island), 64, 64, [tint](Canvas& c) { Coin(c, tint, true); }});
        // The heap of coins the offline-income window shows: flat coins stacked in three rows.
        s.push_back({"lot_of_money_island" + std::to_string(island), 192, 144, [tint](Canvas& c) {
                         // Each row is its y and its number of coins: five at the bottom, then
                         // four, then three. The count is stored as a float beside y and turned
                         // back into an int below.
                         const float rows[3][2] = {{112, 5}, {82, 4}, {52, 3}};
                         for (int row = 0; row < 3; ++row) {
                             const int count = static_cast<int>(rows[row][1]);
                             // Centres the row on x 96. The rows begin at 16, 32 and 48, so each
                             // coin lies over the gap between two coins of the row below.
                             const float left = 96 - static_cast<float>(count) * 16;
                             for (int i = 0; i < count; ++i) {
                                 // The first centres are 32, 64, 96, 128 and 160 in the bottom row
                                 // and 48 to 144 in the next. Coins are 44 wide and 32 apart, so
                                 // they overlap by 12, and drawing from the bottom row up makes
                                 // the upper ones cover the lower.
                                 const float cx = left + 16 + static_cast<float>(i) * 32;
                                 OutlinedEllipse(c, cx, rows[row][0], 22, 14, tint, 3);
                                 c.Fill(Ellipse(cx, rows[row][0] - 2, 12, 6), Shade(tint, 0.85f));
                             }
                         }
                         // One lighter coin tops the heap, a step above the row at y 52.
                         OutlinedEllipse(c, 96, 30, 24, 16, Shade(tint, 1.1f), 3);
                     }});
        for (int location = 1; location <= 5; ++location) {
            // Shaded by location with the same factors as the ore in icon_location. The lump's
            // five points are those of the sprite "ore", so the tinted ores can take its place.
            const Rgba ore = Shade(tint, 0.8f + 0.08f * static_cast<float>(location));
            s.push_back({"icon_ore_" + std::to_string(island) + "_" + std::to_string(location), 32, 32, [ore](Canvas& c) { OutlinedPolygon(c, {{4, 24}, {10, 6}, {24, 4}, {29, 20}, {18, 29}}, ore, 3); }});
            const Rgba rock = Shade(kRock, 0.8f + 0.06f * static_cast<float>(location));
            // Gives 11 to 65, a different seed for each place as long as an island has fewer than
            // ten locations. The ore specks use seed + 100, 111 to 165, so no two layers repeat a
            // scatter.
            const std::uint32_t seed = static_cast<std::uint32_t>(island * 10 + location);
            s.push_back({"shaft_ground_" + std::to_string(island) + "_" + std::to_string(location), 256, 128, [rock, ore, seed](Canvas& c) {
                             c.Fill(RoundRect(0, 0, 256, 128, 0), rock);
                             Speckles(c, 0, 0, 256, 128, Shade(rock, 0.75f), 40, seed, 4, 10);
                             // The few small specks in the ore's colour are drawn after the rock's
                             // stones, which would otherwise cover some of them.
                             Speckles(c, 0, 0, 256, 128, Shade(ore, 0.9f), 6, seed + 100, 2, 4);
                         }});
        }
    }
    // Briefcases, closed and open, and their tokens, one colour per kind.
    const std::vector<std::pair<std::string, Rgba>> briefcases{{"Common", Rgba{150, 156, 168}}, {"Rary", Rgba{70, 140, 230}}, {"Zedo", Rgba{170, 90, 225}}};
    for (const auto& [key, tint] : briefcases) {
        // Plain copies for the closures below. The strap is derived from the kind's colour, so one
        // entry sets the whole look of a briefcase and its token.
        const Rgba body = tint, strap = Shade(tint, 0.6f);
        s.push_back({"briefcase_" + key + "_closed", 220, 180, [body, strap](Canvas& c) {
                         // The handle goes first; the case starts at y 30 and covers its lower
                         // part, which ends at y 38, so just the bow sticks out.
                         OutlinedRoundRect(c, 80, 8, 60, 30, 10, strap, 5);
                         OutlinedRoundRect(c, 6, 30, 208, 144, 18, body, 5);
                         c.Fill(RoundRect(6, 90, 208, 12, 0), strap);
                         OutlinedRoundRect(c, 96, 80, 28, 32, 6, kGold, 4);
                     }});
        s.push_back({"briefcase_" + key + "_open", 220, 180, [body, strap](Canvas& c) {
                         // The raised lid is drawn before the body and shares its edge at y 70.
                         // The body keeps the place of its right and left sides from the closed
                         // picture, x 6 to 214, and its bottom at y 174, so the case does not jump
                         // when it opens.
                         OutlinedPolygon(c, {{16, 70}, {204, 70}, {184, 8}, {36, 8}}, Shade(body, 0.8f), 5);
                         OutlinedRoundRect(c, 6, 70, 208, 104, 18, body, 5);
                         c.Fill(RoundRect(20, 76, 180, 20, 6), Shade(strap, 0.7f));
                         OutlinedRoundRect(c, 96, 100, 28, 32, 6, kGold, 4);
                     }});
        s.push_back({"briefcase_token_" + key, 64, 64, [body, strap](Canvas& c) {
                         OutlinedEllipse(c, 32, 32, 29, 29, body, 4);
                         OutlinedRoundRect(c, 18, 24, 28, 20, 4, strap, 3);
                         c.Fill(RoundRect(27, 18, 10, 7, 3), kOutline);
                     }});
    }
    s.push_back({"briefcase_hud_button", 96, 96, [](Canvas& c) {
                     OutlinedEllipse(c, 48, 48, 44, 44, Rgba{250, 206, 90}, 5);
                     OutlinedRoundRect(c, 38, 22, 20, 12, 4, Rgba{120, 70, 40}, 4);
                     OutlinedRoundRect(c, 20, 32, 56, 40, 8, Rgba{170, 90, 225}, 4);
                     c.Fill(RoundRect(22, 50, 52, 5, 0), Rgba{110, 50, 160});
                 }});
    AddAdsSprites(s);
    MapSprites(s);
    FortuneWheelSprites(s);
    AddCharacterPartSprites(s);
    AddEquipmentSprites(s);
    AddJackpotSprites(s);
    // The lists registered by the other files run last. Their order among themselves follows the
    // start-up order of those files, which C++ does not fix, so no list may rely on another having
    // run. It changes the order of writing, not the pictures.
    for (SpriteList list : SpriteLists()) list(s);
    return s;
}

}  // namespace

// Writes one PNG per sprite and, where a sprite has a slice, a small text file next to it. Returns
// 0 if everything was written and 1 if the folder could not be made or any file failed, so a build
// step can stop on it.
int main(int argc, char** argv) {
    // The first argument is the output folder. The default is relative, so without an argument the
    // result depends on the folder the tool is started from.
    std::filesystem::path out = argc > 1 ? argv[1] : "assets/Sprites";
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    // The test is on ec and not on the return value: create_directories returns false for a folder
    // that already exists, which is the normal case on a rerun and no error.
    if (ec) {
        std::fprintf(stderr, "sprite-gen: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }
    // A file that cannot be written is counted and the loop goes on, so one run reports all the
    // problems instead of just the first.
    int failed = 0;
    // The list is a temporary, and the loop keeps it alive until the end, so the references to its
    // entries stay valid. Each sprite gets a fresh canvas of its own size, and just one canvas
    // exists at a time.
    for (const Sprite& sprite : AllSprites()) {
        Canvas canvas(sprite.w, sprite.h);
        sprite.draw(canvas);
        // Names such as Icons/MineIcons/0 need folders below the output folder. The error is not
        // looked at here, because a missing folder makes the save below fail, and that is reported
        // and counted.
        std::filesystem::create_directories((out / (sprite.name + ".png")).parent_path(), ec);
        std::string path = (out / (sprite.name + ".png")).string();
        if (!canvas.Save(path)) {
            std::fprintf(stderr, "sprite-gen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
            ++failed;
        }
        const std::filesystem::path slice = out / (sprite.name + ".slice");
        // The slice goes into a file with the sprite's name and the ending .slice: four equal
        // numbers in one line, for example 28 28 28 28 for map_price_plate.
        if (sprite.slice > 0) {
            std::ofstream file(slice);
            const int s = sprite.slice;
            file << s << ' ' << s << ' ' << s << ' ' << s << '\n';
            // The flush pushes the buffered text out, so a full disk shows up here and not
            // silently when the file closes. A file that could not be opened fails this test as
            // well.
            if (!file.flush()) {
                std::fprintf(stderr, "sprite-gen: cannot write %s\n", slice.string().c_str());
                ++failed;
            }
        } else {
            // A sprite without a slice must not keep the file of an earlier run in which it had
            // one, or it would go on being cut by old numbers. If there is no such file, nothing
            // happens and no exception is thrown.
            std::filesystem::remove(slice, ec);
        }
    }
    return failed ? 1 : 0;
}
