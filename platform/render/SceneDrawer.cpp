/*
 * Paints the UI's render queue with SDL: Draw clears the frame, then sets the clip for an item and
 * hands it to the method for its kind. Those methods map the item's corners or origin through
 * ToPixels and end in textured triangles or copies of text pieces. Quads list their corners as
 * bottom-left, top-left, top-right, bottom-right throughout, and the texture coordinates and index
 * lists depend on that order. The frame size and camera are set at the start of Draw and hold for
 * that pass, so nothing may be mapped before then.
 */
#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace render {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
SDL_Color ToSdl(ui::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
ui::Color Mul(ui::Color a, ui::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
ui::Vector2 Mix(ui::Vector2 a, ui::Vector2 b, float t) { return a + (b - a) * t; }

// Column and row of an alignment: 0 left/top, 1 centre, 2 right/bottom.
void Align(ui::TextAlignment a, int& column, int& row) {
    // Relies on the enum counting row by row from the upper left: value 5 gives column 2 and row
    // 1, the right end of the middle row.
    int i = static_cast<int>(a);
    column = i % 3;
    row = i / 3;
}

}  // namespace

// Fails only for a world-space point when there is no main camera; callers then leave the item
// undrawn.
bool SceneDrawer::ToPixels(bool screenSpace, Vec p, Vec& out) const {
    if (!screenSpace) {
        if (!m_Camera) return false;
        p = m_Camera->WorldToScreenPoint(p);
    }
    // UI heights count from the bottom and SDL's from the top: in a 960 pixel high frame, y 900
    // becomes 60.
    out = {p.x, static_cast<float>(m_Height) - p.y};
    return true;
}

void SceneDrawer::Quad(SDL_Texture* texture, const Vec px[4], const float uv[4][2], ui::Color color) {
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{px[i].x, px[i].y}, c, {uv[i][0], uv[i][1]}};
    // Two triangles that share the diagonal from bottom-left to top-right.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_Renderer, texture, v, 4, indices, 6);
}

// Draws a radial fill as a fan of triangles around the quad's centre. The outline is worked out in
// the unit square and then mapped onto the corners, so it follows a stretched or turned element.
void SceneDrawer::Fan(SDL_Texture* texture, const Vec px[4], float fill, int origin, bool clockwise, ui::Color color) {
    SDL_Color c = ToSdl(color);
    if (c.a == 0 || fill <= 0) return;
    // Points of the unit square (u right, v up) onto the quad bottom-left, top-left, top-right, bottom-right.
    auto at = [&](float u, float v) { return px[0] + (px[3] - px[0]) * u + (px[1] - px[0]) * v; };
    const float start[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float a0 = start[std::clamp(origin, 0, 3)];
    // Angles grow counterclockwise because v points up, so a clockwise fill sweeps negatively: a
    // quarter from the bottom runs from -90 to -180 degrees, ending at the left.
    float sweep = fill * 360.f * (clockwise ? -1.f : 1.f);
    // One step for each 6 degrees begun, and at least two: a quarter fill takes 15.
    int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 6.f)));
    std::vector<SDL_Vertex> v;
    Vec center = at(0.5f, 0.5f);
    v.push_back({{center.x, center.y}, c, {0.5f, 0.5f}});
    for (int i = 0; i <= steps; ++i) {
        float a = (a0 + sweep * static_cast<float>(i) / static_cast<float>(steps)) * 3.14159265f / 180.f;
        float dx = std::cos(a), dy = std::sin(a);
        // Stretches the direction until it meets the square's edge. At 0 degrees t is 0.5 and the
        // point is (1, 0.5); at 45 degrees t is about 0.707 and the point is the corner (1, 1).
        float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        float u = 0.5f + dx * t, w = 0.5f + dy * t;
        Vec p = at(u, w);
        v.push_back({{p.x, p.y}, c, {u, 1 - w}});
    }
    std::vector<int> indices;
    // Vertex 0 is the centre, and neighbouring outline points form a triangle with it.
    for (int i = 1; i < static_cast<int>(v.size()) - 1; ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(m_Renderer, texture, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void SceneDrawer::Label(const std::string& text, const Vec px[4], ui::Color under, float alpha, bool corner) {
    if (text.empty()) return;
    float w = std::fabs(px[2].x - px[0].x), h = std::fabs(px[0].y - px[1].y);
    if (w < 8 || h < 6) return;
    // A UI element usually has its own content: its sprite's name goes small into a corner.
    float size = std::min({h * (corner ? 0.22f : 0.35f), w / (0.62f * static_cast<float>(std::max<std::size_t>(text.size(), 1))), corner ? 14.f : 28.f});
    // The smallest of three limits decides: a 100 by 40 pixel box with a 5 byte name gets min(14,
    // 32.3, 28) = 14 in the centre, or 8.8 in the corner. Below 6 the name is left out.
    if (size < 6) return;
    auto piece = m_Fonts.Render(m_Renderer, text, size, false, false);
    if (!piece.texture) return;
    // Weighs the colour's brightness to choose dark letters on a light box and light letters on a
    // dark one.
    float lum = 0.299f * under.r + 0.587f * under.g + 0.114f * under.b;
    Uint8 shade = lum > 0.55f ? 20 : 245;
    SDL_SetTextureColorMod(piece.texture, shade, shade, shade);
    SDL_SetTextureAlphaMod(piece.texture, Byte(alpha * (corner ? 0.6f : 1.f)));
    float cx = (px[0].x + px[2].x) / 2, cy = (px[0].y + px[2].y) / 2;
    SDL_FRect dst{cx - piece.width / 2.f, cy - piece.height / 2.f, static_cast<float>(piece.width), static_cast<float>(piece.height)};
    // Pixel y grows downwards, so the smaller values give the upper left corner; the offsets keep
    // the name off the edges.
    if (corner) {
        dst.x = std::min(px[0].x, px[2].x) + 3;
        dst.y = std::min(px[0].y, px[1].y) + 2;
    }
    SDL_RenderCopyF(m_Renderer, piece.texture, nullptr, &dst);
}

void SceneDrawer::Box(const std::string& sprite, const Vec px[4], ui::Color tint, float alpha, std::optional<ui::Image*> image) {
    SDL_Texture* texture = m_Sprites.Get(m_Renderer, sprite);
    ui::Color base = texture || sprite.empty() ? ui::Color{1, 1, 1, 1} : Sprites::ColorOf(sprite);
    ui::Color color = Mul(base, tint);
    color.a *= alpha;
    const float uv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    ui::Image* img = image ? *image : nullptr;
    // A complete fill falls through to the gradient or the plain quad, which cover the whole
    // element.
    if (img && img->type == ui::ImageType::Filled && img->GetFillAmount() < 1) {
        float f = img->GetFillAmount();
        if (img->fillMethod == ui::FillMethod::Horizontal || img->fillMethod == ui::FillMethod::Vertical) {
            bool horizontal = img->fillMethod == ui::FillMethod::Horizontal;
            bool fromEnd = img->fillOrigin == 1;
            Vec q[4] = {px[0], px[1], px[2], px[3]};
            float u[4][2];
            // Starts from the full picture. The branches below move one edge of the quad and the
            // same edge of the texture window together, so the picture is cut off and not
            // squeezed.
            std::copy(&uv[0][0], &uv[0][0] + 8, &u[0][0]);
            if (horizontal && !fromEnd) {
                // At a fill of 0.3 the right corners stop at 30 percent of the width, and u stops
                // at 0.3 with them.
                q[2] = Mix(px[1], px[2], f), q[3] = Mix(px[0], px[3], f);
                u[2][0] = u[3][0] = f;
            } else if (horizontal) {
                // Filling from the right moves the left edge instead: at 0.3, u begins at 0.7.
                q[0] = Mix(px[3], px[0], f), q[1] = Mix(px[2], px[1], f);
                u[0][0] = u[1][0] = 1 - f;
            } else if (!fromEnd) {
                // Texture v runs downwards, so a fill of 0.3 from the bottom shows v from 0.7 to
                // 1.
                q[1] = Mix(px[0], px[1], f), q[2] = Mix(px[3], px[2], f);
                u[1][1] = u[2][1] = 1 - f;
            } else {
                q[0] = Mix(px[1], px[0], f), q[3] = Mix(px[2], px[3], f);
                u[0][1] = u[3][1] = f;
            }
            Quad(texture, q, u, color);
        } else {
            // Fill methods other than horizontal and vertical are drawn as a full-circle sweep
            // around the centre.
            Fan(texture, px, f, img->fillOrigin, img->fillClockwise, color);
        }
    } else if (img && img->gradient) {
        // Corners bottom-left, top-left, top-right, bottom-right.
        const ui::Color top = Mul(color, img->gradientTop), bottom = Mul(color, img->gradientBottom);
        // SDL blends the corner colours across the triangles, which makes the gradient run from
        // bottom to top.
        const ui::Color corners[4] = {bottom, top, top, bottom};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{px[i].x, px[i].y}, ToSdl(corners[i]), {uv[i][0], uv[i][1]}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(m_Renderer, texture, v, 4, indices, 6);
    } else {
        Quad(texture, px, uv, color);
    }
    if (!texture && !sprite.empty()) Label(sprite, px, color, color.a, image.has_value());
}

// Draws a bordered sprite as a grid of nine cells. True means the image is dealt with; false sends
// DrawImage on to Box, as happens without a border or a texture.
bool SceneDrawer::Sliced(const Vec px[4], const ui::RectTransform& rt, ui::Image& image, float alpha) {
    // A fill or a gradient draws its own shape over the whole element.
    if (image.type == ui::ImageType::Filled || image.type == ui::ImageType::Tiled || image.gradient) return false;
    const Sprites::Border* border = m_Sprites.BorderOf(image.sprite);
    if (!border) return false;
    SDL_Texture* texture = m_Sprites.Get(m_Renderer, image.sprite);
    int texW = 0, texH = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH) != 0) return false;
    const ui::Rect rect = rt.GetRect();
    const Sprites::Grid g = Sprites::GridOf(*border, rect.width, rect.height, static_cast<float>(texW), static_cast<float>(texH));
    ui::Color color = image.DrawnColor();
    color.a *= alpha;
    const SDL_Color c = ToSdl(color);
    // An invisible image still counts as handled, so Box is not tried after it.
    if (c.a == 0) return true;
    // The element's unit square (x right, y up) onto its corners bottom-left, top-left,
    // top-right, bottom-right.
    auto at = [&](float x, float y) { return px[0] + (px[3] - px[0]) * x + (px[1] - px[0]) * y; };
    // Neighbouring cells share these 16 grid points, so no gap can open between them.
    SDL_Vertex v[16];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const Vec p = at(g.x[col], g.y[row]);
            v[row * 4 + col] = SDL_Vertex{{p.x, p.y}, c, {g.u[col], g.v[row]}};
        }
    // Nine cells of two triangles take 9 * 6 = 54 indices.
    int indices[54];
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // The four corners of a cell: row 1, column 2 has a = 6, b = 7, d = 10 and e = 11.
            const int a = row * 4 + col, b = a + 1, d = a + 4, e = d + 1;
            for (int i : {a, d, e, a, e, b}) indices[n++] = i;
        }
    SDL_RenderGeometry(m_Renderer, texture, v, 16, indices, n);
    return true;
}

void SceneDrawer::DrawImage(const ui::RenderItem& item, ui::Image& image) {
    auto* rt = image.GetRect();
    if (!rt) return;
    auto corners = rt->GetWorldCorners();
    Vec px[4];
    for (int i = 0; i < 4; ++i)
        if (!ToPixels(item.screenSpace, corners[i], px[i])) return;
    if (Sliced(px, *rt, image, item.alpha)) return;
    Box(image.sprite, px, image.DrawnColor(), item.alpha, &image);
}

void SceneDrawer::DrawRawImage(const ui::RenderItem& item, ui::RawImage& image) {
    auto* rt = image.GetRect();
    if (!rt) return;
    auto corners = rt->GetWorldCorners();
    Vec px[4];
    for (int i = 0; i < 4; ++i)
        if (!ToPixels(item.screenSpace, corners[i], px[i])) return;
    SDL_Texture* texture = m_Sprites.Get(m_Renderer, image.texture);
    // Without a texture the whole element becomes a labelled box, and uvRect plays no part.
    if (!texture) return Box(image.texture, px, image.DrawnColor(), item.alpha, std::nullopt);
    ui::Color color = image.DrawnColor();
    color.a *= item.alpha;
    // The unit square (u right, v up) onto the element's corners bottom-left, top-left, top-right, bottom-right.
    auto at = [&](float u, float v) { return px[0] + (px[3] - px[0]) * u + (px[1] - px[0]) * v; };
    // Each piece pairs a part of the element's unit square with the part of the texture shown
    // there.
    for (const ui::TexturePiece& piece : ui::SplitTextureWindow(image.uvRect)) {
        const ui::Rect& r = piece.rect;
        const Vec q[4] = {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.yMin())};
        // Texture rows run top down.
        const float u0 = piece.uv.xMin(), u1 = piece.uv.xMax(), v0 = 1 - piece.uv.yMin(), v1 = 1 - piece.uv.yMax();
        const float uv[4][2] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        Quad(texture, q, uv, color);
    }
}

void SceneDrawer::DrawSprite(const ui::RenderItem& item, ui::SpriteRenderer& sprite) {
    Vec corners[4];
    sprite.GetWorldCorners(corners);
    // Swapping corners while Box keeps its texture coordinates mirrors the picture in place.
    if (sprite.flipX) std::swap(corners[0], corners[3]), std::swap(corners[1], corners[2]);
    if (sprite.flipY) std::swap(corners[0], corners[1]), std::swap(corners[2], corners[3]);
    Vec px[4];
    for (int i = 0; i < 4; ++i)
        if (!ToPixels(item.screenSpace, corners[i], px[i])) return;
    Box(sprite.sprite, px, sprite.color, item.alpha, std::nullopt);
}

void SceneDrawer::DrawText(const ui::RenderItem& item, ui::Text& text) {
    auto* rt = text.GetRect();
    if (!rt) return;
    auto* go = text.GetGameObject();
    // Window pixels per unit of the text's own space.
    Vec o, up;
    if (!ToPixels(item.screenSpace, ui::LocalToWorld(go, {0, 0}), o) || !ToPixels(item.screenSpace, ui::LocalToWorld(go, {0, 1}), up)) return;
    // One unit along the text's own up direction, measured in pixels, takes in both the object's
    // scale and the camera. A zero result has to stop here, as it is divided by below.
    float scale = (up - o).Length();
    if (scale <= 0) return;
    ui::TextLayout layout = text.LayoutInRect();
    ui::Rect r = rt->GetRect();
    int column, row;
    Align(text.alignment, column, row);
    // Works in local units with y upwards. For a middle row in a rectangle of height 100 with yMax
    // 50, a layout 40 high starts at 50 - 30 = 20.
    float top = row == 0 ? r.yMax() : row == 1 ? r.yMax() - (r.height - layout.height) / 2 : r.yMin() + layout.height;
    ui::Color tint = text.stateTint;
    for (auto& line : layout.lines) {
        // The runs are drawn at the window's pixel size, whose hinted glyphs are not exactly the
        // laid-out size scaled: each run starts where the one before it ends as drawn, or a
        // coloured word would leave a gap before the full stop after it.
        std::vector<Fonts::Piece> glyphs;
        // This first pass only renders and adds up widths, because centred and right-aligned lines
        // need the full width before their first run can be placed.
        float drawn = 0;
        for (std::size_t i = 0; i < line.runs.size(); ++i) {
            const ui::TextRun& run = line.runs[i];
            glyphs.push_back(m_Fonts.Render(m_Renderer, run.text, run.fontSize * scale, run.bold, run.italic));
            const float next = i + 1 < line.runs.size() ? line.runX[i + 1] : line.width;
            drawn += glyphs.back().texture ? static_cast<float>(glyphs.back().width) / scale : next - line.runX[i];
        }
        const float width = line.runs.size() > 1 ? drawn : line.width;
        float left = column == 0 ? r.xMin() : column == 1 ? r.xMin() + (r.width - width) / 2 : r.xMax() - width;
        float x = left;
        for (std::size_t i = 0; i < line.runs.size(); ++i) {
            const ui::TextRun& run = line.runs[i];
            const Fonts::Piece& piece = glyphs[i];
            const float next = i + 1 < line.runs.size() ? line.runX[i + 1] : line.width;
            const float runLeft = line.runs.size() > 1 ? x : left + line.runX[i];
            // Advances before the checks below, so a run that cannot be drawn still takes up its
            // laid-out width.
            x += piece.texture ? static_cast<float>(piece.width) / scale : next - line.runX[i];
            Vec at;
            if (!ToPixels(item.screenSpace, ui::LocalToWorld(go, {runLeft, top}), at)) continue;
            if (!piece.texture) continue;
            ui::Color c = Mul(run.color, tint);
            // The cached texture may serve several texts, so colour and alpha are set anew before
            // each copy.
            SDL_SetTextureColorMod(piece.texture, Byte(c.r), Byte(c.g), Byte(c.b));
            SDL_SetTextureAlphaMod(piece.texture, Byte(c.a * item.alpha));
            // Runs of one line share its bottom. A glyph picture lands on whole pixels: one
            // between them is sampled a row short, which cuts the line's bottom off.
            float lineHeight = line.height * scale;
            SDL_FRect dst{std::round(at.x), std::round(at.y + lineHeight - static_cast<float>(piece.height)), static_cast<float>(piece.width),
                          static_cast<float>(piece.height)};
            SDL_RenderCopyF(m_Renderer, piece.texture, nullptr, &dst);
        }
        top -= line.height;
    }
}

void SceneDrawer::DrawTextMesh(const ui::RenderItem& item, ui::TextMesh& mesh) {
    auto* go = mesh.GetGameObject();
    Vec o, up;
    if (!ToPixels(item.screenSpace, ui::LocalToWorld(go, {0, 0}), o) || !ToPixels(item.screenSpace, ui::LocalToWorld(go, {0, 1}), up)) return;
    float px = mesh.fontSize * (up - o).Length();
    if (px < 1) return;
    auto runs = mesh.richText ? ui::RichText::Parse(mesh.text, px, mesh.color) : std::vector<ui::TextRun>{{mesh.text, px, false, false, mesh.color}};
    // Split the runs into lines.
    struct Piece {
        Fonts::Piece piece;
        ui::Color color;
    };
    // Begins with one line so that back() is valid from the start; a new run carries on the line
    // where the previous run stopped.
    std::vector<std::vector<Piece>> lines(1);
    for (auto& run : runs) {
        std::size_t start = 0;
        // The end position is allowed so that a trailing newline finishes normally: "a\n" gives
        // one line with "a" and one empty line, which still takes up height.
        while (start <= run.text.size()) {
            auto end = run.text.find('\n', start);
            std::string part = run.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!part.empty()) lines.back().push_back({m_Fonts.Render(m_Renderer, part, run.fontSize, run.bold, run.italic), run.color});
            if (end == std::string::npos) break;
            lines.emplace_back();
            start = end + 1;
        }
    }
    int column, row;
    Align(mesh.alignment, column, row);
    float lineHeight = px * 1.2f;
    float total = lineHeight * static_cast<float>(lines.size());
    // The object's origin is the anchor: the text hangs below it, is centred on it or stands above
    // it. Three lines at 20 pixels are 72 high, so centred text starts 36 above.
    float y = row == 0 ? o.y : row == 1 ? o.y - total / 2 : o.y - total;
    for (auto& line : lines) {
        float width = 0;
        for (auto& p : line) width += static_cast<float>(p.piece.width);
        float x = column == 0 ? o.x : column == 1 ? o.x - width / 2 : o.x - width;
        for (auto& p : line) {
            if (!p.piece.texture) continue;
            SDL_SetTextureColorMod(p.piece.texture, Byte(p.color.r), Byte(p.color.g), Byte(p.color.b));
            SDL_SetTextureAlphaMod(p.piece.texture, Byte(p.color.a * item.alpha));
            SDL_FRect dst{x, y + lineHeight - static_cast<float>(p.piece.height), static_cast<float>(p.piece.width), static_cast<float>(p.piece.height)};
            SDL_RenderCopyF(m_Renderer, p.piece.texture, nullptr, &dst);
            x += static_cast<float>(p.piece.width);
        }
        y += lineHeight;
    }
}

void SceneDrawer::SetClip(const ui::RenderItem& item) {
    if (!item.clipped) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return;
    }
    Vec a, b;
    // A clip that cannot be mapped is left as it was; the item uses the same mapping, so it is not
    // drawn either.
    if (!ToPixels(item.screenSpace, item.clip.min(), a) || !ToPixels(item.screenSpace, item.clip.max(), b)) return;
    // Mapping flips y, so the clip's minimum corner ends up at the bottom; taking minimums and
    // absolute differences restores an upper left corner with a positive size.
    SDL_Rect r{static_cast<int>(std::floor(std::min(a.x, b.x))), static_cast<int>(std::floor(std::min(a.y, b.y))),
               static_cast<int>(std::ceil(std::fabs(b.x - a.x))), static_cast<int>(std::ceil(std::fabs(b.y - a.y)))};
    if (r.w <= 0 || r.h <= 0) r = {-1, -1, 1, 1};  // nothing visible
    SDL_RenderSetClipRect(m_Renderer, &r);
}

void SceneDrawer::Draw(int width, int height) {
    // The size and camera come first because ToPixels reads both.
    m_Width = width;
    m_Height = height;
    m_Camera = ui::Camera::Main();
    ui::Color bg = m_Camera ? m_Camera->backgroundColor : ui::Color{0.08f, 0.08f, 0.1f, 1};
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_Renderer, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(m_Renderer);
    for (const ui::RenderItem& item : ui::RenderQueue::Build()) {
        if (!item.component->IsActiveAndEnabled()) continue;
        SetClip(item);
        // The static casts rely on the kind matching the component's real type; graphics are told
        // apart at run time, and a type not listed draws nothing.
        switch (item.kind) {
            case ui::RenderKind::Sprite: DrawSprite(item, *static_cast<ui::SpriteRenderer*>(item.component)); break;
            case ui::RenderKind::TextMesh: DrawTextMesh(item, *static_cast<ui::TextMesh*>(item.component)); break;
            case ui::RenderKind::Graphic:
                if (auto* image = dynamic_cast<ui::Image*>(item.component)) DrawImage(item, *image);
                else if (auto* raw = dynamic_cast<ui::RawImage*>(item.component)) DrawRawImage(item, *raw);
                else if (auto* text = dynamic_cast<ui::Text*>(item.component)) DrawText(item, *text);
                break;
            case ui::RenderKind::Collider: break;
        }
    }
    // Leaves no item's clip behind for the next user of the renderer.
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

}  // namespace render
