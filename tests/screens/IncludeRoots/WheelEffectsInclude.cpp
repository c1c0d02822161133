// Compiled, never linked: a header of the wheel's screens, a library nested in the screens
// folder. Through the include roots of what links the wheel's screens it is found; through the
// screens library's own it must not be, or screens could reach the libraries built on it.
#include "screens/FortuneWheel/FortuneWheelEffects.h"
