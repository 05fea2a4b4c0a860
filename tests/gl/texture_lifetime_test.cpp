/*
 * Ties GL texture names to the life of pictures and of the canvas. Collecting an unreachable
 * picture deletes its texture. A picture loaded without a canvas gets a texture at its first draw.
 * Closing the canvas takes its textures with it, and a picture left over from the old canvas must
 * neither draw on the new one nor delete its textures. DrawAndExpect clears the window, draws at
 * (20, 20) and reads a pixel inside the 8 x 8 picture.
 */
#include <gtest/gtest.h>

#include "gl/gl_window.h"
#include "graphics/png_files.h"
#include "platform/backends/gl_canvas.h"

namespace {

class TextureLifetime : public GlWindowTest {
 protected:
  String Solid(const std::string& name, unsigned char r, unsigned char g, unsigned char b) {
    return MakeString(png_files::WritePng(folder, name, png_files::SolidRgba(8, 8, r, g, b, 255)));
  }

  void DrawAndExpect(c_Image* picture, Rgb expected) {
    ClearScreen(0, 0, 0);
    DrawPicture(picture, 20, 20);
    EXPECT_EQ(Pixel(23, 23), expected);
  }

  TempFolder folder;
};

TEST_F(TextureLifetime, CollectingAPictureDeletesItsTexture) {
  // Only a raw pointer holds this picture, and the test expects CollectUnreachable to reclaim it.
  c_Image* picture = LoadPicture(Solid("red.png", 255, 0, 0));
  ASSERT_NE(picture, nullptr);
  const GLuint name = picture->texture->Handle();
  ASSERT_NE(name, 0u);
  EXPECT_TRUE(glIsTexture(name));
  DrawAndExpect(picture, {255, 0, 0});

  CollectUnreachable();

  EXPECT_FALSE(glIsTexture(name));
}

TEST_F(TextureLifetime, ANewPictureThatReusesAFreedNameShowsItsOwnTexels) {
  c_Image* red = LoadPicture(Solid("red.png", 255, 0, 0));
  DrawAndExpect(red, {255, 0, 0});  // bound now
  CollectUnreachable();

  // GL may hand the freed name to this picture. It must still show green, not the red it replaced.
  Root<c_Image> green = LoadPicture(Solid("green.png", 0, 255, 0));
  DrawAndExpect(green, {0, 255, 0});
  Root<c_Image> blue = LoadPicture(Solid("blue.png", 0, 0, 255));
  DrawAndExpect(blue, {0, 0, 255});
  // Drawing green again after blue checks that each draw uses its own picture's texture.
  DrawAndExpect(green, {0, 255, 0});
}

TEST_F(TextureLifetime, APictureLoadedBeforeTheCanvasIsUploadedAtItsFirstDraw) {
  CloseCanvas();
  Root<c_Image> picture = LoadPicture(Solid("red.png", 255, 0, 0));
  ASSERT_NE(picture.get(), nullptr);
  // With no canvas open there is no texture yet, so the handle is 0.
  EXPECT_EQ(picture->texture->Handle(), 0u);

  UseOpenGlCanvas(kWidth, kHeight);
  DrawAndExpect(picture, {255, 0, 0});
  EXPECT_NE(picture->texture->Handle(), 0u);
}

TEST_F(TextureLifetime, APictureOutlivingItsCanvasLeavesTheNextCanvasAlone) {
  Root<c_Image> old = LoadPicture(Solid("red.png", 255, 0, 0));
  const GLuint oldName = old->texture->Handle();
  CloseCanvas();
  // Closing the canvas deletes the textures made on it.
  EXPECT_FALSE(glIsTexture(oldName));
  UseOpenGlCanvas(kWidth, kHeight);
  Root<c_Image> fresh = LoadPicture(Solid("green.png", 0, 255, 0));

  DrawAndExpect(old, {0, 0, 0});  // its texture went with the old canvas
  old = nullptr;
  CollectUnreachable();  // must not delete a texture of the new canvas

  DrawAndExpect(fresh, {0, 255, 0});
}

}  // namespace
