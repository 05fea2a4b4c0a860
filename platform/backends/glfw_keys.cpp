/*
 * Maps GLFW key numbers onto the platform's key codes.
 */
#include "platform/backends/glfw_keys.h"

#include <GLFW/glfw3.h>

int KeyCodeFromGlfw(int glfwKey) {
  // F1 gives 112, F12 gives 123.
  if (glfwKey >= GLFW_KEY_F1 && glfwKey <= GLFW_KEY_F12) return 112 + (glfwKey - GLFW_KEY_F1);
  // Windows numbers both Enter keys 13.
  if (glfwKey == GLFW_KEY_ENTER || glfwKey == GLFW_KEY_KP_ENTER) return 13;
  return 0;
}
