#pragma once
// The named sorting layers of scene renderers, drawn in the order they are listed.
// "Default" is always there; a name that is not listed sorts as "Default".
#include <string>
#include <vector>

namespace ui {

class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    // Replaces the list; "Default" is added at the front when missing.
    static void Set(std::vector<std::string> names);
    static int ValueOf(const std::string& name);
    static void ResetState();
};

}  // namespace ui
