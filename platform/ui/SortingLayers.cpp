/*
 * Keeps one process-wide list of names, where a name's index is its sorting value. Set and
 * ResetState both leave "Default" in the list, which ValueOf relies on for its fallback.
 */
#include "platform/ui/SortingLayers.h"

#include <algorithm>

namespace ui {

namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> list{"Default"};
    return list;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return List(); }

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    List() = std::move(names);
}

int SortingLayers::ValueOf(const std::string& name) {
    auto& list = List();
    auto it = std::find(list.begin(), list.end(), name);
    // With {"Back", "Default"}, an unknown name gives 1, not 0.
    if (it == list.end()) it = std::find(list.begin(), list.end(), "Default");
    return static_cast<int>(it - list.begin());
}

void SortingLayers::ResetState() { List() = {"Default"}; }

}  // namespace ui
