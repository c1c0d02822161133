/*
 * Maps a type name to its record's file path by plain concatenation.
 */
#pragma once
#include <string>

#include "data/Controllers/DataLoading/SaveContracts.h"

namespace Controllers::DataLoading {

// "<persistent folder>/Data/<controller full type name>.data"
class DataPathBuilder final : public IDataPathBuilder {
public:
    DataPathBuilder();
    // `savePath` must end with a separator, as Build adds none: "a/" and "B" give "a/B.data".
    explicit DataPathBuilder(std::string savePath);
    std::string Build(std::string_view typeName) const override;

    static constexpr const char* m_DataPath = "/Data/";
    // Build reserves exactly five characters for this.
    static constexpr const char* m_FileExtension = ".data";

private:
    std::string m_SavePath;
};

}  // namespace Controllers::DataLoading
