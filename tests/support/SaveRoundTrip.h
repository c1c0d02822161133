#pragma once
// A save record written by the save system and read back, for the tests of libraries that
// link the data library.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/Controllers/DataLoading/DataLoaderFromFile.h"

namespace testing_support {

inline std::unique_ptr<Data> RoundTrip(const std::filesystem::path& folder, const Data& record) {
    using Controllers::DataLoading::DataLoaderFromFile;
    auto path = (folder / "roundtrip.data").string();
    std::string error;
    if (!DataLoaderFromFile().SaveData(record, path, &error)) ADD_FAILURE() << error;
    return DataLoaderFromFile().LoadData(path);
}

}  // namespace testing_support
