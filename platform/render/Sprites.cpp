/*
 * Looks up sprite textures and slice borders by name and keeps every answer, a miss included, in a
 * map until Clear. BorderOf reads a slice file through ParseBorder, and GridOf turns such borders
 * into the cut lines of the nine pieces. ColorOf uses no state and works from the name alone. The
 * textures belong to this object but also to the renderer that made them, so Clear or the
 * destructor has to run before that renderer is destroyed.
 */
#include "platform/render/Sprites.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace render {

Sprites::~Sprites() { Clear(); }

// The renderer matters only on a name's first lookup; later calls return the cached texture
// whichever renderer is passed.
SDL_Texture* Sprites::Get(SDL_Renderer* renderer, const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = m_Textures.find(name); it != m_Textures.end()) return it->second;
    SDL_Texture* texture = nullptr;
    // Sprite names come from content; only plain names inside the sprites folder are read.
    if (engine::IsSafeRelativePath(name)) {
        if (auto file = engine::Resources::Resolve("Sprites/" + name + ".png")) {
            texture = IMG_LoadTexture(renderer, file->string().c_str());
            if (!texture) engine::Debug::LogError("FrontEnd >>> sprite " + file->string() + " could not be read: " + IMG_GetError());
            else SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Null is stored too, so a missing or unreadable image is neither searched for nor logged
    // again until Clear.
    m_Textures[name] = texture;
    return texture;
}

std::optional<Sprites::Border> Sprites::ParseBorder(const std::string& text) {
    std::istringstream in(text);
    Border b;
    if (!(in >> b.left >> b.bottom >> b.right >> b.top)) return std::nullopt;
    // A fifth item, as in "1 2 3 4 5", rejects the whole text.
    std::string rest;
    if (in >> rest) return std::nullopt;
    for (float v : {b.left, b.bottom, b.right, b.top})
        if (!std::isfinite(v) || v < 0) return std::nullopt;
    return b;
}

Sprites::Grid Sprites::GridOf(const Border& border, float width, float height, float texWidth, float texHeight) {
    // Two borders within `size` units, as fractions of it.
    auto across = [](float first, float last, float size, float out[4]) {
        const float sum = first + last;
        // Borders of 30 and 30 on an element 40 wide give fit 40/60, so both inner lines land at
        // 0.5 and the middle piece has no width.
        const float fit = sum > size && sum > 0 ? size / sum : 1.f;
        const float a = size > 0 ? first * fit / size : 0.f, b = size > 0 ? last * fit / size : 0.f;
        out[0] = 0, out[1] = a, out[2] = 1 - b, out[3] = 1;
    };
    Grid g{};
    across(border.left, border.right, width, g.x);
    across(border.bottom, border.top, height, g.y);
    const float texW = std::max(texWidth, 1.f), texH = std::max(texHeight, 1.f);
    // The second border gets only what the first leaves, which keeps the cut lines in order: 8 and
    // 5 pixels of a 10 pixel image become 0.8 and 0.2, so both cuts fall at 0.8.
    const float l = std::min(border.left / texW, 1.f), r = std::min(border.right / texW, 1.f - l);
    const float t = std::min(border.top / texH, 1.f), b = std::min(border.bottom / texH, 1.f - t);
    g.u[0] = 0, g.u[1] = l, g.u[2] = 1 - r, g.u[3] = 1;
    // Image rows run top down: the element's bottom is the image's last row.
    g.v[0] = 1, g.v[1] = 1 - b, g.v[2] = t, g.v[3] = 0;
    return g;
}

const Sprites::Border* Sprites::BorderOf(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = m_Borders.find(name);
    if (it == m_Borders.end()) {
        std::optional<Border> border;
        if (engine::IsSafeRelativePath(name)) {
            if (auto file = engine::Resources::Resolve("Sprites/" + name + ".slice")) {
                if (auto text = engine::ReadWholeFile(*file, 4096)) border = ParseBorder(*text);
                // A broken slice file leaves the plate stretched whole, as one without it.
                if (!border)
                    engine::Debug::LogError("FrontEnd >>> slice file " + file->string() +
                                            " is not four borders in pixels (left bottom right top); the sprite is drawn stretched");
            }
        }
        it = m_Borders.emplace(name, border).first;
    }
    // Map entries stay put when others are added, so the pointer holds until Clear.
    return it->second ? &*it->second : nullptr;
}

void Sprites::Clear() {
    for (auto& [name, texture] : m_Textures)
        if (texture) SDL_DestroyTexture(texture);
    m_Textures.clear();
    m_Borders.clear();
}

engine::Color Sprites::ColorOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    // Unsigned char keeps bytes above 127 from being sign-extended, and the unsigned product
    // wraps, so a name gives the same hash on every platform.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    float hue = static_cast<float>(h % 360) / 60.f;
    float s = 0.45f + static_cast<float>((h >> 9) % 20) / 100.f, v = 0.8f;
    // HSV to RGB: with hue 1.5 and s 0.5, c is 0.4, x 0.2 and m 0.4, which gives (0.6, 0.8, 0.4).
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

}  // namespace render
