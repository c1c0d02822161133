#include "core/Controllers/DontDesctroyObject.h"

#include "core/DebugExtension.h"
#include "platform/engine/GameObject.h"

MasterFSM::OperationStatus DontDesctroyObject::Initing() {
    engine::GameObject* object = GetGameObject();
    if (object && object->GetParent()) DebugExtension::LogError(*this, "only a root object can be kept across scene changes: " + object->GetName());
    else if (object) object->DontDestroyOnLoad();
    return MasterFSM::kDone;
}
