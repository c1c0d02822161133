// Compiles every header of the reward model once inside the library.
#include "world/Rewards/RewardsWiring.h"
