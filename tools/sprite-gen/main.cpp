// sprite-gen: draws the game screen's sprites as flat shapes with dark outlines and writes
// them as PNG files into a folder (assets/Sprites by default). Nothing here is random or
// depends on the time, so a rerun writes the same files byte for byte.
//
//   build/release/tools/sprite-gen/sprite-gen assets/Sprites
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Rgba {
    std::uint8_t r, g, b, a = 255;
};

constexpr Rgba kOutline{38, 30, 28};
constexpr Rgba kWhite{250, 250, 245};

Rgba Shade(Rgba c, float k) {
    auto f = [k](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * k, 0.f, 255.f)); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

using Inside = std::function<bool(float, float)>;

class Canvas {
public:
    Canvas(int w, int h) : m_W(w), m_H(h), m_Pixels(static_cast<std::size_t>(w * h * 4), 0) {}

    int W() const { return m_W; }
    int H() const { return m_H; }

    // Paints every pixel the shape covers, with coverage from 4x4 samples for smooth edges.
    void Fill(const Inside& inside, Rgba c) {
        for (int y = 0; y < m_H; ++y)
            for (int x = 0; x < m_W; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        if (inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.f, static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.f)) ++hits;
                if (hits) Blend(x, y, c, static_cast<float>(hits) / 16.f);
            }
    }

    bool Save(const std::string& path) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_Pixels.data()), m_W, m_H, 32, m_W * 4, SDL_PIXELFORMAT_RGBA32);
        if (!s) return false;
        bool ok = IMG_SavePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }

private:
    void Blend(int x, int y, Rgba c, float cover) {
        std::uint8_t* p = &m_Pixels[static_cast<std::size_t>((y * m_W + x) * 4)];
        float sa = static_cast<float>(c.a) / 255.f * cover;
        float da = static_cast<float>(p[3]) / 255.f;
        float oa = sa + da * (1 - sa);
        auto mix = [&](int i, std::uint8_t s) {
            float v = oa > 0 ? (static_cast<float>(s) * sa + static_cast<float>(p[i]) * da * (1 - sa)) / oa : 0;
            p[i] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 255.f)));
        };
        mix(0, c.r), mix(1, c.g), mix(2, c.b);
        p[3] = static_cast<std::uint8_t>(std::lround(oa * 255.f));
    }

    int m_W, m_H;
    std::vector<std::uint8_t> m_Pixels;
};

// Shapes in pixel coordinates, y downwards.
Inside RoundRect(float x, float y, float w, float h, float r) {
    return [=](float px, float py) {
        float cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
        float dx = px - cx, dy = py - cy;
        return px >= x && px <= x + w && py >= y && py <= y + h && dx * dx + dy * dy <= r * r;
    };
}
Inside Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float px, float py) {
        float dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}
Inside Polygon(std::vector<SDL_FPoint> pts) {
    return [pts](float px, float py) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
            if ((pts[i].y > py) != (pts[j].y > py) && px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) in = !in;
        return in;
    };
}

// A shape drawn with an outline of `o` pixels around it.
void OutlinedRoundRect(Canvas& c, float x, float y, float w, float h, float r, Rgba fill, float o = 3) {
    c.Fill(RoundRect(x, y, w, h, r + o), kOutline);
    c.Fill(RoundRect(x + o, y + o, w - 2 * o, h - 2 * o, r), fill);
}
void OutlinedEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgba fill, float o = 3) {
    c.Fill(Ellipse(cx, cy, rx, ry), kOutline);
    c.Fill(Ellipse(cx, cy, rx - o, ry - o), fill);
}
// A polygon with its outline: the same points pushed out from their centre.
void OutlinedPolygon(Canvas& c, const std::vector<SDL_FPoint>& pts, Rgba fill, float o = 3) {
    float cx = 0, cy = 0;
    for (auto p : pts) cx += p.x, cy += p.y;
    cx /= static_cast<float>(pts.size()), cy /= static_cast<float>(pts.size());
    std::vector<SDL_FPoint> outer, inner;
    for (auto p : pts) {
        float dx = p.x - cx, dy = p.y - cy, len = std::max(1.f, std::sqrt(dx * dx + dy * dy));
        outer.push_back({p.x + dx / len * o * 0.5f, p.y + dy / len * o * 0.5f});
        inner.push_back({p.x - dx / len * o * 0.5f, p.y - dy / len * o * 0.5f});
    }
    c.Fill(Polygon(outer), kOutline);
    c.Fill(Polygon(inner), fill);
}

// A fixed pseudo-random sequence for speckles, the same on every run.
struct Lcg {
    std::uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
};

void Speckles(Canvas& c, float x, float y, float w, float h, Rgba color, int count, std::uint32_t seed, float rmin, float rmax) {
    Lcg rng{seed};
    for (int i = 0; i < count; ++i) {
        float px = x + rng.Next() * w, py = y + rng.Next() * h, r = rmin + rng.Next() * (rmax - rmin);
        c.Fill(Ellipse(px, py, r * 1.3f, r), color);
    }
}

struct Sprite {
    std::string name;
    int w, h;
    std::function<void(Canvas&)> draw;
};

const Rgba kRock{122, 92, 70}, kRockDark{92, 68, 52}, kFloor{170, 140, 100}, kWood{150, 100, 56}, kGold{246, 196, 52}, kOre{226, 170, 60},
    kGreen{88, 182, 74}, kBlue{70, 140, 214}, kRed{210, 72, 60}, kGem{60, 200, 130}, kSteel{150, 160, 170}, kPanel{36, 44, 60, 230},
    kSkin{240, 196, 160}, kYellow{246, 210, 60}, kOrange{236, 140, 50}, kGrass{110, 170, 70}, kSky{150, 200, 240};

void Coin(Canvas& c, Rgba fill, bool dollar) {
    float s = static_cast<float>(c.W());
    OutlinedEllipse(c, s / 2, s / 2, s / 2 - 1, s / 2 - 1, fill, s / 16);
    c.Fill(Ellipse(s / 2, s / 2, s * 0.3f, s * 0.3f), Shade(fill, 0.85f));
    if (dollar) {
        // An "S" made of two arcs and a bar.
        c.Fill(RoundRect(s * 0.46f, s * 0.2f, s * 0.08f, s * 0.6f, 1), Shade(fill, 0.55f));
        c.Fill(RoundRect(s * 0.34f, s * 0.3f, s * 0.32f, s * 0.1f, s * 0.05f), Shade(fill, 0.55f));
        c.Fill(RoundRect(s * 0.34f, s * 0.45f, s * 0.32f, s * 0.1f, s * 0.05f), Shade(fill, 0.55f));
        c.Fill(RoundRect(s * 0.34f, s * 0.6f, s * 0.32f, s * 0.1f, s * 0.05f), Shade(fill, 0.55f));
        c.Fill(RoundRect(s * 0.34f, s * 0.3f, s * 0.1f, s * 0.25f, s * 0.05f), Shade(fill, 0.55f));
        c.Fill(RoundRect(s * 0.56f, s * 0.45f, s * 0.1f, s * 0.25f, s * 0.05f), Shade(fill, 0.55f));
    }
}

void Arrow(Canvas& c, bool up) {
    float s = static_cast<float>(c.W());
    OutlinedEllipse(c, s / 2, s / 2, s / 2 - 1, s / 2 - 1, kOrange, 4);
    std::vector<SDL_FPoint> tri = up ? std::vector<SDL_FPoint>{{s * 0.5f, s * 0.22f}, {s * 0.8f, s * 0.62f}, {s * 0.2f, s * 0.62f}}
                                     : std::vector<SDL_FPoint>{{s * 0.2f, s * 0.38f}, {s * 0.8f, s * 0.38f}, {s * 0.5f, s * 0.78f}};
    c.Fill(Polygon(tri), kWhite);
}

void Button(Canvas& c, Rgba fill) {
    float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    OutlinedRoundRect(c, 1, 1, w - 2, h - 2, h * 0.25f, fill, 4);
    c.Fill(RoundRect(10, 8, w - 20, h * 0.28f, h * 0.12f), Shade(fill, 1.18f));
}

std::vector<Sprite> AllSprites() {
    std::vector<Sprite> s;
    // The rock of a shaft: a brown block with darker stones.
    s.push_back({"shaft_rock", 256, 128, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 256, 128, 0), kRock);
                     Speckles(c, 0, 0, 256, 128, kRockDark, 40, 7, 4, 10);
                     Speckles(c, 0, 0, 256, 128, Shade(kRock, 1.2f), 18, 11, 2, 5);
                 }});
    // The tunnel of a shaft: dark room with a plank floor.
    s.push_back({"shaft_tunnel", 256, 96, [](Canvas& c) {
                     OutlinedRoundRect(c, 0, 0, 256, 96, 10, Rgba{58, 44, 36}, 4);
                     c.Fill(RoundRect(4, 74, 248, 18, 2), kFloor);
                     for (int i = 0; i < 8; ++i) c.Fill(RoundRect(4 + 32.f * static_cast<float>(i), 74, 3, 18, 0), Shade(kFloor, 0.7f));
                     c.Fill(RoundRect(20, 6, 10, 70, 2), kWood);
                     c.Fill(RoundRect(226, 6, 10, 70, 2), kWood);
                     c.Fill(RoundRect(16, 4, 224, 10, 2), kWood);
                 }});
    // The ore face at the end of a tunnel.
    s.push_back({"ore_vein", 96, 96, [](Canvas& c) {
                     OutlinedPolygon(c, {{10, 90}, {20, 30}, {48, 8}, {80, 24}, {90, 90}}, kRockDark, 4);
                     Speckles(c, 24, 30, 52, 50, kGold, 9, 3, 4, 7);
                 }});
    s.push_back({"ore_pile", 96, 48, [](Canvas& c) {
                     OutlinedEllipse(c, 48, 40, 46, 30, kOre, 3);
                     c.Fill(RoundRect(0, 40, 96, 8, 0), Rgba{0, 0, 0, 0});
                     Speckles(c, 20, 18, 56, 18, Shade(kOre, 1.2f), 8, 5, 2, 4);
                 }});
    s.push_back({"ore", 32, 32, [](Canvas& c) { OutlinedPolygon(c, {{4, 24}, {10, 6}, {24, 4}, {29, 20}, {18, 29}}, kOre, 3); }});
    // A miner: helmet, head, body, legs and a pickaxe.
    s.push_back({"miner", 64, 96, [](Canvas& c) {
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
                     c.Fill(RoundRect(14, 26, 68, 56, 3), Rgba{80, 88, 100});
                     for (int i = 0; i < 4; ++i) c.Fill(RoundRect(18 + 16.f * static_cast<float>(i), 26, 4, 56, 1), Shade(kSteel, 1.1f));
                     OutlinedRoundRect(c, 40, 0, 16, 18, 4, Shade(kSteel, 0.8f), 3);
                 }});
    s.push_back({"lift_rope", 16, 64, [](Canvas& c) {
                     c.Fill(RoundRect(4, 0, 8, 64, 0), kOutline);
                     c.Fill(RoundRect(6, 0, 4, 64, 0), Rgba{180, 160, 120});
                 }});
    s.push_back({"lift_shaft", 64, 128, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 64, 128, 0), Rgba{52, 40, 34});
                     c.Fill(RoundRect(0, 0, 6, 128, 0), kWood);
                     c.Fill(RoundRect(58, 0, 6, 128, 0), kWood);
                     for (int i = 0; i < 4; ++i) c.Fill(RoundRect(0, 30.f * static_cast<float>(i) + 10, 64, 5, 0), Shade(kWood, 0.8f));
                 }});
    s.push_back({"lift_head", 128, 128, [](Canvas& c) {
                     OutlinedPolygon(c, {{10, 126}, {30, 20}, {98, 20}, {118, 126}}, Rgba{0, 0, 0, 0}, 6);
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
                     OutlinedRoundRect(c, 24, 64, 208, 124, 4, Rgba{206, 170, 120}, 5);
                     for (int i = 0; i < 6; ++i) c.Fill(RoundRect(30 + 34.f * static_cast<float>(i), 70, 3, 112, 0), Shade(Rgba{206, 170, 120}, 0.8f));
                     OutlinedRoundRect(c, 88, 104, 80, 84, 4, kWood, 4);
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
                     c.Fill(RoundRect(0, 14, 256, 4, 0), Shade(kGrass, 0.7f));
                     Speckles(c, 0, 22, 256, 40, kRockDark, 16, 19, 3, 7);
                 }});
    s.push_back({"surface_sky", 64, 64, [](Canvas& c) { c.Fill(RoundRect(0, 0, 64, 64, 0), kSky); }});
    // Currency and HUD icons.
    s.push_back({"coin", 64, 64, [](Canvas& c) { Coin(c, kGold, false); }});
    s.push_back({"soft_currency", 64, 64, [](Canvas& c) { Coin(c, kGold, true); }});
    s.push_back({"hard_currency", 64, 64, [](Canvas& c) {
                     OutlinedPolygon(c, {{32, 60}, {4, 24}, {16, 6}, {48, 6}, {60, 24}}, kGem, 4);
                     c.Fill(Polygon({{16, 10}, {48, 10}, {40, 24}, {24, 24}}), Shade(kGem, 1.3f));
                 }});
    s.push_back({"income_icon", 64, 64, [](Canvas& c) {
                     Coin(c, kGold, false);
                     c.Fill(Polygon({{32, 12}, {50, 34}, {38, 34}, {38, 52}, {26, 52}, {26, 34}, {14, 34}}), kGreen);
                 }});
    s.push_back({"hud_panel", 256, 64, [](Canvas& c) {
                     c.Fill(RoundRect(0, 0, 256, 64, 30), kPanel);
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
    s.push_back({"arrow_up", 64, 64, [](Canvas& c) { Arrow(c, true); }});
    s.push_back({"arrow_down", 64, 64, [](Canvas& c) { Arrow(c, false); }});
    s.push_back({"notify_button", 80, 80, [](Canvas& c) {
                     OutlinedEllipse(c, 40, 40, 38, 38, kBlue, 4);
                     c.Fill(Ellipse(40, 30, 26, 14), Shade(kBlue, 1.2f));
                 }});
    s.push_back({"notify_badge", 24, 24, [](Canvas& c) { OutlinedEllipse(c, 12, 12, 11, 11, kRed, 2); }});
    // The manager's seat: a chair, and the manager who sits in it.
    s.push_back({"manager_seat", 64, 64, [](Canvas& c) {
                     OutlinedRoundRect(c, 14, 4, 36, 34, 6, kRed);
                     OutlinedRoundRect(c, 8, 34, 48, 14, 4, Shade(kRed, 0.8f));
                     OutlinedRoundRect(c, 12, 46, 6, 16, 1, kWood, 2);
                     OutlinedRoundRect(c, 46, 46, 6, 16, 1, kWood, 2);
                 }});
    s.push_back({"manager", 64, 96, [](Canvas& c) {
                     OutlinedRoundRect(c, 14, 40, 36, 50, 8, Rgba{60, 60, 70});
                     c.Fill(Polygon({{28, 42}, {36, 42}, {34, 70}, {30, 70}}), kRed);
                     OutlinedEllipse(c, 32, 26, 15, 15, kSkin);
                     c.Fill(Ellipse(27, 25, 2, 2.5f), kOutline);
                     c.Fill(Ellipse(37, 25, 2, 2.5f), kOutline);
                     OutlinedRoundRect(c, 16, 8, 32, 10, 4, Rgba{50, 40, 30});
                 }});
    s.push_back({"popup_plate", 256, 96, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 252, 92, 18, Rgba{250, 240, 220}, 5); }});
    s.push_back({"icon_settings", 96, 96, [](Canvas& c) {
                     std::vector<SDL_FPoint> gear;
                     for (int i = 0; i < 32; ++i) {
                         const float a = static_cast<float>(i) * 3.14159265f / 16.f;
                         const float r = (i / 2) % 2 ? 34.f : 44.f;
                         gear.push_back({48 + std::cos(a) * r, 48 + std::sin(a) * r});
                     }
                     OutlinedPolygon(c, gear, kSteel, 5);
                     OutlinedEllipse(c, 48, 48, 14, 14, Rgba{60, 66, 80}, 4);
                 }});
    // The manager abilities' icons, one look per ability.
    const struct {
        const char* name;
        Rgba color;
    } effects[] = {{"manager_effect_sale", kGold}, {"manager_effect_movespeed", kBlue}, {"manager_effect_loadspeed", kGreen}, {"manager_effect_cargoamount", kOrange}};
    for (const auto& effect : effects)
        s.push_back({effect.name, 64, 64, [color = effect.color](Canvas& c) {
                         OutlinedEllipse(c, 32, 32, 31, 31, color, 4);
                         c.Fill(Polygon({{36, 8}, {18, 36}, {30, 36}, {26, 56}, {46, 26}, {34, 26}}), kWhite);
                     }});
    s.push_back({"shadow", 64, 16, [](Canvas& c) { c.Fill(Ellipse(32, 8, 31, 7), Rgba{0, 0, 0, 255}); }});
    s.push_back({"white", 8, 8, [](Canvas& c) { c.Fill(RoundRect(0, 0, 8, 8, 0), kWhite); }});
    // Per island and location: the soft coin of each island, and the ore and shaft rock of
    // each location, tinted by island so the islands read apart.
    const Rgba islandTint[6] = {kGold, Rgba{200, 210, 225}, Rgba{240, 120, 90}, Rgba{120, 220, 240}, Rgba{190, 140, 240}, Rgba{160, 230, 120}};
    for (int island = 1; island <= 6; ++island) {
        const Rgba tint = islandTint[island - 1];
        s.push_back({"icon_soft_island" + std::to_string(island), 64, 64, [tint](Canvas& c) { Coin(c, tint, true); }});
        // The heap of coins the offline-income window shows: flat coins stacked in three rows.
        s.push_back({"lot_of_money_island" + std::to_string(island), 192, 144, [tint](Canvas& c) {
                         const float rows[3][2] = {{112, 5}, {82, 4}, {52, 3}};
                         for (int row = 0; row < 3; ++row) {
                             const int count = static_cast<int>(rows[row][1]);
                             const float left = 96 - static_cast<float>(count) * 16;
                             for (int i = 0; i < count; ++i) {
                                 const float cx = left + 16 + static_cast<float>(i) * 32;
                                 OutlinedEllipse(c, cx, rows[row][0], 22, 14, tint, 3);
                                 c.Fill(Ellipse(cx, rows[row][0] - 2, 12, 6), Shade(tint, 0.85f));
                             }
                         }
                         OutlinedEllipse(c, 96, 30, 24, 16, Shade(tint, 1.1f), 3);
                     }});
        for (int location = 1; location <= 5; ++location) {
            const Rgba ore = Shade(tint, 0.8f + 0.08f * static_cast<float>(location));
            s.push_back({"icon_ore_" + std::to_string(island) + "_" + std::to_string(location), 32, 32, [ore](Canvas& c) { OutlinedPolygon(c, {{4, 24}, {10, 6}, {24, 4}, {29, 20}, {18, 29}}, ore, 3); }});
            const Rgba rock = Shade(kRock, 0.8f + 0.06f * static_cast<float>(location));
            const std::uint32_t seed = static_cast<std::uint32_t>(island * 10 + location);
            s.push_back({"shaft_ground_" + std::to_string(island) + "_" + std::to_string(location), 256, 128, [rock, ore, seed](Canvas& c) {
                             c.Fill(RoundRect(0, 0, 256, 128, 0), rock);
                             Speckles(c, 0, 0, 256, 128, Shade(rock, 0.75f), 40, seed, 4, 10);
                             Speckles(c, 0, 0, 256, 128, Shade(ore, 0.9f), 6, seed + 100, 2, 4);
                         }});
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : "assets/Sprites";
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "sprite-gen: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }
    int failed = 0;
    for (const Sprite& sprite : AllSprites()) {
        Canvas canvas(sprite.w, sprite.h);
        sprite.draw(canvas);
        std::string path = (out / (sprite.name + ".png")).string();
        if (!canvas.Save(path)) {
            std::fprintf(stderr, "sprite-gen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
