// The drawing kit every sprite file of sprite-gen shares: a canvas with smooth edges, a few
// shapes with outlines, the palette, and the list each file adds its sprites to.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace spritegen {

struct Rgba {
    std::uint8_t r, g, b, a = 255;
};

inline constexpr Rgba kOutline{38, 30, 28};
inline constexpr Rgba kWhite{250, 250, 245};

inline Rgba Shade(Rgba c, float k) {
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
inline Inside RoundRect(float x, float y, float w, float h, float r) {
    return [=](float px, float py) {
        float cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
        float dx = px - cx, dy = py - cy;
        return px >= x && px <= x + w && py >= y && py <= y + h && dx * dx + dy * dy <= r * r;
    };
}
inline Inside Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float px, float py) {
        float dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}
inline Inside Polygon(std::vector<SDL_FPoint> pts) {
    return [pts](float px, float py) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
            if ((pts[i].y > py) != (pts[j].y > py) && px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) in = !in;
        return in;
    };
}

// A shape drawn with an outline of `o` pixels around it.
inline void OutlinedRoundRect(Canvas& c, float x, float y, float w, float h, float r, Rgba fill, float o = 3) {
    c.Fill(RoundRect(x, y, w, h, r + o), kOutline);
    c.Fill(RoundRect(x + o, y + o, w - 2 * o, h - 2 * o, r), fill);
}
inline void OutlinedEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgba fill, float o = 3) {
    c.Fill(Ellipse(cx, cy, rx, ry), kOutline);
    c.Fill(Ellipse(cx, cy, rx - o, ry - o), fill);
}
// A polygon with its outline: the same points pushed out from their centre.
inline void OutlinedPolygon(Canvas& c, const std::vector<SDL_FPoint>& pts, Rgba fill, float o = 3) {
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

inline void Speckles(Canvas& c, float x, float y, float w, float h, Rgba color, int count, std::uint32_t seed, float rmin, float rmax) {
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
    // Pixels from each edge kept at their size when a UI image draws the sprite larger (its
    // rim and corners); 0: the whole image stretches.
    int slice = 0;
};

inline const Rgba kRock{122, 92, 70}, kRockDark{92, 68, 52}, kFloor{170, 140, 100}, kWood{150, 100, 56}, kGold{246, 196, 52}, kOre{226, 170, 60},
    kGreen{88, 182, 74}, kBlue{70, 140, 214}, kRed{210, 72, 60}, kGem{60, 200, 130}, kSteel{150, 160, 170}, kPanel{36, 44, 60, 230},
    kSkin{240, 196, 160}, kYellow{246, 210, 60}, kOrange{236, 140, 50}, kGrass{110, 170, 70}, kSky{150, 200, 240};

inline void Coin(Canvas& c, Rgba fill, bool dollar) {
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

// Hard currency: a green banknote `w` wide centred on (cx, cy), the look of its reward icon
// (a dark rim, a ring inside and a pale medallion with a bar).
inline void Banknote(Canvas& c, float cx, float cy, float w) {
    const float h = w * 0.56f, x = cx - w / 2, y = cy - h / 2, o = std::max(1.5f, w * 0.05f), line = std::max(1.2f, w * 0.03f);
    const Rgba rim{31, 95, 42}, body{92, 194, 106}, ink{47, 138, 61}, pale{191, 238, 196};
    c.Fill(RoundRect(x, y, w, h, w * 0.08f + o), rim);
    c.Fill(RoundRect(x + o, y + o, w - 2 * o, h - 2 * o, w * 0.08f), body);
    c.Fill(RoundRect(x + w * 0.08f, y + h * 0.14f, w * 0.84f, h * 0.72f, w * 0.05f), ink);
    c.Fill(RoundRect(x + w * 0.08f + line, y + h * 0.14f + line, w * 0.84f - 2 * line, h * 0.72f - 2 * line, w * 0.04f), body);
    c.Fill(Ellipse(cx, cy, h * 0.25f, h * 0.25f), pale);
    c.Fill(RoundRect(cx - w * 0.03f, cy - h * 0.18f, w * 0.06f, h * 0.36f, w * 0.02f), ink);
}

inline void Arrow(Canvas& c, bool up) {
    float s = static_cast<float>(c.W());
    OutlinedEllipse(c, s / 2, s / 2, s / 2 - 1, s / 2 - 1, kOrange, 4);
    std::vector<SDL_FPoint> tri = up ? std::vector<SDL_FPoint>{{s * 0.5f, s * 0.22f}, {s * 0.8f, s * 0.62f}, {s * 0.2f, s * 0.62f}}
                                     : std::vector<SDL_FPoint>{{s * 0.2f, s * 0.38f}, {s * 0.8f, s * 0.38f}, {s * 0.5f, s * 0.78f}};
    c.Fill(Polygon(tri), kWhite);
}

inline void Button(Canvas& c, Rgba fill) {
    float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    OutlinedRoundRect(c, 1, 1, w - 2, h - 2, h * 0.25f, fill, 4);
    c.Fill(RoundRect(10, 8, w - 20, h * 0.28f, h * 0.12f), Shade(fill, 1.18f));
}

// A file of sprites adds itself with `static const bool kAdded = AddSprites(&MySprites);`.
using SpriteList = void (*)(std::vector<Sprite>&);
inline std::vector<SpriteList>& SpriteLists() {
    static std::vector<SpriteList> lists;
    return lists;
}
inline bool AddSprites(SpriteList list) {
    SpriteLists().push_back(list);
    return true;
}

}  // namespace spritegen
