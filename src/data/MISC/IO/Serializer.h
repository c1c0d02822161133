#pragma once
// A small file helper for records looked up by type.
#include <filesystem>
#include <memory>
#include <string>

#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "platform/engine/Log.h"

namespace MISC::IO {

template <typename T>
class Serializer {
public:
    bool Save(const T& data, const std::string& path, std::string* error = nullptr) { return m_Loader.SaveData(data, path, error); }
    // Null when the file does not exist or cannot be read as a T.
    std::unique_ptr<T> Load(const std::string& path) { return m_Loader.template Load<T>(path); }
    void Remove(const std::string& path) {
        std::error_code ec;
        if (std::filesystem::remove(path, ec)) engine::Debug::Log("Deleted: " + path);
    }

private:
    Controllers::DataLoading::DataLoaderFromFile m_Loader;
};

}  // namespace MISC::IO
