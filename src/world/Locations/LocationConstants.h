#pragma once
// The folders the view bundles of the locations live in.
struct LocationConstants {
    static constexpr const char* Trade = "trades/";
    static constexpr const char* Lift = "lifts/";
    static constexpr const char* Mine = "mines/";
    static constexpr const char* Resource = "resources/";
    static constexpr const char* Paralax = "paralaxes/";
    static constexpr const char* Common = "view_common/";
};
