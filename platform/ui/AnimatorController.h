#pragma once
// The states, parameters and transitions an Animator runs. It is a data asset: a JSON file
// "Data/Animators/<name>.json" under the assets folder, or built in code.
//
// {
//   "defaultState": "Idle",
//   "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 1}],
//   "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1,
//               "events": [{"time": 0.5, "function": "OnHit", "string": "", "float": 0, "int": 0}]}],
//   "transitions": [{"from": "Idle", "to": "Show", "conditions": [{"parameter": "Open", "mode": "if"}],
//                    "hasExitTime": false, "exitTime": 1}]
// }
// "from" "any" (or missing) is the any-state; condition modes: if, ifNot, greater, less,
// equals, notEqual (with "threshold").
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ui {

struct AnimationEventDef {
    float time = 0;  // seconds into the state
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

struct AnimatorStateDef {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEventDef> events;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorConditionDef {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransitionDef {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorConditionDef> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
};

struct AnimatorController {
    std::string name;
    std::string defaultState;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorTransitionDef> transitions;

    const AnimatorStateDef* FindState(const std::string& state) const;
    const AnimatorParameterDef* FindParameter(const std::string& parameter) const;

    // Null with `error` naming what is wrong, for a document that does not describe a
    // controller.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, const std::string& source, std::string* error);
    // The asset "Data/Animators/<name>.json", read once; null (and an error in the log) when
    // it is missing or broken.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);
    static void ClearCache();
};

}  // namespace ui
