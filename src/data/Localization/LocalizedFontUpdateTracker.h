#pragma once
// The enabled localized texts of each font. When the fonts are measured anew (the front end
// puts in its own), every text of a tracked font drops its cached sizes and rebuilds.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace Localization {

class LocalizedText;

class LocalizedFontUpdateTracker {
public:
    // Lists the text under its font once; a text without a font is not tracked.
    static void TrackText(LocalizedText* text);
    static void UntrackText(LocalizedText* text);
    static std::size_t TrackedCount(const std::string& font);

private:
    struct Tracked {
        std::vector<LocalizedText*> texts;
        engine::Subscription rebuilt;
    };
    static std::map<std::string, Tracked>& m_Tracked();
    static void RebuildFont(const std::string& font);
};

}  // namespace Localization
