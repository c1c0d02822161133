/*
 * Turns the JSON text of the event mine's themes into EventConfig objects and answers lookups in
 * them. Load fetches the text and hands it to Parse, which runs ReadTheme on each list entry. The
 * small readers share one rule: an absent optional key gives a default, while a value of the wrong
 * kind throws. Parse catches the throw, logs it with the entry's index and gives back an empty
 * list, so a caller gets either all themes in file order or none.
 */
#include "events/EventMine/EventBigConfig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

using nlohmann::json;

// An absent key gives an empty text, so a caller that needs the value has to check for that
// itself, as ReadTheme does for the title.
std::string Text(const json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) return {};
    if (!it->is_string()) throw std::runtime_error(fmt::format("\"{0}\" is not a text", key));
    return it->get<std::string>();
}

// An absent colour is opaque white. The parts run from 0 to 1, so [1, 0.5, 0, 1] is accepted and
// [255, 128, 0, 255] is refused.
engine::Color ReadColor(const json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) return {1, 1, 1, 1};
    if (!it->is_array() || it->size() != 4) throw std::runtime_error(fmt::format("\"{0}\" is not four numbers", key));
    float c[4];
    for (std::size_t k = 0; k < 4; ++k) {
        if (!(*it)[k].is_number() || (*it)[k].get<float>() < 0 || (*it)[k].get<float>() > 1)
            throw std::runtime_error(fmt::format("\"{0}\" holds a part outside 0..1", key));
        c[k] = (*it)[k].get<float>();
    }
    return {c[0], c[1], c[2], c[3]};
}

// The sex comes from the caller, which knows which of the two lists it is reading; the entries
// themselves do not name it.
std::vector<EventCloth> ReadClothes(const json& entry, const char* key, Sex sex) {
    std::vector<EventCloth> clothes;
    auto it = entry.find(key);
    if (it == entry.end()) return clothes;
    if (!it->is_array()) throw std::runtime_error(fmt::format("\"{0}\" is not a list", key));
    for (const json& cloth : *it) {
        auto type = ParseExtraClothes(Text(cloth, "type"));
        if (!type) throw std::runtime_error(fmt::format("\"{0}\" names a clothes slot that does not exist", key));
        clothes.push_back({*type, Text(cloth, "sprite"), sex});
    }
    return clothes;
}

// Only the event type and the title are required. The other sprites and texts may be absent and
// then stay empty.
EventConfig ReadTheme(const json& entry) {
    // The messages here are the tail of a sentence that Parse begins, giving for example:
    // eventConfigs[2] is not an object.
    if (!entry.is_object()) throw std::runtime_error("is not an object");
    EventConfig config;
    auto type = ParseEventMineType(Text(entry, "eventType"));
    if (!type || *type == EventMineType::None) throw std::runtime_error("\"eventType\" is not a theme");
    config.eventType = *type;
    // An absent group is read as an empty object, so its texts come out empty and its colours
    // white without a check for each.
    const json naming = entry.value("namingEvent", json::object());
    config.namingEvent = {Text(naming, "titleEvent"), Text(naming, "description"), ReadColor(naming, "ColorText")};
    if (config.namingEvent.titleEvent.empty()) throw std::runtime_error("\"namingEvent.titleEvent\" is empty");
    const json island = entry.value("islandSprite", json::object());
    config.islandSprite = {Text(island, "Island"), Text(island, "IconIsland"), Text(island, "DefaultIslad")};
    const json icons = entry.value("iconsEvent", json::object());
    IconsEvent& out = config.iconsEvent;
    out.event_icon = Text(icons, "event_icon");
    out.event_currency_icon = Text(icons, "event_currency_icon");
    if (auto it = icons.find("CurrencyIcons"); it != icons.end()) {
        if (!it->is_array()) throw std::runtime_error("\"CurrencyIcons\" is not a list");
        // The order matters: IconEventCurrencyInstantCash picks its sprite from this list by
        // position.
        for (const json& name : *it) {
            if (!name.is_string()) throw std::runtime_error("\"CurrencyIcons\" holds a value that is not a text");
            out.CurrencyIcons.push_back(name.get<std::string>());
        }
    }
    out.CoalEvent = Text(icons, "CoalEvent");
    out.MounttainSoft = Text(icons, "MounttainSoft");
    out.BackBottonOpenWindow = Text(icons, "BackBottonOpenWindow");
    out.FlyCoin = Text(icons, "FlyCoin");
    out.ColorBack = ReadColor(icons, "ColorBack");
    out.BackWindowPreview = Text(icons, "BackWindowPreview");
    out.BackWindowCollect = Text(icons, "BackWindowCollect");
    out.BottonIconOpenWindow = Text(icons, "BottonIconOpenWindow");
    out.Notify = Text(icons, "Notify");
    config.clothes.manWorkerCloth = ReadClothes(entry, "manWorkerCloth", Sex::Male);
    config.clothes.womanWorkerCloth = ReadClothes(entry, "womanWorkerCloth", Sex::Female);
    if (auto it = entry.find("stackExtraClothes"); it != entry.end()) {
        if (!it->is_array()) throw std::runtime_error("\"stackExtraClothes\" is not a list");
        for (const json& name : *it) {
            // A value that is not a text becomes an empty result, so it ends in the same error as
            // an unknown slot name.
            auto slot = name.is_string() ? ParseExtraClothes(name.get<std::string>()) : std::nullopt;
            if (!slot) throw std::runtime_error("\"stackExtraClothes\" names a clothes slot that does not exist");
            config.clothes.stackExtraClothes.push_back(*slot);
        }
    }
    return config;
}

}  // namespace

// The list is chosen by sex and searched by slot alone. An empty result can also mean that the
// entry exists without a sprite, as after SetConfigs.
std::string EventConfig::GetSpriteByTypeAndSex(Sex sex, ExtraClothes type) const {
    const auto& list = sex == Sex::Female ? clothes.womanWorkerCloth : clothes.manWorkerCloth;
    for (const EventCloth& cloth : list)
        if (cloth.type == type) return cloth.sprite;
    return {};
}

// The stackExtraClothes list is left as it was.
void EventConfig::SetConfigs() {
    clothes.manWorkerCloth.clear();
    clothes.womanWorkerCloth.clear();
    for (ExtraClothes slot : {ExtraClothes::Apron, ExtraClothes::Scarf, ExtraClothes::GlovesRight, ExtraClothes::GlovesLeft, ExtraClothes::Hat}) {
        clothes.manWorkerCloth.push_back({slot, {}, Sex::Male});
        clothes.womanWorkerCloth.push_back({slot, {}, Sex::Female});
    }
}

// The pointer leads into eventConfigs, so it holds only while this object lives and that list is
// not changed.
const EventConfig* EventBigConfig::GetEventConfigByType(EventMineType type) const {
    for (const EventConfig& config : eventConfigs)
        if (config.eventType == type) return &config;
    return nullptr;
}

// Never gives null: a missing asset yields a config without themes, just as a broken one does in
// Parse.
std::shared_ptr<EventBigConfig> EventBigConfig::Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("EventBigConfig >>> " + path + ": missing; the event mine has no themes");
        return std::make_shared<EventBigConfig>();
    }
    return Parse(path, *text);
}

std::shared_ptr<EventBigConfig> EventBigConfig::Parse(const std::string& path, const std::string& text) {
    auto config = std::make_shared<EventBigConfig>();
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value and
    // is caught by the check below.
    const json root = json::parse(text, nullptr, false);
    // The order of the tests matters: the [] operator on a constant JSON object may only be used
    // for a key that exists, so contains has to come before it.
    if (root.is_discarded() || !root.is_object() || !root.contains("eventConfigs") || !root["eventConfigs"].is_array()) {
        engine::Debug::LogError("EventBigConfig >>> " + path + ": not an object with the list \"eventConfigs\"; the event mine has no themes");
        return config;
    }
    const json& list = root["eventConfigs"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A theme joins the list only once it has been read in full. Errors thrown by the JSON
        // library derive from std::exception too and take the same path.
        try {
            config->eventConfigs.push_back(ReadTheme(list[i]));
        } catch (const std::exception& error) {
            // One broken theme would shift every later index: the whole list is refused.
            engine::Debug::LogError(fmt::format("EventBigConfig >>> {0}: eventConfigs[{1}] {2}; the event mine has no themes", path, i, error.what()));
            config->eventConfigs.clear();
            return config;
        }
    }
    return config;
}
