/*
 * Composes random figures from look tables that are parsed from JSON and copied into the component
 * by SetLooks. The emotion range is derived from the heads and must be found again whenever they
 * change, because GetRndCustomize draws an emotion number from it and then searches for a matching
 * head.
 */
#include "production/Scenery/PersController.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "core/RandomSource.h"
#include "production/Views/AssetJson.h"

using namespace AssetJson;

namespace {
// The result points into the list and holds only while that list is unchanged. Range is called
// even for an empty list, so the sequence of calls to the shared source does not depend on the
// tables.
template <typename T>
const T* Pick(const std::vector<T>& list) {
    int index = RandomSource::Shared().Range(0, static_cast<int>(list.size()));
    return list.empty() ? nullptr : &list[static_cast<std::size_t>(index)];
}
}  // namespace

void PersController::SetLooks(const PersLooks& looks) {
    body_colors = looks.body_colors;
    hair_colors = looks.hair_colors;
    heads = looks.heads;
    hairs = looks.hairs;
    // Without this the range would still describe the previous heads, and emotions could be drawn
    // that no new head shows.
    FindEmotionRange();
}

void PersController::FindEmotionRange() {
    // An empty list has no smallest element to read, so the range falls back to 0 and 0.
    if (heads.empty()) {
        min_emo = max_emo = 0;
        return;
    }
    auto [lo, hi] = std::minmax_element(heads.begin(), heads.end(), [](const HeadInfo& a, const HeadInfo& b) { return a.emotion_id < b.emotion_id; });
    min_emo = lo->emotion_id;
    max_emo = hi->emotion_id;
}

int PersController::GetRndEmotion() { return RandomSource::Shared().Range(min_emo, max_emo); }

PersCustomize PersController::GetRndCustomize() {
    PersCustomize look;
    // All four draws come from one shared source, so changing their order would give different
    // looks for the same random sequence.
    const ColorInfo* body = Pick(body_colors);
    const ColorInfo* hairColor = Pick(hair_colors);
    const HairInfo* hair = Pick(hairs);
    int emotion = GetRndEmotion();
    if (body) look.body_color = body->color;
    if (hairColor) look.hair_color = hairColor->color;
    if (hair) look.hair = hair->sprite;
    // The range may have gaps: heads with emotions 0 and 3 allow a draw of 1, which no head
    // matches, and the head then stays empty.
    auto head = std::find_if(heads.begin(), heads.end(), [emotion](const HeadInfo& h) { return h.emotion_id == emotion; });
    if (head != heads.end())
        look.head = head->sprite;
    else
        DebugExtension::LogError(*this, "no head with emotion " + std::to_string(emotion));
    if (!body || !hairColor || !hair) DebugExtension::LogError(*this, "a look table is empty");
    return look;
}

std::shared_ptr<PersLooks> PersLooks::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto looks = std::make_shared<PersLooks>();
    auto colors = [&](const char* key) {
        std::vector<ColorInfo> out;
        const auto& list = Array(json, key, where, true);
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The path of the entry, passed along so that an error points at the exact element.
            std::string at = Item(Member(where, key), i);
            Object(list[i], at);
            if (!Has(list[i], "color")) Fail(at, "\"color\" missing");
            out.push_back({Int(list[i], "id", at), ReadColor(list[i].at("color"), Member(at, "color"))});
        }
        return out;
    };
    looks->body_colors = colors("body_colors");
    looks->hair_colors = colors("hair_colors");
    const auto& heads = Array(json, "heads", where, true);
    for (std::size_t i = 0; i < heads.size(); ++i) {
        std::string at = Item(Member(where, "heads"), i);
        Object(heads[i], at);
        // The braces fill the fields in declaration order, so reordering HeadInfo would break this
        // line.
        looks->heads.push_back({Int(heads[i], "emotion_id", at), String(heads[i], "sprite", at)});
    }
    const auto& hairs = Array(json, "hairs", where, true);
    for (std::size_t i = 0; i < hairs.size(); ++i) {
        std::string at = Item(Member(where, "hairs"), i);
        Object(hairs[i], at);
        looks->hairs.push_back({Int(hairs[i], "id", at), String(hairs[i], "sprite", at)});
    }
    return looks;
}
