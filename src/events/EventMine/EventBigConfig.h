#pragma once
// The themes of the event mine, in the order the events rotate through them: each theme's
// title, colours, sprites of its windows, map island and currency, and its workers' clothes.
// Read from the data asset "Data/EventMine/EventBigConfig.json".
#include <memory>
#include <string>
#include <vector>

#include "events/EventMine/EventMineType.h"
#include "platform/engine/Math.h"
#include "production/Characters/EventWorkerClothes.h"

struct NamingEvent {
    // Localization key of the theme's title.
    std::string titleEvent;
    std::string description;
    engine::Color ColorText{1, 1, 1, 1};
};

struct IslandSprite {
    std::string Island;
    std::string IconIsland;
    std::string DefaultIslad;
};

struct IconsEvent {
    std::string event_icon;
    std::string event_currency_icon;
    std::vector<std::string> CurrencyIcons;
    std::string CoalEvent;
    std::string MounttainSoft;
    std::string BackBottonOpenWindow;
    std::string FlyCoin;
    engine::Color ColorBack{1, 1, 1, 1};
    std::string BackWindowPreview;
    std::string BackWindowCollect;
    std::string BottonIconOpenWindow;
    std::string Notify;
};

class EventConfig {
public:
    EventMineType eventType = EventMineType::None;
    EventWorkerClothes clothes;
    NamingEvent namingEvent;
    IslandSprite islandSprite;
    IconsEvent iconsEvent;

    EventMineType EventType() const { return eventType; }
    const NamingEvent& GetNamingEvent() const { return namingEvent; }
    const IconsEvent& GetIconsEvent() const { return iconsEvent; }
    const IslandSprite& GetIslandSprite() const { return islandSprite; }
    const EventWorkerClothes& Clothes() const { return clothes; }
    // The sprite of the first clothes entry of that slot in the list of that sex; empty when absent.
    std::string GetSpriteByTypeAndSex(Sex sex, ExtraClothes type) const;
    // Both clothes lists emptied and filled with one entry per slot, without sprites.
    void SetConfigs();
};

class EventBigConfig {
public:
    static constexpr const char* kAssetPath = "Data/EventMine/EventBigConfig.json";

    std::vector<EventConfig> eventConfigs;

    int AmountEvent() const { return static_cast<int>(eventConfigs.size()); }
    const std::vector<EventConfig>& EventConfigs() const { return eventConfigs; }
    // The first theme of that type, or null.
    const EventConfig* GetEventConfigByType(EventMineType type) const;

    // A missing or broken asset logs its error (file and entry) and gives an empty list.
    static std::shared_ptr<EventBigConfig> Load(const std::string& path = kAssetPath);
    static std::shared_ptr<EventBigConfig> Parse(const std::string& path, const std::string& text);
};
