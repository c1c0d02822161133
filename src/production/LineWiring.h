#pragma once
// What the shafts, the lift and the warehouse each wire the same way when they preload.
#include <memory>
#include <string>

#include "core/CustomEventTrigger.h"
#include "platform/engine/Component.h"
#include "production/ILocationsViewCollector.h"
#include "production/LocationConfig.h"

namespace LineWiring {

// The group's view configs are read as `ViewConfig` from the location's view bundle; a bundle
// that carries only a plain line view config still gives the line its views.
template <typename ViewConfig>
void ReadViewConfigsAs(ProductionGroup group) {
    LocationConfig::SetViewGetter(group, [](const std::string& path, ILocationsViewCollector& collector) {
        if (auto typed = collector.GetLocationViewAsset<ViewConfig>(path)) return std::static_pointer_cast<const SimpleLineViewConfig>(typed);
        return collector.GetLocationViewAsset<SimpleLineViewConfig>(path);
    });
}

// A tap on the line's workers sets its idle ones to work, for as long as the line lives.
template <typename Line>
void WakeIdleWorkersOnTap(Utility::UIElements::CustomEventTrigger* catcher, Line* line) {
    if (!catcher) return;
    engine::Ref<Line> self(line);
    catcher->AddClickCallback([self] {
        if (self) self->ActivateIdleWorkers();
    });
}

}  // namespace LineWiring
