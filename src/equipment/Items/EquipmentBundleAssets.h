#pragma once
// The sprites of the equipment tables: a name read from a table is taken only when the
// bundle's own index holds it, so a table cell never becomes a path.
#include <string>

class EquipmentBundleAssets {
public:
    // The asset name when the loaded bundle `bundle` lists it; empty otherwise (logged
    // unless the name is empty).
    static std::string Find(const std::string& bundle, const std::string& name);
    // The same for an object template: the bundle's index lists those under "objects".
    static std::string FindObject(const std::string& bundle, const std::string& name);
};
