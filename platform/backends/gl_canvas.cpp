#include "platform/backends/gl_canvas.h"

#include <GLFW/glfw3.h>

#include <array>
#include <cstdio>
#include <memory>

#include "platform/backends/gl_capabilities.h"
#include "platform/graphics/open_canvas.h"

namespace {

// OpenGL 1.2 and 1.3; the gl.h of some systems stops at 1.1.
constexpr GLint kClampToEdge = 0x812F;
constexpr GLenum kMultisample = 0x809D;

// A driver that cannot make the pictures' textures is named in one line, and
// the canvas runs on: clears and lines still draw, pictures do not.
void ReportMissingCapabilities() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (HasNonPowerOfTwoTextures(version, extensions)) return;
  std::printf(
      "Pictures cannot be drawn: they need OpenGL 2.0 or GL_ARB_texture_non_power_of_two, "
      "and this driver offers OpenGL %s without it\n",
      version ? version : "of unknown version");
  std::fflush(stdout);
}

}  // namespace

GlCanvas::GlCanvas(int width, int height) {
  // A display that scales windows gives a framebuffer of another size than the
  // window's pixels: the viewport covers the framebuffer, the projection stays
  // in window pixels.
  int framebufferWidth = width;
  int framebufferHeight = height;
  if (GLFWwindow* window = glfwGetCurrentContext())
    glfwGetFramebufferSize(window, &framebufferWidth, &framebufferHeight);
  glViewport(0, 0, framebufferWidth, framebufferHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1, 1);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  // Multisampling would spread a line's ends and a picture's edges over
  // partly covered pixels; the canvas draws whole pixels.
  glDisable(kMultisample);
  glEnable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, 0);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  Reset();
  ReportMissingCapabilities();
}

GlCanvas::~GlCanvas() {
  for (Texture* texture : uploaded_) {
    const GLuint name = texture->Handle();
    glDeleteTextures(1, &name);
    texture->Detach();
  }
}

void GlCanvas::Reset() {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void GlCanvas::Clear(float red, float green, float blue) {
  glClearColor(red, green, blue, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// The colour goes with each primitive's vertices (DrawRegion, DrawLine) rather
// than into GL's current colour between primitives, which measured slower on Mesa.
void GlCanvas::SetColor(float red, float green, float blue, float alpha) { color_ = {red, green, blue, alpha}; }

void GlCanvas::Upload(Texture& texture) {
  if (texture.Handle() != 0 || texture.Pixels().empty()) return;
  while (glGetError() != GL_NO_ERROR) {
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  boundTexture_ = name;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kClampToEdge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kClampToEdge);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().data());
  // The pixels are no longer needed either way: a texture GL refused (too
  // large) would be refused again.
  texture.DropPixels();
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &name);
    boundTexture_ = 0;
    return;
  }
  texture.AttachTo(*this, name);
  uploaded_.insert(&texture);
}

void GlCanvas::UseTexturing(bool on) {
  if (texturing_ == on) return;
  if (on) {
    glEnable(GL_TEXTURE_2D);
  } else {
    glDisable(GL_TEXTURE_2D);
  }
  texturing_ = on;
}

void GlCanvas::DrawRegion(Texture& texture, float x, float y, int srcX, int srcY, int srcWidth, int srcHeight) {
  Upload(texture);
  const GLuint name = texture.Handle();
  if (name == 0) return;
  UseTexturing(true);
  if (boundTexture_ != name) {
    glBindTexture(GL_TEXTURE_2D, name);
    boundTexture_ = name;
  }
  const float u0 = static_cast<float>(srcX) / static_cast<float>(texture.Width());
  const float v0 = static_cast<float>(srcY) / static_cast<float>(texture.Height());
  const float u1 = static_cast<float>(srcX + srcWidth) / static_cast<float>(texture.Width());
  const float v1 = static_cast<float>(srcY + srcHeight) / static_cast<float>(texture.Height());
  const float x1 = x + static_cast<float>(srcWidth);
  const float y1 = y + static_cast<float>(srcHeight);
  glBegin(GL_QUADS);
  glColor4fv(color_.data());
  glTexCoord2f(u0, v0);
  glVertex2f(x, y);
  glTexCoord2f(u1, v0);
  glVertex2f(x1, y);
  glTexCoord2f(u1, v1);
  glVertex2f(x1, y1);
  glTexCoord2f(u0, v1);
  glVertex2f(x, y1);
  glEnd();
}

void GlCanvas::DrawLine(float x1, float y1, float x2, float y2) {
  UseTexturing(false);
  glBegin(GL_LINES);
  glColor4fv(color_.data());
  glVertex2f(x1 + 0.5f, y1 + 0.5f);
  glVertex2f(x2 + 0.5f, y2 + 0.5f);
  glEnd();
}

void GlCanvas::Release(Texture& texture) {
  if (uploaded_.erase(&texture) == 0) return;
  // Deleting the bound texture rebinds 0, and the name may come back with the next texture.
  const GLuint name = texture.Handle();
  if (boundTexture_ == name) boundTexture_ = 0;
  glDeleteTextures(1, &name);
  texture.Detach();
}

void UseOpenGlCanvas(int width, int height) {
  CloseCanvas();
  OpenCanvas(std::make_unique<GlCanvas>(width, height));
}
