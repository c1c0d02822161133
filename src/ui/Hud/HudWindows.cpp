/*
 * Looks up a registered window by its short type name, and shows, closes or toggles it. All the
 * public calls go through Find, so a missing window ends in a false result and no other effect.
 * The shop calls also try the window as an IShopWindow to reach a tab, and fall back to a plain
 * Show when it isn't one.
 */
#include "ui/Hud/HudWindows.h"

#include <set>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "ui/Windows/WindowController.h"

namespace {
std::set<std::string>& Reported() {
    static std::set<std::string> reported = [] {
        // Subscribed once, on first use. An engine reset empties the set, so a name still missing
        // afterwards is logged again.
        engine::Engine::Get().OnReset().SubscribeForever([] { Reported().clear(); });
        return std::set<std::string>{};
    }();
    return reported;
}

bool IsShown(Window* window) { return window->GetGameObject() && window->GetGameObject()->ActiveInHierarchy(); }
}  // namespace

Window* HudWindows::Find(const std::string& className) {
    WindowController* windows = WindowController::Instance();
    if (windows)
        for (Window* window : windows->Windows())
            if (window && engine::ShortTypeNameOf(*window) == className) return window;
    if (Reported().insert(className).second)
        engine::Debug::LogWarning("HudWindows >>> no " + className + " is registered with the window manager yet; the button does nothing");
    return nullptr;
}

bool HudWindows::Show(const std::string& className) {
    Window* window = Find(className);
    if (!window) return false;
    window->Show();
    return true;
}

bool HudWindows::Toggle(const std::string& className) {
    Window* window = Find(className);
    if (!window) return false;
    if (window->IsOpen()) window->Close();
    else window->Show();
    return true;
}

bool HudWindows::ShopAt(ShopTab tab, bool scrollWhenShown) {
    Window* window = Find(kShop);
    if (!window) return false;
    auto* shop = dynamic_cast<IShopWindow*>(window);
    if (!shop) {
        window->Show();
        return true;
    }
    // With scrollWhenShown false, a shop already on screen stays at its current place and the call
    // still returns true.
    if (IsShown(window)) {
        if (scrollWhenShown) shop->ScrollTo(tab);
    } else {
        shop->ShowAt(tab);
    }
    return true;
}

bool HudWindows::ToggleShop(ShopTab tab) {
    Window* window = Find(kShop);
    if (!window) return false;
    if (window->IsOpen()) {
        window->Close();
        return true;
    }
    // The other windows are closed before the shop opens; in the reverse order CloseAll would
    // reach the shop as well.
    if (WindowController* windows = WindowController::Instance()) windows->CloseAll();
    if (auto* shop = dynamic_cast<IShopWindow*>(window)) shop->ShowAt(tab);
    else window->Show();
    return true;
}
