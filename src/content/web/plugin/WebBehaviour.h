#pragma once
#include "platform/engine/Component.h"

namespace VexPlugins::Web::Management {

// Carries the plug-in web manager's routines.
class WebBehaviour final : public engine::Component {};

}  // namespace VexPlugins::Web::Management
