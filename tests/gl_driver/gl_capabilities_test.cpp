/*
 * HasNonPowerOfTwoTextures must answer yes when the version's major number is 2 or more, or when
 * the extension list has GL_ARB_texture_non_power_of_two as a whole word. It must answer no for a
 * null or empty version.
 */
#include "platform/backends/gl_capabilities.h"

#include <gtest/gtest.h>

namespace {

TEST(GlCapabilities, TexturesOfAnySizeNeedOpenGl2OrTheExtension) {
  const char* const kWithExtension = "GL_ARB_multitexture GL_ARB_texture_non_power_of_two GL_EXT_bgra";
  const struct {
    const char* version;
    const char* extensions;
    bool any;
  } drivers[] = {
      {"4.5 (Compatibility Profile) Mesa 22.3.6", "", true},
      {"2.0", nullptr, true},
      {"10.1 vendor", "", true},
      {"1.4 Mesa 22.3.6", "GL_ARB_multitexture GL_EXT_bgra", false},
      {"1.5.0 vendor", kWithExtension, true},
      {"1.3", "GL_ARB_texture_non_power_of_two", true},
      {"1.3", "GL_ARB_texture_non_power_of_two_fast", false},
      {"1.3", "XGL_ARB_texture_non_power_of_two", false},
      {"1.1", nullptr, false},
      {nullptr, nullptr, false},
      {"", "", false},
  };
  for (const auto& driver : drivers) {
    EXPECT_EQ(HasNonPowerOfTwoTextures(driver.version, driver.extensions), driver.any)
        << (driver.version ? driver.version : "null") << " / " << (driver.extensions ? driver.extensions : "null");
  }
}

}  // namespace
