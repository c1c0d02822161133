#pragma once
// Icon, textures and materials of the resource a location mines; carried to the line views.
#include <string>

namespace CoreGameplay::Mine::LocationsView {

struct ResourceConfig {
    std::string m_ResourceIcon;
    std::string m_BlockLiftTexture;
    std::string m_ShaftGroundMaterial;
    bool m_NeedSetTargetScaleTrolley = true;
};

}  // namespace CoreGameplay::Mine::LocationsView
