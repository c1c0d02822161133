/*
 * Checks that SlotMap keeps its keys in stable positions: removal leaves gaps, and later additions
 * fill them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hollin/SlotMap.h"

using Hollin::SlotMap;

TEST(SlotMap, NewEntriesFillTheLastFreedPositionsFirstThenAppend) {
    SlotMap<std::string, int> map;
    for (const char* key : {"a", "b", "c", "d"}) ASSERT_TRUE(map.Add(key, 0));
    // Removing b frees position 1 and then c position 2, so x takes 2, y takes 1, and z goes after
    // d.
    map.Remove("b");
    map.Remove("c");
    for (const char* key : {"x", "y", "z"}) map.Add(key, 1);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "y", "x", "d", "z"}));
}

TEST(SlotMap, AddRefusesATakenKeyAndSetReplacesInPlace) {
    SlotMap<std::string, int> map;
    map.Add("a", 1);
    map.Add("b", 2);
    EXPECT_FALSE(map.Add("a", 9));
    map.Set("a", 3);
    EXPECT_EQ(*map.Find("a"), 3);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(map.Remove("zz"));
    EXPECT_EQ(map.Find("zz"), nullptr);
}
