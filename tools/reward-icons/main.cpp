// Draws the reward and currency icons as flat PNG images into assets/Sprites, the same bytes on
// every run:  reward-icons <assets folder>
// Shapes are signed-distance figures, sampled 4x4 per pixel for smooth edges.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Side of the square icons in pixels. The drawing coordinates below are written for 128, and Save
// puts the value into single header bytes, so it cannot exceed 255.
constexpr int kSize = 128;

// Channels run from 0 to 1, and the colour is not multiplied by its alpha; Blend and Save both
// rely on that.
struct Rgba {
    float r, g, b, a;
};

// Takes red from the top byte of 0xRRGGBB: 0x5cc26a becomes 92, 194 and 106 over 255, about 0.36,
// 0.76 and 0.42.
Rgba Hex(std::uint32_t rgb, float a = 1) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.f, static_cast<float>((rgb >> 8) & 255) / 255.f, static_cast<float>(rgb & 255) / 255.f, a};
}

// Distance to a shape: below 0 inside. Coordinates run from 0 to kSize.
using Shape = std::function<float(float, float)>;

Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// The half sizes are shrunk by the radius and the final subtraction grows the box back, which
// rounds its corners; the radius should not exceed half the shorter side. For Box(16, 50, 112,
// 108, 6) the point (118, 79) has dx = 54 - 42 = 12, so the result is 12 - 6 = 6, its distance
// from the right edge.
Shape Box(float x0, float y0, float x1, float y1, float radius = 0) {
    return [=](float x, float y) {
        float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
        float dx = std::fabs(x - cx) - hx, dy = std::fabs(y - cy) - hy;
        return std::hypot(std::max(dx, 0.f), std::max(dy, 0.f)) + std::min(std::max(dx, dy), 0.f) - radius;
    };
}
// A convex polygon, its points in either turning order.
Shape Polygon(std::vector<std::pair<float, float>> points) {
    // The largest signed distance to the edge lines, which is below 0 only when the point is on
    // the inner side of each one; hence convex shapes only. Past a corner it falls short of the
    // true distance: for a square from 0 to 10 the point (13, 14) gives 4, not 5, so grown
    // outlines keep sharp corners.
    auto outside = [points](float x, float y) {
        float d = -1e9f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto [ax, ay] = points[i];
            auto [bx, by] = points[(i + 1) % points.size()];
            float nx = by - ay, ny = ax - bx, len = std::hypot(nx, ny);
            d = std::max(d, ((x - ax) * nx + (y - ay) * ny) / len);
        }
        return d;
    };
    // The mean of the corners lies inside a convex polygon, so its sign reveals the turning order.
    // A square from 0 to 10 listed the other way round gives +5 at its centre, and the sign
    // becomes -1.
    float cx = 0, cy = 0;
    for (auto [x, y] : points) cx += x, cy += y;
    cx /= static_cast<float>(points.size()), cy /= static_cast<float>(points.size());
    // With the normals pointing inwards the centre reads as outside: turn them round.
    float sign = outside(cx, cy) > 0 ? -1.f : 1.f;
    return [=](float x, float y) {
        float d = -1e9f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto [ax, ay] = points[i];
            auto [bx, by] = points[(i + 1) % points.size()];
            float nx = (by - ay) * sign, ny = (ax - bx) * sign, len = std::hypot(nx, ny);
            d = std::max(d, ((x - ax) * nx + (y - ay) * ny) / len);
        }
        return d;
    };
}
// The band straddles the shape's edge: a width of 3 covers distances from -1.5 to 1.5.
Shape Ring(Shape shape, float width) {
    return [=](float x, float y) { return std::fabs(shape(x, y)) - width / 2; };
}

// A transparent square picture, stored row by row from the top. Later fills are blended over
// earlier ones, so the order of drawing calls decides what stays visible.
class Canvas {
public:
    Canvas() : m_Pixels(kSize * kSize, Rgba{0, 0, 0, 0}) {}

    void Fill(const Shape& shape, Rgba color) {
        for (int py = 0; py < kSize; ++py)
            for (int px = 0; px < kSize; ++px) {
                // Counts hits among 16 sample points, at 0.125, 0.375, 0.625 and 0.875 in each
                // direction. The share scales the alpha: 4 hits with alpha 0.22 blend at 0.055.
                int inside = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        if (shape(px + (sx + 0.5f) / 4, py + (sy + 0.5f) / 4) < 0) ++inside;
                if (inside) Blend(m_Pixels[py * kSize + px], color, color.a * static_cast<float>(inside) / 16.f);
            }
    }
    // The shape with a darker outline and a soft shadow below it.
    void Figure(const Shape& shape, Rgba color, Rgba outline, float width = 5) {
        // Sampling at (x - 2, y - 4) moves the shadow 2 right and 4 down. Subtracting width / 2
        // grows the shape, so a width of 5 leaves 2.5 pixels of outline showing once the colour is
        // filled on top.
        Fill([&](float x, float y) { return shape(x - 2, y - 4) - width / 2; }, Rgba{0, 0, 0, 0.22f});
        Fill([&](float x, float y) { return shape(x, y) - width / 2; }, outline);
        Fill(shape, color);
    }

    bool Save(const std::filesystem::path& file) const {
        std::vector<unsigned char> raw;
        raw.reserve(kSize * (kSize * 4 + 1));
        for (int y = 0; y < kSize; ++y) {
            // PNG rows each start with a filter byte, 0 for unfiltered, which makes the raw data
            // 128 * (512 + 1) = 65664 bytes.
            raw.push_back(0);
            for (int x = 0; x < kSize; ++x) {
                const Rgba& p = m_Pixels[y * kSize + x];
                for (float c : {p.r, p.g, p.b, p.a}) raw.push_back(static_cast<unsigned char>(std::lround(std::clamp(c, 0.f, 1.f) * 255)));
            }
        }
        // The buffer starts at zlib's worst-case size; compress2 then overwrites packedSize with
        // the real length, and the buffer is cut to it.
        uLongf packedSize = compressBound(raw.size());
        std::vector<unsigned char> packed(packedSize);
        if (compress2(packed.data(), &packedSize, raw.data(), raw.size(), 9) != Z_OK) return false;
        packed.resize(packedSize);

        std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // Appends one PNG chunk. The length counts the data alone, while the checksum covers type
        // and data, so start is taken after the length has been written.
        auto chunk = [&](const char* type, const std::vector<unsigned char>& data) {
            auto put32 = [&](std::uint32_t v) {
                // PNG numbers are big-endian: 128 is written as 0, 0, 0, 128.
                for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<unsigned char>(v >> s));
            };
            put32(static_cast<std::uint32_t>(data.size()));
            std::size_t start = png.size();
            png.insert(png.end(), type, type + 4);
            png.insert(png.end(), data.begin(), data.end());
            put32(static_cast<std::uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
        };
        // Width and height, with kSize in the lowest byte of each, then the pixel format, which
        // must agree with the four 8-bit channels packed per pixel above.
        std::vector<unsigned char> header{0, 0, 0, kSize, 0, 0, 0, kSize, 8, 6, 0, 0, 0};
        chunk("IHDR", header);
        chunk("IDAT", packed);
        chunk("IEND", {});
        // Opening an ofstream does not create folders, so the nested icon folders are made first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return static_cast<bool>(out);
    }

private:
    // Lays src over dst; alpha is passed separately because Fill has already scaled it by
    // coverage. Dividing by the combined alpha keeps the colour unmultiplied: 0.5 over an empty
    // pixel keeps src's colour with alpha 0.5, and 0.5 over an opaque one gives an even mix. The
    // early return avoids dividing by 0.
    static void Blend(Rgba& dst, Rgba src, float alpha) {
        float a = alpha + dst.a * (1 - alpha);
        if (a <= 0) return;
        dst.r = (src.r * alpha + dst.r * dst.a * (1 - alpha)) / a;
        dst.g = (src.g * alpha + dst.g * dst.a * (1 - alpha)) / a;
        dst.b = (src.b * alpha + dst.b * dst.a * (1 - alpha)) / a;
        dst.a = a;
    }
    std::vector<Rgba> m_Pixels;
};

// A green banknote; `count` notes fanned into a pile.
Canvas Money(int count) {
    Canvas c;
    for (int i = 0; i < count; ++i) {
        // Spreads the notes evenly about the centre. For three notes dy is 14, 0, -14 and dx is
        // -6, 0, 6, so later notes lie higher, further right and on top; a single note is not
        // shifted.
        float dy = (count - 1 - i) * 14.f - (count - 1) * 7.f;
        float dx = (i - (count - 1) / 2.f) * 6.f;
        auto note = Box(14 + dx, 36 + dy, 114 + dx, 92 + dy, 8);
        c.Figure(note, Hex(0x5cc26a), Hex(0x1f5f2a), 5);
        c.Fill(Ring(Box(22 + dx, 44 + dy, 106 + dx, 84 + dy, 5), 3), Hex(0x2f8a3d));
        c.Fill(Circle(64 + dx, 64 + dy, 14), Hex(0xbfeec4));
        c.Fill(Box(61 + dx, 54 + dy, 67 + dx, 74 + dy, 2), Hex(0x2f8a3d));
    }
    return c;
}

// A cut gem: a crown over a point, with light and dark facets.
Canvas Gem(Rgba light, Rgba base, Rgba dark) {
    Canvas c;
    // The facets below reuse these corners, so moving one here means moving it there as well.
    auto outline = Polygon({{34, 26}, {94, 26}, {116, 52}, {64, 110}, {12, 52}});
    c.Figure(outline, base, Rgba{dark.r * 0.6f, dark.g * 0.6f, dark.b * 0.6f, 1}, 6);
    c.Fill(Polygon({{34, 26}, {94, 26}, {82, 52}, {46, 52}}), light);
    // At 0.55 alpha the base colour shows through, which puts this facet between the light crown
    // and the dark right side.
    c.Fill(Polygon({{12, 52}, {46, 52}, {64, 110}}), Rgba{light.r, light.g, light.b, 0.55f});
    c.Fill(Polygon({{82, 52}, {116, 52}, {64, 110}}), dark);
    c.Fill(Polygon({{44, 32}, {58, 32}, {52, 44}}), Rgba{1, 1, 1, 0.7f});
    return c;
}

// A chest: a wooden box with a lid, metal bands and a lock in the rarity's colour.
Canvas Chest(Rgba band) {
    Canvas c;
    c.Figure(Box(16, 50, 112, 108, 6), Hex(0x9a5b2c), Hex(0x4a2710));
    // The lid reaches down to 58 and overlaps the body, which begins at 50, so it has to be drawn
    // after it. The bands then cross both, and the lock comes last to sit on top of the strip.
    c.Figure(Box(12, 28, 116, 58, 10), Hex(0xb86f37), Hex(0x4a2710));
    for (float x : {30.f, 98.f}) c.Fill(Box(x - 6, 28, x + 6, 108, 2), band);
    c.Fill(Box(12, 54, 116, 62), Rgba{band.r * 0.8f, band.g * 0.8f, band.b * 0.8f, 1});
    c.Figure(Box(54, 50, 74, 76, 4), band, Hex(0x3a2a10), 3);
    c.Fill(Circle(64, 61, 4), Hex(0x2a1a08));
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: reward-icons <assets folder>\n");
        return 2;
    }
    const std::filesystem::path sprites = std::filesystem::path(argv[1]) / "Sprites";
    struct Icon {
        // Path below the Sprites folder without the extension, which is added on saving.
        std::string name;
        Canvas canvas;
    };
    std::vector<Icon> icons;
    // The islands' coins are the HUD's, drawn by tools/sprite-gen.
    icons.push_back({"Icons/Currency/Hard/HardCurrencyIcon", Money(1)});
    for (int n = 1; n <= 3; ++n) icons.push_back({"Icons/Reward/art_money" + std::to_string(n), Money(n)});
    icons.push_back({"Icons/Currency/Continent/BlueGems", Gem(Hex(0x9fd8ff), Hex(0x3a8ee8), Hex(0x1d4f9c))});
    icons.push_back({"Icons/Currency/Continent/PurpleGems", Gem(Hex(0xe2b6ff), Hex(0xa056e0), Hex(0x5e2a96))});
    icons.push_back({"Icons/Currency/Continent/YellowGems", Gem(Hex(0xfff1a8), Hex(0xf2c230), Hex(0xa87a0c))});
    icons.push_back({"Icons/Reward/chest_common", Chest(Hex(0xb8bcc4))});
    icons.push_back({"Icons/Reward/chest_rare", Chest(Hex(0x4aa3f0))});
    icons.push_back({"Icons/Reward/chest_zedo", Chest(Hex(0xb46cf0))});
    icons.push_back({"Icons/Reward/chest_legendary", Chest(Hex(0xf5b82e))});
    for (const Icon& icon : icons) {
        auto file = sprites / (icon.name + ".png");
        // The first failure ends the run; icons saved before it stay on disk.
        if (!icon.canvas.Save(file)) {
            std::fprintf(stderr, "reward-icons: could not write %s\n", file.string().c_str());
            return 1;
        }
    }
    std::printf("reward-icons: %zu icons in %s\n", icons.size(), sprites.string().c_str());
    return 0;
}
