#pragma once
// Sprite images by name: "assets/Sprites/<name>.png" when there is one; otherwise the sprite
// is drawn as a box in a colour made from its name. A plate whose rim and corners must keep
// their size however large it is drawn has a slice file beside its image,
// "assets/Sprites/<name>.slice": its left, bottom, right and top borders in pixels of the image,
// which a UI image draws at one UI unit a pixel, the middle stretched between them.
#include <SDL.h>

#include <map>
#include <optional>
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
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    // The sprite's slice borders, or null when it has no slice file (looked up once per name).
    const Border* BorderOf(const std::string& name);
    // A slice file's text read: four numbers, none negative; nothing else.
    static std::optional<Border> ParseBorder(const std::string& text);

    // The nine pieces of a sliced sprite of `texWidth` x `texHeight` pixels drawn on an element
    // of `width` x `height` UI units: the lines between them across the element (x from its
    // left, y from its bottom, 0..1) and across the image (u from its left, v from its top).
    // Borders wider than the element together shrink in proportion, as its corners must meet.
    struct Grid {
        float x[4], y[4], u[4], v[4];
    };
    static Grid GridOf(const Border& border, float width, float height, float texWidth, float texHeight);
    void Clear();

    // A steady, fairly bright colour for a name.
    static engine::Color ColorOf(const std::string& name);

private:
    std::map<std::string, SDL_Texture*> m_Textures;
    std::map<std::string, std::optional<Border>> m_Borders;
};

}  // namespace render
