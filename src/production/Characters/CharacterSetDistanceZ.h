#pragma once
// A tool for preparing figure templates: turns the drawing order of a figure's sprite parts
// into small depth offsets along z, normalises the part names of a figure rig and puts each
// known part at its fixed depth. Works on plain records of the figure's sprite renderers, so
// it runs on template files outside the game. The object keeps its state (the last order
// seen, the depth reached, the names seen) from one call to the next.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

struct FigureRendererRecord {
    std::string name;
    // The name of the parent object; empty for the figure's root.
    std::string parent;
    int sortingOrder = 0;
    engine::Vector3 position{};
    // The object is active in the hierarchy.
    bool active = true;
    bool rendererEnabled = true;
    bool hasSprite = true;
    bool hasChildren = false;
    // The renderer of the tool in hand.
    bool isEquipment = false;
};

class CharacterSetDistanceZ {
public:
    using Records = std::vector<FigureRendererRecord>;

    // The single-precision 0.001, widened.
    static constexpr double m_Step = static_cast<double>(0.001f);
    static constexpr const char* m_Right3ArmName = "B_Arm_R3";

    CharacterSetDistanceZ();

    // Over the active renderers, lowest sorting order first: each new order steps 0.001
    // deeper; every renderer goes to sorting order 0 at its step's depth. A back part
    // ("B_Arm_R1", ...) whose front part ("D_...") exists is switched off. The tool goes just
    // behind the right forearm. Records come back in their given order.
    Records SetDistanceZ(Records figure);
    // Over every renderer: parts without a sprite are switched off (except "kirka"); the rest
    // are renamed (FixName) and put at their mapped depth.
    Records SetMapDistanceZ(Records figure);
    std::string FixName(const FigureRendererRecord& renderer);
    static std::string RightToLeftName(const std::string& name);
    Records FixGlove(Records figure) const;
    Records FixKirka(Records figure) const;
    Records FixLeg(Records figure) const;

    const std::map<std::string, float>& MapDistance() const { return m_MapDistance; }
    double CurrentStep() const { return m_CurrentStep; }

private:
    static Records SetZByName(Records figure, const std::map<std::string, float>& depths);

    int m_PreviousValue = 0;
    double m_CurrentStep = 0;
    std::vector<std::string> m_UsingName;
    std::vector<std::string> m_OffElement;
    std::map<std::string, float> m_MapDistance;
};
