#pragma once
// The shop page's battle-pass section: the store offers of the passes, the weekend and the
// equipment place their cards under its group object and have it lay the page out again.
namespace engine {
class GameObject;
}

class IShopBattlePassGroup {
public:
    virtual ~IShopBattlePassGroup() = default;
    // Where the cards go; null before the shop window is built.
    virtual engine::GameObject* BattlePassGroup() = 0;
    // Stacks the shown cards, shows the section and its tab only while it holds one and the
    // store is reachable, and lays the shop page out again.
    virtual void UpdateLayout() = 0;
    // The shop is open and no other window lies over it.
    virtual bool IsShopShownOnTop() const = 0;
};
