/*
 * Checks that GLFW keys map to codes (F1 to 112, F3 to 114, F12 to 123, both Enter keys to 13, the
 * rest shown to 0), then repeats the hit counting reached through this header.
 */
#include "platform/app/keyboard.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace {

TEST(Keyboard, MapsFunctionKeysAndBothEnterKeysToTheirCodes) {
  const struct {
    int glfwKey;
    int code;
  } keys[] = {
      {GLFW_KEY_F1, 112},      {GLFW_KEY_F3, 114}, {GLFW_KEY_F12, 123}, {GLFW_KEY_ENTER, 13},
      {GLFW_KEY_KP_ENTER, 13}, {GLFW_KEY_F13, 0},  {GLFW_KEY_A, 0},     {GLFW_KEY_KP_3, 0},
  };
  for (const auto& key : keys) EXPECT_EQ(KeyCodeFromGlfw(key.glfwKey), key.code) << "GLFW key " << key.glfwKey;
}

TEST(Keyboard, CountsPressesUntilCleared) {
  // The counts live outside the test, so hits left by earlier tests of this program are cleared
  // before counting.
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
