/*
 * Looks up a view's template name, testing the id while it is still signed, since -1 cast to an
 * index would become huge.
 */
#include "production/SimpleLineViewConfig.h"

#include "core/DebugExtension.h"

std::string SimpleLineViewConfig::GetView(int id) const {
    if (id < 0 || id >= static_cast<int>(view_objects.size())) {
        DebugExtension::LogError(*this, "no view object " + std::to_string(id) + " for " + ToString(group) + " (" +
                                            std::to_string(view_objects.size()) + " in the asset)");
        return {};
    }
    return view_objects[static_cast<std::size_t>(id)];
}
