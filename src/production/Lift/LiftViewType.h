#pragma once

// Which piece of the lift a view template draws.
enum class LiftViewType { None = 0, Box = 1, Block = 2, Lift = 3, Bottom = 4 };
