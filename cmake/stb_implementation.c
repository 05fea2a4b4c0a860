/* The stb implementations that Linux x64 takes from Debian's libstb, for the
   builds that compile them themselves (Windows, 32-bit x86). All formats stay
   enabled so that every build decodes alike. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
