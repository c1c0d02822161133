/*
 * Implements the pointer handler interfaces on one component and turns each call into a lookup in
 * one list of entries. An On... method passes its event on to Fire together with the matching
 * type, and Fire runs the callbacks of the entries that carry that type. Code fills the list
 * through AddEntry and then attaches its callback to the returned entry.
 */
#pragma once
// Passes the pointer events of its object to callbacks listed by event type.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/EventHandlers.h"

namespace ui {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
};

class EventTrigger : public engine::Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    ENGINE_CLONEABLE(EventTrigger)
    EventTrigger() = default;
    // Callbacks added at run time stay with the original.
    EventTrigger(const EventTrigger& other) : engine::Component(other) {}

    // A new entry listens for clicks until eventID is set; several entries may share a type, and
    // they run in list order.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        engine::Event<BaseEventData&> callback;
    };
    // Held by pointer so that an entry keeps its address when the list grows: the reference
    // AddEntry returned stays usable after further entries are added.
    std::vector<std::unique_ptr<Entry>> triggers;

    // A new entry for `type`; its callback lives as long as the trigger.
    Entry& AddEntry(EventTriggerType type);

    // The callbacks take the base event type, so one that needs pointer fields has to cast back to
    // PointerEventData.
    void OnPointerEnter(PointerEventData& d) override { Fire(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Fire(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Fire(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Fire(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Fire(EventTriggerType::PointerClick, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override { Fire(EventTriggerType::InitializePotentialDrag, d); }
    void OnBeginDrag(PointerEventData& d) override { Fire(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Fire(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Fire(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Fire(EventTriggerType::Drop, d); }
    void OnScroll(PointerEventData& d) override { Fire(EventTriggerType::Scroll, d); }

private:
    void Fire(EventTriggerType type, BaseEventData& data);
};

}  // namespace ui
