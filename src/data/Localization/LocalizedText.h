#pragma once
// A UI text whose content is a localization key between a fixed prefix and suffix. Its key,
// prefix, suffix and font settings are set by the scene's builder; it reads the table again
// whenever it rebuilds, which it does once per frame at most after a change, a font change or
// a language change.
#include <string>

#include "data/Localization/FontData.h"
#include "data/Localization/LocalizeMain.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Text.h"

namespace Localization {

class LocalizedText : public ui::Text {
public:
    ENGINE_CLONEABLE(LocalizedText)
    LocalizedText() = default;
    // Copies what the builder set; the copy tracks its font and language once enabled.
    LocalizedText(const LocalizedText& other);
    LocalizedText& operator=(const LocalizedText&) = delete;

    // The font the front end draws every text with.
    static constexpr const char* kBuiltInFont = "DejaVuSans.ttf";

    // Set by the scene's builder.
    FontData m_FontData = FontData::defaultFontData();
    std::string m_Prefix;
    std::string m_Suffix;
    LocalizeMain::String m_Text;

    // Format() with the key's text as {0}: what the text shows.
    std::string GetText() const;
    // Stores nothing: the shown text always comes from the key. A value other than the
    // key's text only asks for a rebuild.
    void SetText(std::string value) override;
    // The key's text without prefix and suffix.
    std::string GetPureText() const { return m_Text.Text(); }
    void SetPureText(std::string value) { SetText(std::move(value)); }
    // Prefix + "{0}" + suffix; braces in them must be doubled to show.
    std::string Format() const { return m_Prefix + "{0}" + m_Suffix; }

    const std::string& GetPrefix() const { return m_Prefix; }
    void SetPrefix(std::string value) { SetAffix(m_Prefix, std::move(value)); }
    const std::string& GetSuffix() const { return m_Suffix; }
    void SetSuffix(std::string value) { SetAffix(m_Suffix, std::move(value)); }

    const std::string& GetFont() const { return m_FontData.m_Font; }
    void SetFont(std::string font);
    void AssignDefaultFont() { SetFont(kBuiltInFont); }
    void SetFontSize(int value) { SetField(m_FontData.m_FontSize, value); }
    void SetFontStyle(FontStyle value) { SetField(m_FontData.m_FontStyle, value); }
    void SetResizeTextForBestFit(bool value) { SetField(m_FontData.m_BestFit, value); }
    void SetResizeTextMinSize(int value) { SetField(m_FontData.m_MinSize, value); }
    void SetResizeTextMaxSize(int value) { SetField(m_FontData.m_MaxSize, value); }
    void SetAlignment(ui::TextAlignment value) { SetField(m_FontData.m_Alignment, value); }
    void SetSupportRichText(bool value) { SetField(m_FontData.m_RichText, value); }
    void SetHorizontalOverflow(HorizontalWrapMode value) { SetField(m_FontData.m_HorizontalOverflow, value); }
    void SetVerticalOverflow(VerticalWrapMode value) { SetField(m_FontData.m_VerticalOverflow, value); }
    void SetAlignByGeometry(bool value);
    void SetLineSpacing(float value);

    // UI units to pixels: the canvas's scale factor (every font of the platform is rendered
    // at any size), 1 without a canvas.
    float GetPixelsPerUnit() const;
    static void RefrashLocalicationFile() { LocalizeMain::RefrashLocalicationFile(); }
    // x 0, 0.5, 1 for left, centre, right; y 1, 0.5, 0 for upper, middle, lower.
    static ui::Vector2 GetTextAnchorPivot(ui::TextAlignment anchor);

    // The fonts were measured anew: drops the cached sizes and rebuilds.
    void FontTextureChanged();

    float MinSize(int) const override { return 0; }
    // Of the composed text: the width unwrapped, the height at the rectangle's width. A
    // pending rebuild is done first, so a size is never that of an old text.
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return -1; }
    int LayoutPriority() const override { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    template <typename T>
    void SetField(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
        SetLayoutDirty();
    }
    void SetAffix(std::string& affix, std::string value);
    void SetVerticesDirty() { m_VerticesDirty = true; }
    void SetLayoutDirty() { m_LayoutDirty = true; }
    void SetAllDirty() { m_VerticesDirty = m_LayoutDirty = true; }
    void Rebuild();
    void UpdateGeometry();

    bool m_VerticesDirty = false;
    bool m_LayoutDirty = false;
    bool m_DisableFontTextureRebuiltCallback = false;
    // Sizes of the shown text, valid until the fonts change or the text does.
    struct LayoutCache {
        bool valid = false;
        std::string text;
        float width = 0;
        float heightAtWidth = -1;
        float height = 0;
    };
    mutable LayoutCache m_TextCacheForLayout;
    LocalizeMain::LanguageListener m_Language;
};

}  // namespace Localization
