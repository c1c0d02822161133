#pragma once
// Editor undo steps; the game has no editor, so recording one does nothing.
#include <string>

#include "platform/engine/Object.h"

class SafeEditor {
public:
    static void SaveUndoAction(engine::Object* /*target*/, const std::string& /*text*/ = "CustomAction") {}
};
