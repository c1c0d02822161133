#pragma once

enum class CurrencyType { Soft = 0, Hard = 1, Event = 2, Continent = 3 };
