#pragma once
// The HUD's carousel of banners: the shop's best offer and the battle passes each put a
// banner there under a key of their own and take it away by that key.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Timer/RefTimer.h"

// One banner of the carousel: its picture, what a tap on it does and, when it runs out, its
// time left; a banner whose time is up leaves the carousel by itself.
struct BilletInfo {
    BilletInfo() = default;
    BilletInfo(std::string key, std::string sprite, std::function<void()> callback, std::optional<RefTimer> timer)
        : Key(std::move(key)), Sprite(std::move(sprite)), RefTimer(std::move(timer)), Callback(std::move(callback)) {}

    std::string Key;
    std::string Sprite;
    std::optional<::RefTimer> RefTimer;
    std::function<void()> Callback;
};

class IButtonSlider {
public:
    virtual ~IButtonSlider() = default;
    // A banner whose key is already shown is not added again.
    virtual void Add(const BilletInfo& billet) = 0;
    virtual void Add(const std::vector<BilletInfo>& billets) {
        for (const BilletInfo& billet : billets) Add(billet);
    }
    virtual void Remove(const std::string& key) = 0;
};
