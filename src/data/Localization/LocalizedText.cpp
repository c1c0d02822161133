/*
 * Composes prefix, key text and suffix, and hands the result with the font settings to the base
 * text. Setters and the font and language callbacks mark vertices or layout dirty; LateUpdate, or
 * PreferredSize if it is asked sooner, then runs Rebuild. OnEnable registers with the font tracker
 * and the language listener, and OnDisable undoes both. Measured sizes are cached beside the text
 * they belong to.
 */
#include "data/Localization/LocalizedText.h"

#include <cmath>

#include "core/CompositeFormat.h"
#include "data/Localization/LocalizedFontUpdateTracker.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Localization {

// Dirty flags, cached sizes and the language listener are left out, so the copy starts with an
// invalid cache and no listener.
LocalizedText::LocalizedText(const LocalizedText& other)
    : ui::Text(other), m_FontData(other.m_FontData), m_Prefix(other.m_Prefix), m_Suffix(other.m_Suffix), m_Text(other.m_Text) {}

// With prefix "+", suffix "%" and a key text of "10", the format is "+{0}%" and the result "+10%".
std::string LocalizedText::GetText() const { return CompositeFormat::Format(Format(), {GetPureText()}); }

void LocalizedText::SetText(std::string value) {
    const std::string localized = GetPureText();
    if (value.empty()) {
        if (!localized.empty()) SetVerticesDirty();
    } else if (value != localized) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void LocalizedText::SetAffix(std::string& affix, std::string value) {
    if (value.empty()) {
        // Clearing marks only the vertices; PreferredSize still measures again, because it
        // compares the cached text with the shown one.
        if (affix.empty()) return;
        affix.clear();
        SetVerticesDirty();
    } else if (value != affix) {
        affix = std::move(value);
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void LocalizedText::SetFont(std::string font) {
    if (m_FontData.m_Font == font) return;
    // Must come before the assignment, as the tracker finds the text by the font it currently has.
    LocalizedFontUpdateTracker::UntrackText(this);
    m_FontData.m_Font = std::move(font);
    // Only enabled texts are tracked, so the tracker never holds one that is gone.
    if (IsActiveAndEnabled()) LocalizedFontUpdateTracker::TrackText(this);
    m_TextCacheForLayout.valid = false;
    SetAllDirty();
}

void LocalizedText::SetAlignByGeometry(bool value) {
    if (m_FontData.m_AlignByGeometry == value) return;
    m_FontData.m_AlignByGeometry = value;
    SetVerticesDirty();
}

void LocalizedText::SetLineSpacing(float value) {
    // The tolerance grows with the value: 0.00001 up to a spacing of 1, 0.00002 at 2. Smaller
    // changes cause no rebuild.
    if (std::fabs(m_FontData.m_LineSpacing - value) <= 1e-5f * std::fmax(1.f, std::fabs(value))) return;
    m_FontData.m_LineSpacing = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

float LocalizedText::GetPixelsPerUnit() const {
    const ui::Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetScaleFactor() : 1.f;
}

ui::Vector2 LocalizedText::GetTextAnchorPivot(ui::TextAlignment anchor) {
    using A = ui::TextAlignment;
    switch (anchor) {
        case A::TopLeft: return {0, 1};
        case A::Top: return {0.5f, 1};
        case A::TopRight: return {1, 1};
        case A::Left: return {0, 0.5f};
        case A::Center: return {0.5f, 0.5f};
        case A::Right: return {1, 0.5f};
        case A::BottomLeft: return {0, 0};
        case A::Bottom: return {0.5f, 0};
        case A::BottomRight: return {1, 0};
    }
    return {0, 0};
}

void LocalizedText::FontTextureChanged() {
    // The flag is set while UpdateGeometry runs, so a font callback arriving then cannot mark the
    // text dirty again.
    if (IsDestroyed() || m_DisableFontTextureRebuiltCallback) return;
    m_TextCacheForLayout.valid = false;
    if (IsActiveAndEnabled()) SetAllDirty();
}

float LocalizedText::PreferredSize(int axis) const {
    if (m_VerticesDirty || m_LayoutDirty) const_cast<LocalizedText*>(this)->Rebuild();
    auto& cache = m_TextCacheForLayout;
    const std::string& shown = ui::Text::GetText();
    if (!cache.valid || cache.text != shown) {
        // The reset also puts heightAtWidth back to -1, which no real width equals, so the height
        // is measured anew below.
        cache = {};
        cache.valid = true;
        cache.text = shown;
        cache.width = Layout(0).width;
    }
    if (axis == 0) return cache.width;
    const auto* rect = GetRect();
    const float width = enableWordWrapping && rect ? rect->GetSize().x : 0;
    // Height is kept for one width: at 300 the first call measures and the next reuses it; after a
    // resize to 200 it is measured again.
    if (cache.heightAtWidth != width) {
        cache.heightAtWidth = width;
        cache.height = Layout(width).height;
    }
    return cache.height;
}

void LocalizedText::OnEnable() {
    // A disabled text is untracked and not listening, so it may have missed font or language
    // changes; hence the dropped cache and full rebuild.
    m_TextCacheForLayout.valid = false;
    LocalizedFontUpdateTracker::TrackText(this);
    m_Language.Listen([this] { SetAllDirty(); });
    SetAllDirty();
}

void LocalizedText::OnDisable() {
    LocalizedFontUpdateTracker::UntrackText(this);
    m_Language.Stop();
}

void LocalizedText::Start() { m_FontData.OnAfterDeserialize(); }

void LocalizedText::LateUpdate() {
    if (m_VerticesDirty || m_LayoutDirty) Rebuild();
}

void LocalizedText::Rebuild() {
    if (m_LayoutDirty) m_TextCacheForLayout.valid = false;
    // Cleared before the update, so a mark set during it survives for the next LateUpdate.
    m_VerticesDirty = m_LayoutDirty = false;
    UpdateGeometry();
}

void LocalizedText::UpdateGeometry() {
    // Without a font there is nothing to draw.
    if (m_FontData.m_Font.empty()) {
        ui::Text::SetText({});
        return;
    }
    m_DisableFontTextureRebuiltCallback = true;
    fontSize = static_cast<float>(m_FontData.m_FontSize);
    bold = m_FontData.m_FontStyle == FontStyle::Bold || m_FontData.m_FontStyle == FontStyle::BoldAndItalic;
    italic = m_FontData.m_FontStyle == FontStyle::Italic || m_FontData.m_FontStyle == FontStyle::BoldAndItalic;
    alignment = m_FontData.m_Alignment;
    richText = m_FontData.m_RichText;
    enableWordWrapping = m_FontData.m_HorizontalOverflow == HorizontalWrapMode::Wrap;
    // Calls the base version by name, since the override here stores nothing and would leave the
    // shown text unchanged.
    ui::Text::SetText(GetText());
    m_DisableFontTextureRebuiltCallback = false;
}

}  // namespace Localization
