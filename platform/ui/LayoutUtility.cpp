/*
 * Answers how large an element wants to be by asking the enabled layout components on its object
 * and choosing one value per axis and property. During a rebuild the answers are cached between
 * BeginPass and EndPass; outside one, each question is worked out afresh. The cache is a single
 * one shared by all callers.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace ui {

namespace {

enum class Property { Min, Preferred, Flexible };

struct Cache {
    bool active = false;
    std::map<std::tuple<const RectTransform*, int, Property>, float> values;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

float Query(const RectTransform* rect, int axis, Property property) {
    if (!rect || !rect->GetGameObject()) return 0;
    auto& cache = TheCache();
    auto key = std::make_tuple(rect, axis, property);
    if (cache.active)
        if (auto it = cache.values.find(key); it != cache.values.end()) return it->second;
    float result = 0;
    int bestPriority = -1000000;
    for (auto& component : rect->GetGameObject()->GetAllComponents()) {
        if (component->IsDestroyed() || !component->IsEnabled()) continue;
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element) continue;
        float value = property == Property::Min         ? element->MinSize(axis)
                      : property == Property::Preferred ? element->PreferredSize(axis)
                                                        : element->FlexibleSize(axis);
        // A negative value means "no opinion": a LayoutElement left at -1 lets a component of
        // lower priority decide this property.
        if (value < 0) continue;
        int priority = element->LayoutPriority();
        // Priority beats size, and size only breaks ties: 80 at priority 0 loses to 50 at priority
        // 1, while 50 and 70 both at priority 1 give 70.
        if (priority > bestPriority) {
            result = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > result) {
            result = value;
        }
    }
    if (cache.active) cache.values[key] = result;
    return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) { return Query(rect, axis, Property::Min); }

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return std::max(Query(rect, axis, Property::Min), Query(rect, axis, Property::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) { return Query(rect, axis, Property::Flexible); }

bool LayoutUtility::TakesPartInLayout(const RectTransform* rect) {
    if (!rect || !rect->GetGameObject() || !rect->GetGameObject()->ActiveInHierarchy()) return false;
    bool ignored = false;
    // One enabled element that ignores the layout is enough, whatever the others on the object
    // say.
    rect->GetGameObject()->ForEachComponent<LayoutElement>([&](LayoutElement* element) { ignored = ignored || (element->IsEnabled() && element->ignoreLayout); });
    return !ignored;
}

// Also drops the answers of a pass already running, so the rebuild can call it again after each
// controller without an EndPass between.
void LayoutUtility::BeginPass() {
    TheCache().values.clear();
    TheCache().active = true;
}

void LayoutUtility::EndPass() {
    TheCache().values.clear();
    TheCache().active = false;
}

}  // namespace ui
