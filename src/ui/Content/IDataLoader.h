#pragma once
// Assets of one content bundle, by name. The window system's own copy of the data layer's
// bundle access, until that one is in; it has the same shape.
#include <optional>
#include <string>

namespace WindowsContent {

class IDataLoader {
public:
    virtual ~IDataLoader() = default;
    // The text asset of that name; nothing when the bundle holds none.
    virtual std::optional<std::string> LoadText(const std::string& name) = 0;
};

}  // namespace WindowsContent
