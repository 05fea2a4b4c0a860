#pragma once
// The platform's key codes (app/key_hits.h) of the GLFW keys the program knows.

// The platform's code for a GLFW key (F1 to F12, either ENTER), or 0 for any other key.
int KeyCodeFromGlfw(int glfwKey);
