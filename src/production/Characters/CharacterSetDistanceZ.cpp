/*
 * Gives the flat sprite parts of a figure their depth along z in one of two ways. SetDistanceZ
 * derives it from the sorting orders, while SetMapDistanceZ repairs each part name and looks the
 * depth up in a fixed table. The small Fix methods then move single parts, matching on the
 * repaired names, so they belong after SetMapDistanceZ. Figures are taken by value and returned,
 * but the step counter and the list of names seen stay in the object, so results depend on earlier
 * calls.
 */
#include "production/Characters/CharacterSetDistanceZ.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Four decimals, halves to even (the current rounding mode is to nearest, ties to even).
double Round4(double value) { return std::nearbyint(value * 10000.0) / 10000.0; }

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // find matches an empty string at each position, so the loop below would not end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The last '_'-separated part of a name as a whole number.
bool TrailingNumber(const std::string& name, int& value) {
    // Without an underscore the whole name is taken: "bone_12" gives "12", "12" gives "12".
    std::string last = name.substr(name.rfind('_') == std::string::npos ? 0 : name.rfind('_') + 1);
    // Nine characters at most keep std::stoi within the range of int. On each false return the
    // caller's value stays untouched.
    if (last.empty() || last.size() > 9) return false;
    std::size_t start = last[0] == '-' || last[0] == '+' ? 1 : 0;
    if (start == last.size() || !std::all_of(last.begin() + static_cast<long>(start), last.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::stoi(last);
    return true;
}

}  // namespace

// In the table a "D_" part has a lower z than the "B_" part of the same name, and right limbs lie
// lower than left ones: D_Arm_R1 is at -0.011, B_Arm_R1 at -0.01, D_Arm_L1 at -0.002.
CharacterSetDistanceZ::CharacterSetDistanceZ()
    : m_OffElement{"B_Arm_R1", "B_Arm_L1", "B_Leg_R1", "B_Leg_R2", "B_Leg_R3"},
      m_MapDistance{{"kirka", -0.011f},     {"D_Skirt", -0.008f},   {"D_Body", -0.006f},   {"B_Body", -0.004f},
                    {"D_Arm_R1", -0.011f},  {"B_Arm_R1", -0.01f},   {"D_Arm_R2", -0.013f}, {"B_Arm_R2", -0.012f},
                    {"B_Arm_R3", -0.01f},   {"D_Arm_R3", -0.014f},  {"D_Arm_R4", -0.014f}, {"D_Arm_L1", -0.002f},
                    {"B_Arm_L1", 0.0f},     {"D_Arm_L2", -0.003f},  {"B_Arm_L2", -0.001f}, {"B_Arm_L3", 0.0f},
                    {"D_Arm_L3", -0.002f},  {"D_Arm_L4", -0.002f},  {"face1", -0.011f},    {"Hair_1", -0.01f},
                    {"B_Head", -0.009f},    {"Beard", -0.012f},     {"Beard_1", -0.012f},  {"D_Hair", -0.012f},
                    {"D_Hat", -0.012f},     {"D_Head", -0.012f},    {"mens apron", -0.009f}, {"D_extraClothes", -0.01f},
                    {"D_Leg_R1", -0.007f},  {"B_Leg_R1", -0.005f},  {"D_Leg_R2", -0.006f}, {"B_Leg_R2", -0.004f},
                    {"D_Leg_R3", -0.007f},  {"B_Leg_R3", -0.005f},  {"D_Leg_L1", -0.003f}, {"B_Leg_L1", -0.002f},
                    {"D_Leg_L2", -0.001f},  {"B_Leg_L2", 0.0f},     {"D_Leg_L3", -0.002f}, {"B_Leg_L3", -0.001f},
                    {"Shadow", 0.0f}} {}

CharacterSetDistanceZ::Records CharacterSetDistanceZ::SetDistanceZ(Records figure) {
    // Sorts indices, not records, so the figure keeps its given order. Equal sorting orders stay
    // in record order.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < figure.size(); ++i)
        if (figure[i].active) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return figure[a].sortingOrder < figure[b].sortingOrder; });

    auto hasActiveNamed = [&](const std::string& name) {
        return std::any_of(order.begin(), order.end(), [&](std::size_t i) { return figure[i].name == name; });
    };
    std::optional<std::size_t> rightArm;
    for (std::size_t i : order) {
        FigureRendererRecord& renderer = figure[i];
        // On a new object orders 0, 2, 2, 5 give depths 0, -0.001, -0.001, -0.002: order 0 equals
        // the initial previous value and takes no step, and the gap between 2 and 5 does not
        // count.
        if (renderer.sortingOrder != m_PreviousValue) {
            m_PreviousValue = renderer.sortingOrder;
            // Rounding removes the error of the widened float at each step, so it does not add up
            // over many parts.
            m_CurrentStep = Round4(m_CurrentStep + m_Step);
        }
        if (renderer.name == m_Right3ArmName) rightArm = i;
        if (std::find(m_OffElement.begin(), m_OffElement.end(), renderer.name) != m_OffElement.end()) {
            std::string front = renderer.name;
            ReplaceAll(front, "B_", "D_");
            // The name is looked up among the parts active at the start. A part switched off here
            // still gets its depth below and has already used its step.
            if (hasActiveNamed(front)) renderer.active = false;
        }
        renderer.sortingOrder = 0;
        // Subtracting from 0.0 yields plain zero at step 0, where a negation would yield -0.
        renderer.position.z = static_cast<float>(0.0 - m_CurrentStep);
    }
    // Runs after the loop, which may have given the tool a depth of its own. An arm at -0.003 puts
    // the tool at -0.002; without an active right forearm the tool keeps its depth.
    auto tool = std::find_if(figure.begin(), figure.end(), [](const FigureRendererRecord& r) { return r.isEquipment; });
    if (rightArm && tool != figure.end())
        tool->position.z = static_cast<float>(Round4(static_cast<double>(figure[*rightArm].position.z) + m_Step));
    return figure;
}

CharacterSetDistanceZ::Records CharacterSetDistanceZ::SetMapDistanceZ(Records figure) {
    for (FigureRendererRecord& renderer : figure) {
        if (renderer.name != "kirka" && !renderer.hasSprite) {
            // An object with children only loses its own renderer, since switching the object off
            // would hide the children as well.
            if (!renderer.hasChildren)
                renderer.active = false;
            else
                renderer.rendererEnabled = false;
            // Skipped parts are not renamed and do not enter the list of names seen.
            continue;
        }
        renderer.name = FixName(renderer);
        if (auto it = m_MapDistance.find(renderer.name); it != m_MapDistance.end()) renderer.position.z = it->second;
    }
    return figure;
}

std::string CharacterSetDistanceZ::FixName(const FigureRendererRecord& renderer) {
    std::string name = renderer.name;
    // The longer suffix goes first; otherwise removing "(Clone)" would leave " (1)" behind.
    ReplaceAll(name, " (1)(Clone)", "");
    ReplaceAll(name, "(Clone)", "");
    // Rigs made with a Cyrillic capital Ve in place of the Latin B.
    ReplaceAll(name, "\xD0\x92", "B");
    ReplaceAll(name, "D_skirt", "D_Skirt");
    if (renderer.parent == "Shadow") name = "Shadow";

    // A name met before is taken for the left twin: the first "D_Arm_R1" stays, the next one
    // becomes "D_Arm_L1". Only the first is recorded, and the record outlives the call.
    if (std::find(m_UsingName.begin(), m_UsingName.end(), name) != m_UsingName.end())
        name = RightToLeftName(name);
    else
        m_UsingName.push_back(name);

    // The number ending the parent's name overrules the side guessed above. 3 to 5 mean right arm,
    // 6 to 8 left arm, 9 to 11 right leg, 12 to 14 left leg; "m_" and "g_" are the ends of "Arm_"
    // and "Leg_".
    int k = 0;
    if (TrailingNumber(renderer.parent, k)) {
        if (k >= 3 && k <= 5) {
            if (Contains(name, "m_L")) ReplaceAll(name, "m_L", "m_R");
        } else if (k >= 6 && k <= 8) {
            if (Contains(name, "m_R")) ReplaceAll(name, "m_R", "m_L");
        } else if (k >= 9 && k <= 11) {
            if (Contains(name, "g_L")) ReplaceAll(name, "g_L", "g_R");
        } else if (k >= 12 && k <= 14) {
            if (Contains(name, "g_R")) ReplaceAll(name, "g_R", "g_L");
        }
        if (k >= 3 && k <= 14 && !name.empty()) {
            // Each run of three parents maps to segments 1, 2, 3. Under parent number 7,
            // "D_Arm_R1" first becomes "D_Arm_L1", then (7 - 3) % 3 = 1 gives digit '2' and
            // "D_Arm_L2".
            char digit = static_cast<char>('1' + (k - 3) % 3);
            if (name.back() != digit) name.back() = digit;
        }
    }

    // Known names leave first, so "Hair_1" keeps the "_1" that is stripped below. "Head" becomes
    // "B_Head" and "D_Hat_1" becomes "D_Hat"; a name that still matches nothing is returned and
    // gets no mapped depth.
    if (m_MapDistance.contains(name)) return name;
    if (m_MapDistance.contains("B_" + name)) name = "B_" + name;
    std::string withoutFirst = name;
    ReplaceAll(withoutFirst, "_1", "");
    if (m_MapDistance.contains(withoutFirst)) name = withoutFirst;
    return name;
}

std::string CharacterSetDistanceZ::RightToLeftName(const std::string& name) {
    std::string out = name;
    ReplaceAll(out, "_R", "_L");
    return out;
}

CharacterSetDistanceZ::Records CharacterSetDistanceZ::SetZByName(Records figure, const std::map<std::string, float>& depths) {
    for (FigureRendererRecord& renderer : figure)
        if (auto it = depths.find(renderer.name); it != depths.end()) renderer.position.z = it->second;
    return figure;
}

CharacterSetDistanceZ::Records CharacterSetDistanceZ::FixGlove(Records figure) const { return SetZByName(std::move(figure), {{"D_Arm_R3", -0.012f}}); }

CharacterSetDistanceZ::Records CharacterSetDistanceZ::FixKirka(Records figure) const { return SetZByName(std::move(figure), {{"kirka", -0.009f}}); }

CharacterSetDistanceZ::Records CharacterSetDistanceZ::FixLeg(Records figure) const {
    // Against the table, D_Leg_L2 and D_Leg_L3 swap depths and D_Leg_R3 moves back from -0.007.
    return SetZByName(std::move(figure), {{"D_Leg_R3", -0.005f}, {"D_Leg_L2", -0.002f}, {"D_Leg_L3", -0.001f}});
}
