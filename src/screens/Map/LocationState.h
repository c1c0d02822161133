/*
 * The states that MapLocation's SetOpen, SetBuy and SetClose put it in.
 */
#pragma once

namespace Windows::Map {

enum class LocationState { Open = 0, Buyable = 1, Closed = 2 };

}  // namespace Windows::Map
