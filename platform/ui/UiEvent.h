#pragma once
// The event of a UI control (a button's click, a toggle's change). Listeners added at run
// time belong to this control: a copy made by Instantiate starts without them.
#include "platform/engine/Event.h"

namespace ui {

template <typename... Args>
class UiEvent : public engine::Event<Args...> {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) : engine::Event<Args...>() {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    // A listener that lives as long as the control.
    void AddListener(typename engine::Event<Args...>::Handler handler) { this->SubscribeForever(std::move(handler)); }
    void RemoveAllListeners() { this->Clear(); }
};

}  // namespace ui
