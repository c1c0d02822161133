#pragma once
// The location camera's settings asset ("Data/Camera/CameraConfig.json"). Only the vertical
// limits are used: the camera's height at the top of the mine and the lowest it may go.
#include <memory>
#include <string>

class CameraConfig {
public:
    static constexpr const char* kAssetPath = "Data/Camera/CameraConfig.json";

    float limitXMin = 0, limitXMax = 0;
    float limitYMin = -83, limitYMax = 3;
    float limitZMin = 0, limitZMax = 0;
    float speedStop = 0, speedSwape = 0, speedSwapeNeed = 0;

    float LimitXMin() const { return limitXMin; }
    float LimitXMax() const { return limitXMax; }
    float LimitYMin() const { return limitYMin; }
    float LimitYMax() const { return limitYMax; }
    float LimitZMin() const { return limitZMin; }
    float LimitZMax() const { return limitZMax; }
    float SpeedStop() const { return speedStop; }
    float SpeedSwape() const { return speedSwape; }
    float SpeedSwapeNeed() const { return speedSwapeNeed; }

    // Reads the asset; a missing or broken one (or a field that is not a number, or limits
    // the wrong way round) is logged with the file and field, and the defaults stand in.
    static std::shared_ptr<CameraConfig> Load(const std::string& path = kAssetPath);
};
