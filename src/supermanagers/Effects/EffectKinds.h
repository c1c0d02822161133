#pragma once
// Every effect kind with its creator, the engine and its value table's reader. Including this
// header registers them all with the container.
#include "supermanagers/Effects/EffectSuperManagersController.h"
#include "supermanagers/Effects/ModifierEffects.h"
#include "supermanagers/Effects/GameEffectWorld.h"
#include "supermanagers/Effects/PiggyBankEffect.h"
#include "supermanagers/Effects/BehaviourEffects.h"
#include "supermanagers/Effects/SuperManagersEffectsParser.h"
#include "supermanagers/Effects/TeleportEffects.h"
