// Draws the sprites of the rock barrier panels: the rock, the button backgrounds, the timer
// bar, and the small icons. Every pixel comes from fixed shapes and a fixed hash, so the
// same program always writes the same files.
//   barrier-sprites --out assets/Sprites
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace {

// Draws ten sprites in memory and writes them as PNG files. A drawing function makes an Image and
// calls Fill once per shape, back to front; Fill takes the shape from one function and the paint
// from another, and Blend lays the paint over what is already there. Colors are floats from 0 to 1
// with alpha kept apart, not multiplied in, which is also how PNG stores them, so WritePng can
// round them straight to bytes. main draws the whole set before it writes the first image.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// Pixels lie row after row from the top left and start as transparent black. Nothing checks the
// range, so callers must keep x below width and y below height.
struct Image {
    int width, height;
    std::vector<Rgba> pixels;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h)) {}
    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Paints `color` over the pixel with the given coverage.
void Blend(Rgba& dst, Rgba color, float coverage) {
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    // The usual "over" rule: what the new paint leaves uncovered shows the old pixel. Paint of
    // alpha 0.5 over an opaque pixel gives 0.5 + 1 * 0.5 = 1, so opaque stays opaque.
    const float out = a + dst.a * (1 - a);
    // Both paint and pixel are fully transparent here, and going on would divide by zero.
    if (out <= 0) return;
    // The weighted sum is divided by the new alpha because colors are stored without alpha
    // multiplied in. On an empty pixel this yields exactly the paint's color, with no dark fringe
    // at soft edges.
    dst.r = (color.r * a + dst.r * dst.a * (1 - a)) / out;
    dst.g = (color.g * a + dst.g * dst.a * (1 - a)) / out;
    dst.b = (color.b * a + dst.b * dst.a * (1 - a)) / out;
    // Alpha is replaced last, since the three lines above still need the old value.
    dst.a = out;
}

// Fills where `distance` (negative inside, in pixels) says, with a one-pixel soft edge.
void Fill(Image& image, const std::function<float(float, float)>& distance, const std::function<Rgba(float, float)>& color) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Shapes are measured at pixel centers. That keeps a shape centered on 16 symmetric in
            // a 32 pixel image: columns 15 and 16 are sampled at 15.5 and 16.5.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // A distance of -0.5 or less is full coverage, 0 is half and 0.5 or more is none. The
            // edge is one pixel wide only if the function's values grow by about one per pixel.
            const float coverage = std::clamp(0.5f - distance(px, py), 0.0f, 1.0f);
            if (coverage > 0) Blend(image.At(x, y), color(px, py), coverage);
        }
}

// Signed distance to a box with center (cx, cy) and half sizes hw and hh, which include the
// rounding. The radius should not exceed the smaller half size.
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    const float qx = std::abs(x - cx) - hw + radius, qy = std::abs(y - cy) - hh + radius;
    // The first term measures outside the rounded corners, the second inside the box. For Plate's
    // box at its right edge (326, 38), qx is 162 - 162 + 16 = 16 and qy is -20, so the result is
    // 16 + 0 - 16 = 0, right on the outline.
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// A fixed hash of a lattice point, 0..1.
float Hash(int x, int y, int seed) {
    // The casts to unsigned make negative coordinates usable and let the products wrap around,
    // which is defined for unsigned numbers but not for int.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps the low 16 bits; dividing by 65535 makes both 0 and 1 reachable.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth noise in 0..1: hashes the four lattice points around (x, y) and blends between them.
// Callers divide pixel coordinates by the wanted grain, so x / 18 gives lumps about 18 pixels
// across. Different seeds give unrelated patterns.
float ValueNoise(float x, float y, int seed) {
    // floor rather than a plain cast, which would round negative values toward zero and make the
    // fractions below negative.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    // Eases the fractions so the slope is zero at lattice points and no grid lines show: 0.25
    // becomes 0.0625 * 2.5 = 0.156, while 0, 0.5 and 1 stay put.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed), c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Brightens or darkens by a factor; alpha is left alone, and the clamp keeps a bright factor from
// passing 1.
Rgba Shade(Rgba c, float f) { return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f), c.a}; }

// ---- the sprites ----

Image Rock() {
    Image image(360, 112);
    const Rgba base{0.47f, 0.40f, 0.34f, 1};
    // The rock face with a lumpy outline.
    Fill(image,
         [](float x, float y) {
             // Shifts the outline by up to 4 pixels either way. The box leaves a margin of just 4
             // pixels on each side, so a stronger bump or a larger box could be cut off at the
             // image border.
             const float bump = (ValueNoise(x / 18.0f, y / 18.0f, 3) - 0.5f) * 8.0f;
             return RoundedBox(x, y, 180, 56, 176, 52, 22) + bump;
         },
         [&](float x, float y) {
             // Coarse and fine grain with weights that add up to 1, so n stays in 0..1 and the
             // shade factor below in 0.75..1.20 before the light.
             const float n = ValueNoise(x / 14.0f, y / 14.0f, 1) * 0.6f + ValueNoise(x / 5.0f, y / 5.0f, 2) * 0.4f;
             // Falls from 1.15 at the top to 0.80 at the bottom, as if lit from above.
             const float light = 1.15f - 0.35f * (y / 112.0f);
             return Shade(base, (0.75f + 0.45f * n) * light);
         });
    // Boulders set into the face.
    const std::array<std::array<float, 3>, 9> stones{{{40, 30, 16}, {92, 78, 20}, {150, 26, 13}, {210, 84, 17}, {262, 34, 19},
                                                       {318, 76, 15}, {122, 52, 10}, {296, 22, 9}, {18, 80, 11}}};
    // A stone is x, y and radius. Its shadow, moved 2 right and 3 down, is painted first so the
    // stone covers all but the lower right rim of it.
    for (const auto& s : stones) {
        Fill(image, [&](float x, float y) { return Circle(x, y, s[0] + 2, s[1] + 3, s[2]); }, [](float, float) { return Rgba{0.18f, 0.14f, 0.12f, 0.55f}; });
        Fill(image, [&](float x, float y) { return Circle(x, y, s[0], s[1], s[2]); },
             [&](float x, float y) {
                 // The highlight sits 0.4 radii up and left of the center and fades to nothing two
                 // radii away. The factor below is thus 1.3 at the highlight and about 0.83 at the
                 // far lower right rim.
                 const float lit = std::clamp(1.0f - (std::hypot(x - s[0] + s[2] * 0.4f, y - s[1] + s[2] * 0.4f) / (s[2] * 2.0f)), 0.0f, 1.0f);
                 return Shade(Rgba{0.56f, 0.50f, 0.44f, 1}, 0.7f + 0.6f * lit);
             });
    }
    // Cracks.
    const std::array<std::array<float, 4>, 5> cracks{{{60, 10, 80, 50}, {80, 50, 70, 100}, {180, 8, 196, 60}, {196, 60, 230, 70}, {280, 60, 300, 104}}};
    // A crack is a line from (c[0], c[1]) to (c[2], c[3]). Some share an end point, such as (80,
    // 50), and so read as one bent crack.
    for (const auto& c : cracks)
        Fill(image,
             [&](float x, float y) {
                 const float dx = c[2] - c[0], dy = c[3] - c[1];
                 // The place of the nearest point along the line, 0 at its start and 1 at its end;
                 // the clamp gives rounded ends. The two ends must differ, or this divides by
                 // zero.
                 const float t = std::clamp(((x - c[0]) * dx + (y - c[1]) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
                 // Distance to that nearest point less 1.4, which makes the crack 2.8 pixels wide.
                 return std::hypot(x - c[0] - t * dx, y - c[1] - t * dy) - 1.4f;
             },
             [](float, float) { return Rgba{0.16f, 0.12f, 0.10f, 0.9f}; });
    return image;
}

// The dark box lies 2 pixels lower than the colored one, so a soft shadow shows under the button.
// It reaches down to y = 39 of 40, so there is no room to move it further.
Image Button(Rgba color) {
    Image image(136, 40);
    Fill(image, [](float x, float y) { return RoundedBox(x, y, 68, 21, 66, 18, 10); }, [](float, float) { return Rgba{0, 0, 0, 0.35f}; });
    Fill(image, [](float x, float y) { return RoundedBox(x, y, 68, 19, 66, 18, 10); },
         [&](float, float y) { return Shade(color, y < 17 ? 1.12f : 0.92f); });
    // A light rim along the top edge.
    Fill(image, [](float x, float y) { return std::max(RoundedBox(x, y, 68, 19, 66, 18, 10), 6.0f - y + 1.5f); },
         [](float, float) { return Rgba{1, 1, 1, 0.25f}; });
    return image;
}

// The dark backing of the panel's controls, so they read against the rock.
Image Plate() {
    Image image(328, 76);
    Fill(image, [](float x, float y) { return RoundedBox(x, y, 164, 38, 162, 36, 16); }, [](float, float) { return Rgba{0.10f, 0.08f, 0.07f, 0.62f}; });
    return image;
}

// The edge color goes down first and the fill is inset by 2 pixels on all sides. The radii shrink
// by 2 as well, from 9 to 7, which keeps the border even around the round ends. Both bars have the
// same size and so line up when stacked.
Image Bar(Rgba color, Rgba edge) {
    Image image(240, 20);
    Fill(image, [](float x, float y) { return RoundedBox(x, y, 120, 10, 119, 9, 9); }, [&](float, float) { return edge; });
    Fill(image, [](float x, float y) { return RoundedBox(x, y, 120, 10, 117, 7, 7); },
         [&](float, float y) { return Shade(color, y < 9 ? 1.15f : 0.95f); });
    return image;
}

Image Clock() {
    Image image(32, 32);
    Fill(image, [](float x, float y) { return Circle(x, y, 16, 16, 14); }, [](float, float) { return Rgba{0.95f, 0.95f, 0.9f, 1}; });
    // Taking the absolute distance turns the circle into a ring, here from radius 11 to 14, flush
    // with the edge of the disc below it.
    Fill(image, [](float x, float y) { return std::abs(Circle(x, y, 16, 16, 12.5f)) - 1.5f; }, [](float, float) { return Rgba{0.3f, 0.25f, 0.2f, 1}; });
    // The upright hand spans y 5 to 17 and the next one x 15 to 25, so they meet near the center
    // at three o'clock.
    Fill(image, [](float x, float y) { return RoundedBox(x, y, 16, 11, 1.3f, 6, 1.3f); }, [](float, float) { return Rgba{0.3f, 0.25f, 0.2f, 1}; });
    Fill(image, [](float x, float y) { return RoundedBox(x, y, 20, 16, 5, 1.3f, 1.3f); }, [](float, float) { return Rgba{0.3f, 0.25f, 0.2f, 1}; });
    return image;
}

Image Video() {
    Image image(32, 32);
    Fill(image, [](float x, float y) { return RoundedBox(x, y, 16, 16, 14, 11, 4); }, [](float, float) { return Rgba{0.95f, 0.35f, 0.3f, 1}; });
    Fill(image,
         [](float x, float y) {
             // A triangle pointing right.
             const float d1 = (x - 12) * -1.0f, d2 = ((y - 9) * 0.8f - (x - 12) * 0.6f), d3 = ((23 - y) * 0.8f - (x - 12) * 0.6f);
             // The largest of three half-plane distances is negative where all three are, which is
             // the triangle (12, 9), (12, 23) and about (21.3, 16). The factors 0.8 and 0.6 form a
             // unit normal, so the slanted edges are as soft as the straight one.
             return std::max({d1, -d2, -d3});
         },
         [](float, float) { return Rgba{1, 1, 1, 1}; });
    return image;
}

Image Flare() {
    Image image(24, 24);
    Fill(image,
         [](float x, float y) {
             const float dx = std::abs(x - 12), dy = std::abs(y - 12);
             // The smaller of two thin diamonds' values joins them into a four-pointed star. On an
             // axis the value is zero at 4.5 * 2.5 = 11.25 pixels from the center, just inside the
             // 12 available.
             return std::min(dx * 4 + dy, dy * 4 + dx) / 2.5f - 4.5f;
         },
         [](float, float) { return Rgba{1, 0.97f, 0.7f, 1}; });
    return image;
}

Image Coin() {
    Image image(32, 32);
    Fill(image, [](float x, float y) { return Circle(x, y, 16, 16, 14); }, [](float, float) { return Rgba{0.85f, 0.62f, 0.12f, 1}; });
    Fill(image, [](float x, float y) { return Circle(x, y, 16, 16, 11); }, [](float, float) { return Rgba{1, 0.82f, 0.25f, 1}; });
    Fill(image, [](float x, float y) { return RoundedBox(x, y, 16, 16, 2.2f, 6.5f, 1.5f); }, [](float, float) { return Rgba{0.85f, 0.62f, 0.12f, 1}; });
    return image;
}

// ---- PNG ----

void Chunk(std::ofstream& out, const char* type, const std::vector<unsigned char>& data) {
    // PNG numbers go high byte first; the shifts give that order on any machine.
    const auto put32 = [&](std::uint32_t v) {
        const unsigned char bytes[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8),
                                        static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(bytes), 4);
    };
    // The length counts the data alone, while the checksum below covers the type and the data but
    // not the length.
    put32(static_cast<std::uint32_t>(data.size()));
    out.write(type, 4);
    if (!data.empty()) out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // An empty vector may hand out a null pointer, for which crc32 returns its start value and
    // would drop the sum of the type. IEND takes this path.
    if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
    put32(static_cast<std::uint32_t>(crc));
}

bool WritePng(const Image& image, const std::filesystem::path& path) {
    std::vector<unsigned char> raw;
    for (int y = 0; y < image.height; ++y) {
        // A PNG row starts with its filter type; 0 means the bytes are stored as they are. Rock's
        // raw data is therefore 112 * (1 + 360 * 4) = 161392 bytes.
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.pixels[static_cast<std::size_t>(y * image.width + x)];
            for (float v : {p.r, p.g, p.b, p.a}) raw.push_back(static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)));
        }
    }
    // The largest size the packed data can take. compress2 replaces it with the size really used,
    // and the vector is cut to that.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
    packed.resize(size);
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.write(reinterpret_cast<const char*>(signature), 8);
    std::vector<unsigned char> header;
    for (std::uint32_t v : {static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height)})
        for (int shift : {24, 16, 8, 0}) header.push_back(static_cast<unsigned char>(v >> shift));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the rock barrier's panel sprites."};
    std::string folder = "assets/Sprites";
    app.add_option("--out", folder, "folder of the sprite images");
    CLI11_PARSE(app, argc, argv);

    const std::vector<std::pair<const char*, Image>> sprites{
        {"barrier_rock", Rock()},
        {"barrier_button_good", Button({0.30f, 0.68f, 0.25f, 1})},
        {"barrier_button_bad", Button({0.62f, 0.60f, 0.58f, 1})},
        {"barrier_plate", Plate()},
        {"barrier_bar_back", Bar({0.16f, 0.13f, 0.12f, 1}, {0.08f, 0.06f, 0.05f, 1})},
        {"barrier_bar_fill", Bar({0.98f, 0.66f, 0.16f, 1}, {0.55f, 0.32f, 0.05f, 1})},
        {"barrier_clock", Clock()},
        {"barrier_video", Video()},
        {"barrier_flare", Flare()},
        {"barrier_coin", Coin()},
    };
    std::error_code error;
    // The error is not looked at here: if the folder is missing afterwards, opening the first
    // image fails and is reported below.
    std::filesystem::create_directories(folder, error);
    for (const auto& [name, image] : sprites) {
        const auto path = std::filesystem::path(folder) / (std::string(name) + ".png");
        if (!WritePng(image, path)) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
        std::cout << path.string() << "\n";
    }
    return 0;
}
