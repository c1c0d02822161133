#pragma once
// The event mine's screens as the scene would hold them: the preview, open-event, reward and
// closing windows, the HUD element, and the event island's entry on the world map.
namespace engine {
class GameObject;
}
class PreviewWindow;
class OpenEventWindow;
class GetRewardEventWindow;
class CloseEventWindow;
class UIEnementEvent;
class MapEventLocation;
class ShopWindow;

class EventMineScreensPrefab {
public:
    // Where the event island lies on the map board, in board units.
    static constexpr float kMapX = 300, kMapY = -1420;

    static PreviewWindow* BuildPreviewWindow(engine::GameObject* windowsRoot);
    static OpenEventWindow* BuildOpenEventWindow(engine::GameObject* windowsRoot);
    static GetRewardEventWindow* BuildRewardWindow(engine::GameObject* windowsRoot);
    static CloseEventWindow* BuildCloseEventWindow(engine::GameObject* windowsRoot);
    static UIEnementEvent* BuildHudElement(engine::GameObject* hudCanvas);
    // Added to the world map's board and island list; null without a map.
    static MapEventLocation* BuildMapEntry(engine::GameObject* windowsRoot);
    // The small coin that follows the location onto each instant-cash card of the shop.
    static void AddInstantCashIcons(ShopWindow* shop);
    static void Build(engine::GameObject* windowsRoot, engine::GameObject* hudCanvas);
};
