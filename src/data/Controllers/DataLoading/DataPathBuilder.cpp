#include "data/Controllers/DataLoading/DataPathBuilder.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace Controllers::DataLoading {

DataPathBuilder::DataPathBuilder() : DataPathBuilder(engine::Application::PersistentDataPath().string() + m_DataPath) {}

DataPathBuilder::DataPathBuilder(std::string savePath) : m_SavePath(std::move(savePath)) {}

std::string DataPathBuilder::Build(std::string_view typeName) const {
    if (typeName.empty()) {
        engine::Debug::LogError("DataPathBuilder >>> type is null");
        return {};
    }
    // Each call builds its own text: a worker pass and the main thread may build at once.
    std::string path;
    path.reserve(m_SavePath.size() + typeName.size() + 5);
    path += m_SavePath;
    path += typeName;
    path += m_FileExtension;
    return path;
}

}  // namespace Controllers::DataLoading
