/*
 * Groups enabled texts by font name and passes a change in text measuring on to them. The first
 * text of a font creates its entry and subscription; when the last one leaves, the entry is erased
 * with both.
 */
#include "data/Localization/LocalizedFontUpdateTracker.h"

#include <algorithm>

#include "data/Localization/LocalizedText.h"
#include "platform/ui/TextMeasurer.h"

namespace Localization {

std::map<std::string, LocalizedFontUpdateTracker::Tracked>& LocalizedFontUpdateTracker::m_Tracked() {
    static std::map<std::string, Tracked> tracked;
    return tracked;
}

void LocalizedFontUpdateTracker::TrackText(LocalizedText* text) {
    if (!text || text->GetFont().empty()) return;
    const std::string font = text->GetFont();
    auto [it, added] = m_Tracked().try_emplace(font);
    if (added) it->second.rebuilt = ui::TextMeasurer::OnChanged().Subscribe([font] { RebuildFont(font); });
    auto& texts = it->second.texts;
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

void LocalizedFontUpdateTracker::UntrackText(LocalizedText* text) {
    if (!text) return;
    // The entry is found by the text's current font, so a caller must untrack before it changes
    // the font, or the pointer stays in the old list.
    auto it = m_Tracked().find(text->GetFont());
    if (it == m_Tracked().end()) return;
    auto& texts = it->second.texts;
    texts.erase(std::remove(texts.begin(), texts.end(), text), texts.end());
    if (texts.empty()) m_Tracked().erase(it);
}

std::size_t LocalizedFontUpdateTracker::TrackedCount(const std::string& font) {
    auto it = m_Tracked().find(font);
    return it == m_Tracked().end() ? 0 : it->second.texts.size();
}

void LocalizedFontUpdateTracker::RebuildFont(const std::string& font) {
    auto it = m_Tracked().find(font);
    if (it == m_Tracked().end()) return;
    // A rebuild may enable or disable texts, and so change the list.
    auto texts = it->second.texts;
    for (LocalizedText* text : texts) {
        // Looked up anew for each text, since an earlier callback may have untracked this one or
        // erased the entry; a copied pointer is used only while still listed.
        auto now = m_Tracked().find(font);
        if (now == m_Tracked().end()) return;
        if (std::find(now->second.texts.begin(), now->second.texts.end(), text) != now->second.texts.end()) text->FontTextureChanged();
    }
}

}  // namespace Localization
