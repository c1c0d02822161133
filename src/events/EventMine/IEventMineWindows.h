#pragma once
// What the event mine's controllers ask of its windows, its HUD element and its map entry. The
// screens implement these and enter themselves in the container; the controllers fill them
// and listen to the player's choices.
#include <string>

#include "core/Timer/DateTime.h"
#include "core/Timer/RefTimer.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

class TaskEventConfig;

struct EventWindowLook {
    std::string icon;
    // The theme's localized title, and the localized welcome and description texts, each
    // with the title as {0}.
    std::string title;
    std::string welcome;
    std::string description;
    engine::Color textColor{1, 1, 1, 1};
    engine::Color backColor{1, 1, 1, 1};
    bool coldSeason = false;
};

struct PreviewWindowArgs {
    DateTime timeStartEvent;
    DateTime timeEndEvent;
    bool isActive = false;
    EventWindowLook look;
    std::string softMountineImage;
    std::string backPreview;
};

struct OpenEventWindowArgs {
    DateTime timeEndEvent;
    EventWindowLook look;
    std::string backBottonPartSprite;
    std::string bottonPartSprite;
    bool needShowButtons = false;
};

struct MapEventLocationArgs {
    const RefTimer* timer = nullptr;
    bool isActive = false;
    std::string islandSprite;
    std::string iconSprite;
    std::string currencySprite;
    std::string label;
    bool coldSeason = false;
    bool unlocked = false;
};

class IPreviewEventWindow {
public:
    virtual ~IPreviewEventWindow() = default;
    virtual engine::Event<>& OnTakePart() = 0;
    virtual void SetWindow(const PreviewWindowArgs& args) = 0;
    // The blocker covers the window while the player lacks the progress the event needs.
    virtual void SetActiveBlockerWindow(bool isTutorialComplete) = 0;
    virtual void ShowWindow() = 0;
};

class IOpenEventWindow {
public:
    virtual ~IOpenEventWindow() = default;
    virtual engine::Event<>& OnTakePart() = 0;
    virtual void SetWindow(const OpenEventWindowArgs& args) = 0;
    virtual void ShowWindow() = 0;
};

class IGetRewardEventWindow {
public:
    virtual ~IGetRewardEventWindow() = default;
    // Shows the task's rewards; `payOut` grants them too (the tasks controller has paid them
    // already when it shows the window at the end of an event).
    virtual void SetWindow(const TaskEventConfig& config, bool payOut) = 0;
    virtual void ShowWindow() = 0;
    virtual void CloseWindow() = 0;
};

class IEventHudElement {
public:
    virtual ~IEventHudElement() = default;
    virtual void Init() = 0;
    virtual void SetElement(const RefTimer* timer, const std::string& title, bool isActive) = 0;
};

class IMapEventLocation {
public:
    virtual ~IMapEventLocation() = default;
    virtual void SetEventLocation(const MapEventLocationArgs& args) = 0;
    virtual void SetDefault() = 0;
    virtual engine::Event<>& OnTimeCompleted() = 0;
};
