#pragma once
// Loads the desktop front end from its module beside the program
// (platform/render/FrontEndModule.h), once, when a run first asks for a window: a headless
// run never maps SDL and the libraries behind it.
#include <memory>
#include <string>

#include "platform/render/FrontEnd.h"

namespace game {

class FrontEndLoader {
public:
    // Whether a window could be opened here; false also when the module cannot be loaded.
    static bool CanOpenWindow();
    // A new front end, or null with the reason in `error`.
    static std::unique_ptr<render::FrontEnd> Create(std::string* error);

private:
    static void* Find(const char* name, std::string* error);
};

}  // namespace game
