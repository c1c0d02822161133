/*
 * Fills a fresh CameraConfig from a JSON text asset through a table that pairs each key with the
 * member it sets. An absent key leaves that member at its default. An error at any step drops the
 * partly filled object and returns a new one, so a caller gets either the file's values or pure
 * defaults, never a mixture and never null.
 */
#include "ui/Camera/CameraConfig.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

std::shared_ptr<CameraConfig> CameraConfig::Load(const std::string& path) {
    auto config = std::make_shared<CameraConfig>();
    auto fail = [&](const std::string& message) {
        engine::Debug::LogError("CameraConfig >>> " + path + ": " + message + "; the default limits stand in");
        return std::make_shared<CameraConfig>();
    };
    auto text = engine::Resources::LoadText(path);
    if (!text) return fail("missing");
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line tests.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    struct Field {
        const char* name;
        float* value;
    };
    const Field fields[] = {{"limitXMin", &config->limitXMin}, {"limitXMax", &config->limitXMax},     {"limitYMin", &config->limitYMin},
                            {"limitYMax", &config->limitYMax}, {"limitZMin", &config->limitZMin},     {"limitZMax", &config->limitZMax},
                            {"speedStop", &config->speedStop}, {"speedSwape", &config->speedSwape}, {"speedSwapeNeed", &config->speedSwapeNeed}};
    for (const Field& field : fields) {
        auto it = json.find(field.name);
        if (it == json.end()) continue;
        if (!it->is_number()) return fail(std::string("field \"") + field.name + "\" is not a number");
        *field.value = it->get<float>();
    }
    // Equal limits pass and hold the camera at one height. CameraMovement gives both to
    // std::clamp, whose result is undefined when the lower bound is above the upper.
    if (config->limitYMin > config->limitYMax) return fail("limitYMin is above limitYMax");
    return config;
}
