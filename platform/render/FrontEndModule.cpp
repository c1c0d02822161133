#include "platform/render/FrontEndModule.h"

#include <new>
#include <type_traits>

extern "C" {

// The caller owns the front end and deletes it through its virtual destructor.
__attribute__((visibility("default"))) render::FrontEnd* MineCreateFrontEnd() { return new (std::nothrow) render::FrontEnd(); }

__attribute__((visibility("default"))) bool MineCanOpenWindow() { return render::FrontEnd::CanOpenWindow(); }
}

// The signatures the program expects.
static_assert(std::is_same_v<decltype(&MineCreateFrontEnd), render::CreateFrontEndFunction>);
static_assert(std::is_same_v<decltype(&MineCanOpenWindow), render::CanOpenWindowFunction>);
