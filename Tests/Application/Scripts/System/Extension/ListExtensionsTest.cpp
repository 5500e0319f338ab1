/*
 * Runs the list helpers on a scripted random source, so the result of a shuffle or a keyed sort
 * can be written down exactly. Scripted values are used up in order, and ScriptedLeft then tells
 * how many draws a helper really made.
 */
#include "Application/Scripts/System/Extension/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

TEST(ListExtensionsTest, ShuffleDrawsFromTheBackAndMayKeepAnElement) {
  engine::Random random(1);
  // n = 3 draws 0: swap 2 and 0. n = 2 draws 1, which equals the new n: 20 stays.
  random.ScriptInts({0, 1});
  std::vector<int> list{10, 20, 30};
  EXPECT_EQ(&ListExtensions::Shuffle(list, random), &list);
  EXPECT_EQ(list, (std::vector<int>{30, 20, 10}));
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

TEST(ListExtensionsTest, OneElementDrawsNothing) {
  engine::Random random(1);
  random.ScriptInts({0});
  std::array<int, 1> one{5};
  ListExtensions::Shuffle(one, random);
  std::vector<int> none;
  ListExtensions::Shuffle(none, random);
  EXPECT_EQ(one[0], 5);
  EXPECT_EQ(random.ScriptedLeft(), 1u);
}

TEST(ListExtensionsTest, ShuffleCopyLeavesItsInputAndKeepsTheElements) {
  engine::Random random(7);
  const std::vector<int> input{1, 2, 3, 4, 5, 6, 7, 8};
  auto copy = ListExtensions::ShuffleCopy(input, random);
  EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Sorting undoes the permutation, so the check holds whatever order seed 7 gives.
  std::sort(copy.begin(), copy.end());
  EXPECT_EQ(copy, input);
}

TEST(ListExtensionsTest, SwapOutsideTheContainerThrows) {
  std::vector<int> list{1, 2};
  ListExtensions::Swap(list, 0, 1);
  EXPECT_EQ(list, (std::vector<int>{2, 1}));
  EXPECT_THROW(ListExtensions::Swap(list, 0, 2), std::out_of_range);
  EXPECT_THROW(ListExtensions::Swap(list, -1, 0), std::out_of_range);
}

}  // namespace

namespace {

TEST(ListExtensionsTest, OrderByNewGuidSortsOnOneFreshKeyPerElement) {
  engine::Random random(1);
  auto key = [](uint8_t first) {
    engine::Guid g;
    g.bytes[0] = first;
    return g;
  };
  // Keys go to the elements in input order: 1 gets 30, 2 gets 10 and 3 gets 20, so ascending keys
  // give 2, 3, 1. The spare 99 must be left over, or some element drew twice.
  random.ScriptGuids({key(30), key(10), key(20), key(99)});
  const std::vector<int> input{1, 2, 3};
  EXPECT_EQ(ListExtensions::OrderByNewGuid(input, random), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(input, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(random.ScriptedLeft(), 1u);
}

}  // namespace
