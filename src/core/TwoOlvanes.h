#pragma once
// Two scene objects of which one shows at a time, chosen by a flag.
#include "platform/engine/GameObject.h"

struct TwoOlvanes {
    engine::Ref<engine::GameObject> good;
    engine::Ref<engine::GameObject> bad;

    engine::GameObject* GetOlvane(bool value) const { return value ? good.Get() : bad.Get(); }
    // Either of them may be missing; the other is still switched.
    void ActivateOne(bool is_good) const {
        if (good) good->SetActive(is_good);
        if (bad) bad->SetActive(!is_good);
    }
    void ActivateGood() const { ActivateOne(true); }
    void ActivateBad() const { ActivateOne(false); }
};
