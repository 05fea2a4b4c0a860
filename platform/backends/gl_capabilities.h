#pragma once
// What the OpenGL canvas needs of a driver beyond OpenGL 1.1, read from the
// strings a driver gives (glGetString), so that it can be tested without one.

// Pictures are uploaded at their own sizes (640 x 480, 455 x 20, 32 x 12), so
// the canvas needs textures whose sides are not powers of two: OpenGL 2.0 or
// later, or the GL_ARB_texture_non_power_of_two extension. version is
// GL_VERSION ("major.minor", then anything), extensions is GL_EXTENSIONS (names
// separated by spaces); either may be null.
bool HasNonPowerOfTwoTextures(const char* version, const char* extensions);
