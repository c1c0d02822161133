#pragma once

namespace ConstantsBalance {

// The names the constants table is read with.
struct ConstantsNamesLibrary {
    const char* ConstantsNameKey = "Name";
    const char* ConstantsValueKey = "Value";
    const char* BalanceFileName = "constants";
    const char* BalanceFilePath = "common/constants";
};

}  // namespace ConstantsBalance
