/*
 * Opens one font file at the sizes and styles asked for and turns strings into white textures,
 * keeping both in maps so that a repeated request costs a lookup. Render takes its font from Get,
 * and so does the measurer, so layout and drawing share the same font handles. EndFrame ages the
 * textures out and belongs after a frame's drawing. Clear has to run while the renderer and
 * SDL_ttf are still up.
 */
#include "platform/render/Fonts.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace render {

namespace {
int Style(bool bold, bool italic) { return (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0); }
int Pixels(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 512); }

class TtfMeasurer : public ui::ITextMeasurer {
public:
    explicit TtfMeasurer(Fonts& fonts) : m_Fonts(fonts) {}
    float Width(std::string_view utf8, const ui::TextStyle& style) override {
        if (utf8.empty()) return 0;
        int px = Pixels(style.fontSize);
        TTF_Font* font = m_Fonts.Get(static_cast<float>(px), style.bold, style.italic);
        if (!font) return m_Default.Width(utf8, style);
        int w = 0, h = 0;
        std::string text(utf8);
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return m_Default.Width(utf8, style);
        // The font was opened at a whole pixel size, so the result is scaled back to the size
        // asked for: at 13.4 the 13 pixel font is measured, and 130 becomes 134.
        return static_cast<float>(w) * style.fontSize / static_cast<float>(px);
    }
    float LineHeight(const ui::TextStyle& style) override {
        int px = Pixels(style.fontSize);
        TTF_Font* font = m_Fonts.Get(static_cast<float>(px), style.bold, style.italic);
        if (!font) return m_Default.LineHeight(style);
        return static_cast<float>(TTF_FontLineSkip(font)) * style.fontSize / static_cast<float>(px);
    }

private:
    Fonts& m_Fonts;
    ui::DefaultTextMeasurer m_Default;
};
}  // namespace

Fonts::~Fonts() { Clear(); }

bool Fonts::Load(const std::string& path) {
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (!probe) {
        engine::Debug::LogError("FrontEnd >>> font " + path + " could not be opened: " + TTF_GetError());
        return false;
    }
    TTF_CloseFont(probe);
    m_Path = path;
    return true;
}

TTF_Font* Fonts::Get(float pixelSize, bool bold, bool italic) {
    if (m_Path.empty()) return nullptr;
    int px = Pixels(pixelSize);
    // The style takes the values 0 to 3, so four keys per pixel size never collide: 20 pixels in
    // bold italic gives 83.
    int key = px * 4 + Style(bold, italic);
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(m_Path.c_str(), px);
    if (font) TTF_SetFontStyle(font, Style(bold, italic));
    // A failed open is stored as null too, so the same size and style is not tried again until
    // Clear.
    m_Fonts[key] = font;
    return font;
}

Fonts::Piece Fonts::Render(SDL_Renderer* renderer, const std::string& utf8, float pixelSize, bool bold, bool italic) {
    if (utf8.empty()) return {};
    int px = Pixels(pixelSize);
    auto key = std::make_tuple(utf8, px, Style(bold, italic));
    if (auto it = m_Pieces.find(key); it != m_Pieces.end()) {
        it->second.used = true;
        return it->second.piece;
    }
    Piece piece;
    if (TTF_Font* font = Get(static_cast<float>(px), bold, italic)) {
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
            piece.texture = SDL_CreateTextureFromSurface(renderer, surface);
            piece.width = surface->w;
            piece.height = surface->h;
            SDL_FreeSurface(surface);
            if (piece.texture) SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A failed rendering is cached as an empty piece. Starting as used carries a new entry through
    // the next EndFrame; the one after drops it unless Render asked for it in between.
    m_Pieces[key] = {piece, true};
    return piece;
}

void Fonts::EndFrame() {
    for (auto it = m_Pieces.begin(); it != m_Pieces.end();) {
        if (!it->second.used) {
            if (it->second.piece.texture) SDL_DestroyTexture(it->second.piece.texture);
            it = m_Pieces.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void Fonts::Clear() {
    for (auto& [key, cached] : m_Pieces)
        if (cached.piece.texture) SDL_DestroyTexture(cached.piece.texture);
    m_Pieces.clear();
    for (auto& [key, font] : m_Fonts)
        if (font) TTF_CloseFont(font);
    m_Fonts.clear();
}

// The measurer keeps a reference to this object and must not be used after it is gone.
std::shared_ptr<ui::ITextMeasurer> Fonts::MakeMeasurer() { return std::make_shared<TtfMeasurer>(*this); }

}  // namespace render
