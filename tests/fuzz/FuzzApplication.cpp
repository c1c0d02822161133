// The one piece of the application the bundle readers ask for (the version in the settings
// file's name), without the engine behind the real one.
#include "platform/engine/Application.h"

namespace engine {

const std::string& Application::Version() {
    static const std::string version = "fuzz";
    return version;
}

}  // namespace engine
