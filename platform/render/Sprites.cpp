#include "platform/render/Sprites.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdint>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace render {

Sprites::~Sprites() { Clear(); }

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
    m_Textures[name] = texture;
    return texture;
}

void Sprites::Clear() {
    for (auto& [name, texture] : m_Textures)
        if (texture) SDL_DestroyTexture(texture);
    m_Textures.clear();
}

engine::Color Sprites::ColorOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    float hue = static_cast<float>(h % 360) / 60.f;
    float s = 0.45f + static_cast<float>((h >> 9) % 20) / 100.f, v = 0.8f;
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
