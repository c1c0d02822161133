#pragma once
// Draws one frame of the scene and the UI, in the render queue's order, into the current
// render target.
#include <SDL.h>

#include <optional>

#include "platform/render/Fonts.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RenderQueue.h"

namespace ui {
class Camera;
class Image;
class Text;
class TextMesh;
class SpriteRenderer;
class RawImage;
class RectTransform;
}  // namespace ui

namespace render {

class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, Fonts& fonts, Sprites& sprites) : m_Renderer(renderer), m_Fonts(fonts), m_Sprites(sprites) {}

    void Draw(int width, int height);

private:
    using Vec = ui::Vector2;
    // A point of the item's space (screen pixels, or world units through the camera) in
    // window pixels, y downwards.
    bool ToPixels(bool screenSpace, Vec p, Vec& out) const;
    void Quad(SDL_Texture* texture, const Vec px[4], const float uv[4][2], ui::Color color);
    void Fan(SDL_Texture* texture, const Vec px[4], float fill, int origin, bool clockwise, ui::Color color);
    void Box(const std::string& sprite, const Vec px[4], ui::Color tint, float alpha, std::optional<ui::Image*> image);
    // A UI image of a sprite with slice borders, in nine pieces; false when it is drawn whole.
    bool Sliced(const Vec px[4], const ui::RectTransform& rect, ui::Image& image, float alpha);
    void Label(const std::string& text, const Vec px[4], ui::Color under, float alpha, bool corner);
    void DrawImage(const ui::RenderItem& item, ui::Image& image);
    void DrawRawImage(const ui::RenderItem& item, ui::RawImage& image);
    void DrawText(const ui::RenderItem& item, ui::Text& text);
    void DrawSprite(const ui::RenderItem& item, ui::SpriteRenderer& sprite);
    void DrawTextMesh(const ui::RenderItem& item, ui::TextMesh& mesh);
    void SetClip(const ui::RenderItem& item);

    SDL_Renderer* m_Renderer;
    Fonts& m_Fonts;
    Sprites& m_Sprites;
    ui::Camera* m_Camera = nullptr;
    int m_Width = 0, m_Height = 0;
};

}  // namespace render
