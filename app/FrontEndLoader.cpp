#include "FrontEndLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/render/FrontEndModule.h"

namespace game {

void* FrontEndLoader::Find(const char* name, std::string* error) {
    // Loaded once and kept to the end of the run: SDL leaves threads and exit handlers behind.
    static void* module = nullptr;
    static std::string failure;
    if (!module && failure.empty()) {
        std::error_code ec;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
        const auto path = (ec ? std::filesystem::path(render::kFrontEndModuleFile)
                              : program.parent_path() / render::kFrontEndModuleFile);
        // Every name bound now: a module that does not fit the program fails here, not in a frame.
        module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* why = ::dlerror();
            failure = "cannot load the front end " + path.string() + ": " + (why ? why : "unknown error");
        }
    }
    if (!module) {
        if (error) *error = failure;
        return nullptr;
    }
    void* symbol = ::dlsym(module, name);
    if (!symbol && error) *error = std::string("the front end module has no ") + name;
    return symbol;
}

bool FrontEndLoader::CanOpenWindow() {
    auto canOpen = reinterpret_cast<render::CanOpenWindowFunction>(Find(render::kCanOpenWindowName, nullptr));
    return canOpen && canOpen();
}

std::unique_ptr<render::FrontEnd> FrontEndLoader::Create(std::string* error) {
    auto create = reinterpret_cast<render::CreateFrontEndFunction>(Find(render::kCreateFrontEndName, error));
    if (!create) return nullptr;
    std::unique_ptr<render::FrontEnd> frontEnd(create());
    if (!frontEnd && error) *error = "the front end could not be made";
    return frontEnd;
}

}  // namespace game
