// The game's heavy headers and the test framework, compiled once for every test program.
#pragma once

#include "GameHeaders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
