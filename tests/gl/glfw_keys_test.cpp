/*
 * KeyCodeFromGlfw must turn F1, F3 and F12 into 112, 114 and 123, and both Enter keys into 13.
 * F13, a letter and a keypad digit map to 0.
 */
#include "platform/backends/glfw_keys.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace {

TEST(GlfwKeys, MapsFunctionKeysAndBothEnterKeysToTheirCodes) {
  const struct {
    int glfwKey;
    int code;
  } keys[] = {
      {GLFW_KEY_F1, 112},      {GLFW_KEY_F3, 114}, {GLFW_KEY_F12, 123}, {GLFW_KEY_ENTER, 13},
      {GLFW_KEY_KP_ENTER, 13}, {GLFW_KEY_F13, 0},  {GLFW_KEY_A, 0},     {GLFW_KEY_KP_3, 0},
  };
  for (const auto& key : keys) EXPECT_EQ(KeyCodeFromGlfw(key.glfwKey), key.code) << "GLFW key " << key.glfwKey;
}

}  // namespace
