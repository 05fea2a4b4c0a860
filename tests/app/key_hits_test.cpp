/*
 * Checks the shared key-hit counts: repeated presses of a code add up, code 0 and codes out of
 * range always read 0, and clearing resets them.
 */
#include "platform/app/key_hits.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyHits, CountsPressesUntilCleared) {
  ClearKeyHits();
  CountKeyHit(13);
  CountKeyHit(13);
  CountKeyHit(123);
  CountKeyHit(0);  // an unknown key counts nowhere
  EXPECT_EQ(KeyHitCount(13), 2);
  EXPECT_EQ(KeyHitCount(123), 1);
  EXPECT_EQ(KeyHitCount(112), 0);
  EXPECT_EQ(KeyHitCount(0), 0);
  EXPECT_EQ(KeyHitCount(-5), 0);
  EXPECT_EQ(KeyHitCount(100000), 0);
  ClearKeyHits();
  EXPECT_EQ(KeyHitCount(13), 0);
}

}  // namespace
