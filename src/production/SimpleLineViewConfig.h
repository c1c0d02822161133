#pragma once
// The view objects of one kind of line, one scene template per view id. Base of the shaft,
// lift and warehouse view configs.
#include <string>
#include <vector>

#include "production/LocationKeys.h"

class SimpleLineViewConfig {
public:
    virtual ~SimpleLineViewConfig() = default;

    ProductionGroup Group() const { return group; }
    // The template name of view `id`; an id outside the asset is logged and gives an empty name.
    std::string GetView(int id) const;

    ProductionGroup group = ProductionGroup::Mine;
    std::vector<std::string> view_objects;
};
