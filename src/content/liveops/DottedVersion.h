#pragma once
// Application versions such as "1.4.10": two to four numbers, compared part by part from the
// left, a missing part lower than any present one (1.4 < 1.4.0 < 1.4.10).
#include <array>
#include <optional>
#include <string_view>

namespace ForceUpdate {

class DottedVersion {
public:
    // Nothing for a text that is not two to four dot-separated decimal numbers.
    static std::optional<DottedVersion> Parse(std::string_view text);

    friend auto operator<=>(const DottedVersion&, const DottedVersion&) = default;

private:
    // -1 for a missing part.
    std::array<long long, 4> m_Parts{-1, -1, -1, -1};
};

}  // namespace ForceUpdate
