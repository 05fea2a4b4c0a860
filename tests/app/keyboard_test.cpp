#include "platform/keyboard.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace {

TEST(Keyboard, MapsFunctionKeysAndEnterToTheirCodes) {
  EXPECT_EQ(KeyCodeFromGlfw(GLFW_KEY_F1), 112);
  EXPECT_EQ(KeyCodeFromGlfw(GLFW_KEY_F3), 114);
  EXPECT_EQ(KeyCodeFromGlfw(GLFW_KEY_F12), 123);
  EXPECT_EQ(KeyCodeFromGlfw(GLFW_KEY_ENTER), 13);
  EXPECT_EQ(KeyCodeFromGlfw(GLFW_KEY_F13), 0);
  EXPECT_EQ(KeyCodeFromGlfw(GLFW_KEY_A), 0);
}

TEST(Keyboard, CountsPressesUntilCleared) {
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
