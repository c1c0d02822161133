#pragma once
// Every stand-in of the production library. Including this header registers them with the
// container: the composition root does, and so do tests that boot a container of the game.
#include "production/Standins/IEquipmentEffectControllerStandin.h"
