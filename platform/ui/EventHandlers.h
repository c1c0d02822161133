#pragma once
// Interfaces a component implements to receive pointer events from the event system, and
// the dispatch helpers: a handler must be active and enabled; an event goes to the object
// that was hit or, for the hierarchy forms, to the nearest parent that handles it.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/EventData.h"

namespace ui {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
class IPinchHandler {
public:
    virtual ~IPinchHandler() = default;
    virtual void OnPinch(PinchEventData& data) = 0;
};

class ExecuteEvents {
public:
    template <typename H>
    static std::vector<H*> Handlers(const engine::GameObject* go) {
        std::vector<H*> out;
        if (!go || go->IsDestroyed()) return out;
        for (auto& c : go->GetAllComponents())
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) out.push_back(h);
        return out;
    }
    template <typename H>
    static bool CanHandle(const engine::GameObject* go) { return !Handlers<H>(go).empty(); }

    // The object itself or its nearest parent with a handler of H.
    template <typename H>
    static engine::GameObject* GetEventHandler(engine::GameObject* go) {
        for (; go; go = go->GetParent())
            if (CanHandle<H>(go)) return go;
        return nullptr;
    }
    // Calls `f` on every handler of H on `go`; false when there is none.
    template <typename H, typename F>
    static bool Execute(engine::GameObject* go, F&& f) {
        auto handlers = Handlers<H>(go);
        for (H* h : handlers) f(*h);
        return !handlers.empty();
    }
    // Execute on the nearest object from `go` upwards that handles H; that object, or null.
    template <typename H, typename F>
    static engine::GameObject* ExecuteHierarchy(engine::GameObject* go, F&& f) {
        engine::GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, f);
        return target;
    }
};

}  // namespace ui
