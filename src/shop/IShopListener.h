#pragma once
// Told each time the shop window begins to show.
class IShopListener {
public:
    virtual ~IShopListener() = default;
    virtual void ShopBeginShow() = 0;
};
