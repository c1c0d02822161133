#pragma once
// The window's font (DejaVu Sans) at any size and style, the textures of rendered text
// pieces, and the text measurer that makes the UI's preferred sizes match what is drawn.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/ui/TextMeasurer.h"

namespace render {

class Fonts {
public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    Fonts() = default;
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool Load(const std::string& path = kFontPath);
    bool IsLoaded() const { return !m_Path.empty(); }
    // A font `pixelSize` pixels high (rounded, at least 1).
    TTF_Font* Get(float pixelSize, bool bold, bool italic);
    struct Piece {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // White text to be tinted with SDL_SetTextureColorMod; cached until unused for a while.
    Piece Render(SDL_Renderer* renderer, const std::string& utf8, float pixelSize, bool bold, bool italic);
    // Drops the textures that were not used since the previous call.
    void EndFrame();
    void Clear();

    std::shared_ptr<ui::ITextMeasurer> MakeMeasurer();

private:
    struct Cached {
        Piece piece;
        bool used = true;
    };
    std::string m_Path;
    std::map<int, TTF_Font*> m_Fonts;
    std::map<std::tuple<std::string, int, int>, Cached> m_Pieces;
};

}  // namespace render
