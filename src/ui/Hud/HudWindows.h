#pragma once
// How the HUD's buttons reach their windows: by the window class's name, through the window
// manager, so that a button can stand on the screen before its window is built. A window
// that is not there is logged once per name and the tap does nothing else.
#include <string>

#include "ui/Hud/IShopWindow.h"

class Window;

class HudWindows {
public:
    static constexpr const char* kShop = "ShopWindow";
    static constexpr const char* kMap = "MapWindow";
    static constexpr const char* kSettings = "SettingsWindow";
    static constexpr const char* kMineReview = "ReviewWindow";

    // The registered window of that class, or null (logged the first time).
    static Window* Find(const std::string& className);
    // Shows the window; false when there is none.
    static bool Show(const std::string& className);
    // Closes the window when it is open, else shows it.
    static bool Toggle(const std::string& className);
    // The shop at a tab: scrolled there when it is shown, else opened there.
    static bool ShopAt(ShopTab tab, bool scrollWhenShown = true);
    // Closes every window and opens the shop at a tab, or closes the shop when it is open.
    static bool ToggleShop(ShopTab tab);
};
