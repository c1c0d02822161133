#pragma once
// The front end as a module of its own ("mine-frontend.so", beside the program), which `mine`
// loads only when it opens a window: SDL and the libraries behind it (some seventy, for
// images, fonts, sound and the display servers) take longer to map than a headless start
// takes to reach the game. The module's undefined names are the engine's and the UI's, which
// the program exports.
#include "platform/render/FrontEnd.h"

namespace render {

// The names the program looks up in the module.
inline constexpr const char* kFrontEndModuleFile = "mine-frontend.so";
inline constexpr const char* kCreateFrontEndName = "MineCreateFrontEnd";
inline constexpr const char* kCanOpenWindowName = "MineCanOpenWindow";
using CreateFrontEndFunction = FrontEnd* (*)();
using CanOpenWindowFunction = bool (*)();

}  // namespace render
