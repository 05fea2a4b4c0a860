/* The stb implementations that Linux takes from Debian's libstb, for builds
   that have no such library (Windows). All formats stay enabled so that every
   build decodes alike. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <stb_vorbis.h>
