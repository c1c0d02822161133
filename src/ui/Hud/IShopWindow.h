#pragma once
// What the HUD asks of the shop window: to open at a tab, or to scroll to one while open.
// The shop registers its window with the window manager under the class name "ShopWindow".
enum class ShopTab : int { Offers = 0, Dollars = 1, Boosts = 2, Instances = 3, Researches = 5, Gems = 9 };

class IShopWindow {
public:
    virtual ~IShopWindow() = default;
    virtual void ShowAt(ShopTab tab) = 0;
    virtual void ScrollTo(ShopTab tab) = 0;
};
