#pragma once
// Sprite images by name: "assets/Sprites/<name>.png" when there is one; otherwise the sprite
// is drawn as a box in a colour made from its name.
#include <SDL.h>

#include <map>
#include <string>

#include "platform/engine/Math.h"

namespace render {

class Sprites {
public:
    Sprites() = default;
    ~Sprites();
    Sprites(const Sprites&) = delete;
    Sprites& operator=(const Sprites&) = delete;

    // The image, or null when the sprite has none (looked up once per name).
    SDL_Texture* Get(SDL_Renderer* renderer, const std::string& name);
    void Clear();

    // A steady, fairly bright colour for a name.
    static engine::Color ColorOf(const std::string& name);

private:
    std::map<std::string, SDL_Texture*> m_Textures;
};

}  // namespace render
