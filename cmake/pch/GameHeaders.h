// The heavy headers nearly every source of the game includes, compiled once per build
// (precompiled header of every game library and test program).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmpxx.h>
#include <nlohmann/json.hpp>
