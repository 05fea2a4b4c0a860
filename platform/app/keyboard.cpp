/*
 * The key-hit counts, together with the mapping from GLFW keys to the platform's codes.
 */
#include "platform/app/keyboard.h"

#include <GLFW/glfw3.h>

#include <array>

namespace {

constexpr int kKeyCodes = 256;
std::array<int, kKeyCodes> hitCounts{};

}  // namespace

int KeyHitCount(int keyCode) { return keyCode >= 0 && keyCode < kKeyCodes ? hitCounts[keyCode] : 0; }

void CountKeyHit(int keyCode) {
  if (keyCode > 0 && keyCode < kKeyCodes) ++hitCounts[keyCode];
}

void ClearKeyHits() { hitCounts.fill(0); }

int KeyCodeFromGlfw(int glfwKey) {
  // The GLFW F-key constants are consecutive, so F5 maps to 112 + 4 = 116.
  if (glfwKey >= GLFW_KEY_F1 && glfwKey <= GLFW_KEY_F12) return 112 + (glfwKey - GLFW_KEY_F1);
  // Windows numbers both Enter keys 13.
  if (glfwKey == GLFW_KEY_ENTER || glfwKey == GLFW_KEY_KP_ENTER) return 13;
  // Every other key maps to 0, which CountKeyHit does not count.
  return 0;
}
