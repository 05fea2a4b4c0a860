// One frame of intro-like drawing through the platform's draw operations on
// the OpenGL canvas, against the same quads and lines submitted as one vertex
// array batch: the platform's per-call cost. Run under a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" bin/bench_draw_frame
// Each iteration ends with glFinish, so both sides pay for their pixels.

#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <variant>
#include <vector>

#include "platform/backends/gl_canvas.h"
#include "platform/graphics/draw_recording.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/open_canvas.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/strip_font.h"
#include "platform/graphics/text_layout.h"

namespace {

PicturePixels Solid(int width, int height, unsigned char value, unsigned char alpha) {
  PicturePixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.rgba.assign(static_cast<size_t>(width) * height * 4, value);
  for (size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = alpha;
  return pixels;
}

struct Scene {
  Scene();
  Root<c_Image> back, stars, stars2, ball, shadow, scanlines;
  Root<c_Font> font;
  String scrollText;
  String helpLine;
};

Scene::Scene() {
  back = MakePicture(MakeString("back"), Solid(640, 480, 40, 255));
  stars = MakePicture(MakeString("stars"), Solid(640, 160, 200, 90));
  stars2 = MakePicture(MakeString("stars2"), Solid(640, 160, 120, 60));
  ball = MakePicture(MakeString("ball"), Solid(32, 32, 255, 255));
  shadow = MakePicture(MakeString("shadow"), Solid(32, 32, 30, 128));
  scanlines = MakePicture(MakeString("scanlines"), Solid(640, 480, 0, 40));
  font = MakeStripFont(MakePicture(MakeString("font"), Solid(455, 16, 255, 255)), 91, 32);
  scrollText = MakeString(
      "hi folks... this is an intro for presenting a few demosongs for the tracker ! YEAH... "
      "Greetings to the TARVOLINERS and the WORLD !");
  helpLine = MakeString("   press f1-f12 to select a song !");
}

// Shaped like the intro's frame: backdrop, star strips, a scroller drawn one
// character per call, floor lines, a 6 x 6 grid of balls and shadows, three
// text lines and an overlay: about 300 pictures and glyphs and 96 lines.
void DrawFrame(const Scene& scene) {
  ResetDrawState();
  ClearScreen(0, 0, 0);
  DrawPicture(scene.back, 0, 0);
  for (int x : {-4, 636, 1276}) DrawPictureRegion(scene.stars, static_cast<float>(x), 136, 0, 0, 640, 160);
  for (int x : {-2, 638}) DrawPictureRegion(scene.stars2, static_cast<float>(x), 136, 0, 0, 640, 160);
  const int length = StringLength(scene.scrollText);
  for (int i = 0; i <= length; ++i) {
    SetDrawColor(255, 255, 255);
    SelectFont(scene.font);
    SetDrawAlpha(1);
    DrawTextLine(SliceString(scene.scrollText, i, i + 1), 18 * i, 240, 0, 0);
    SetDrawColor(255, 255, 255);
    SetDrawAlpha(0.2f);
  }
  for (int k = 0; k < 32; ++k) {
    const int e = 1 + 32 * k;
    SetDrawColor(0, static_cast<float>(128 + e / 16), static_cast<float>(255 - e / 32));
    DrawLineSegment(static_cast<float>(320 - e / 2), 300, static_cast<float>(320 - e), 480);
    DrawLineSegment(static_cast<float>(320 + e / 2), 300, static_cast<float>(320 + e), 480);
    DrawLineSegment(0, static_cast<float>(300 + e / 2 + 5), 640, static_cast<float>(300 + e / 2 + 5));
  }
  SetDrawColor(255, 255, 255);
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      SetDrawAlpha((r + c) % 3 ? 0.4f : 0.0f);
      const float x = 256 + 60.5f * static_cast<float>(c) + 3.25f * static_cast<float>(r);
      DrawPicture(scene.ball, x, 112 + 33.9f * static_cast<float>(r));
      DrawPicture(scene.shadow, x, 496 - 33.9f * static_cast<float>(r));
    }
  }
  SelectFont(scene.font);
  SetDrawAlpha(1);
  DrawTextLine(scene.helpLine, 0, 20, 0, 0);
  DrawTextLine(scene.helpLine, 0, 40, 0, 0);
  SetDrawAlpha(0.5f);
  DrawTextLine(scene.helpLine, 0, 420, 0, 0);
  SetDrawAlpha(1);
  DrawPicture(scene.scanlines, 0, 0);
}

// One window for the whole run; each benchmark makes its own canvas on it.
class Window {
 public:
  Window() {
    if (!glfwInit()) {
      std::fprintf(stderr, "no display: run under xvfb-run\n");
      std::exit(1);
    }
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_SAMPLES, 4);
    window_ = glfwCreateWindow(640, 480, "bench", nullptr, nullptr);
    if (!window_) {
      std::fprintf(stderr, "no OpenGL window\n");
      std::exit(1);
    }
    glfwMakeContextCurrent(window_);
  }
  ~Window() {
    CloseCanvas();
    glfwDestroyWindow(window_);
    glfwTerminate();
  }

 private:
  GLFWwindow* window_;
};

// Also drops the previous run's scene.
void OpenWindow() {
  static Window window;
  CollectUnreachable();
}

void BM_DrawFrameThroughThePlatform(benchmark::State& state) {
  OpenWindow();
  UseOpenGlCanvas(640, 480);
  const Scene scene;
  for (auto _ : state) {
    DrawFrame(scene);
    glFinish();
  }
}
BENCHMARK(BM_DrawFrameThroughThePlatform)->Unit(benchmark::kMicrosecond);

struct Vertex {
  float x, y, u, v;
  float r, g, b, a;
};

// A quad (four corners) or a line (two ends) with its picture (an index into
// the frame's pictures) and its premultiplied colour.
struct Primitive {
  bool line;
  int picture;
  Vertex corners[4];
};

struct FlatFrame {
  std::vector<LoggedPicture> pictures;  // each picture once, in the order first drawn
  std::vector<Primitive> primitives;
};

// The recorded frame turned into the quads and lines it draws, in order; text
// is laid out into the glyphs of font, the one font the frame draws with.
FlatFrame Flatten(const std::vector<DrawCall>& calls, const c_Font& font) {
  FlatFrame frame;
  float rgb[3] = {255, 255, 255};
  float alpha = 1;
  std::vector<GlyphPlacement> placements;
  auto vertex = [&](float x, float y, float u, float v) {
    return Vertex{x, y, u, v, rgb[0] / 255.0f * alpha, rgb[1] / 255.0f * alpha, rgb[2] / 255.0f * alpha, alpha};
  };
  auto pictureIndex = [&](const LoggedPicture& picture) {
    for (size_t i = 0; i < frame.pictures.size(); ++i) {
      if (StringsEqual(frame.pictures[i].name, picture.name)) return static_cast<int>(i);
    }
    frame.pictures.push_back(picture);
    return static_cast<int>(frame.pictures.size() - 1);
  };
  auto quad = [&](const LoggedPicture& picture, float x, float y, int sx, int sy, int sw, int sh) {
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    const float u0 = static_cast<float>(sx) / w;
    const float v0 = static_cast<float>(sy) / h;
    const float u1 = static_cast<float>(sx + sw) / w;
    const float v1 = static_cast<float>(sy + sh) / h;
    const float x1 = x + static_cast<float>(sw);
    const float y1 = y + static_cast<float>(sh);
    frame.primitives.push_back(
        {false,
         pictureIndex(picture),
         {vertex(x, y, u0, v0), vertex(x1, y, u1, v0), vertex(x1, y1, u1, v1), vertex(x, y1, u0, v1)}});
  };
  const std::optional<LoggedPicture> fontPage = LoggedPictureOf((*font.pages)[0]);
  for (const DrawCall& call : calls) {
    if (std::holds_alternative<ResetCall>(call)) {
      rgb[0] = rgb[1] = rgb[2] = 255;
      alpha = 1;
    } else if (const auto* color = std::get_if<ColorCall>(&call)) {
      rgb[0] = color->red;
      rgb[1] = color->green;
      rgb[2] = color->blue;
    } else if (const auto* fade = std::get_if<AlphaCall>(&call)) {
      alpha = fade->alpha;
    } else if (const auto* picture = std::get_if<PictureCall>(&call)) {
      quad(*picture->picture, picture->x, picture->y, 0, 0, picture->picture->width, picture->picture->height);
    } else if (const auto* region = std::get_if<RegionCall>(&call)) {
      quad(*region->picture, region->x, region->y, region->srcX, region->srcY, region->srcWidth, region->srcHeight);
    } else if (const auto* text = std::get_if<TextCall>(&call)) {
      LayOutText(font, text->text, static_cast<float>(text->x), static_cast<float>(text->y), text->alignX, text->alignY,
                 placements);
      for (const GlyphPlacement& p : placements) {
        quad(*fontPage, p.x, p.y, p.glyph->x, p.glyph->y, p.glyph->width, p.glyph->height);
      }
    } else if (const auto* line = std::get_if<LineCall>(&call)) {
      frame.primitives.push_back(
          {true, -1, {vertex(line->x1 + 0.5f, line->y1 + 0.5f, 0, 0), vertex(line->x2 + 0.5f, line->y2 + 0.5f, 0, 0)}});
    }
  }
  return frame;
}

// GL textures of the pictures' sizes, set up as the canvas sets up its own.
class BatchTextures {
 public:
  explicit BatchTextures(const std::vector<LoggedPicture>& pictures) {
    for (const LoggedPicture& picture : pictures) {
      const PicturePixels pixels = Solid(picture.width, picture.height, 255, 255);
      GLuint name = 0;
      glGenTextures(1, &name);
      glBindTexture(GL_TEXTURE_2D, name);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels.rgba.data());
      names_.push_back(name);
    }
  }
  ~BatchTextures() { glDeleteTextures(static_cast<GLsizei>(names_.size()), names_.data()); }
  GLuint operator[](int picture) const { return names_.at(static_cast<size_t>(picture)); }

 private:
  std::vector<GLuint> names_;
};

// The same quads and lines straight from vertex arrays: either one draw for
// all quads and one for all lines (with the first picture's texture), or one
// draw per run of primitives that share a picture, in order.
void DrawBatched(benchmark::State& state, bool drawPerPicture) {
  OpenWindow();
  CloseCanvas();  // the batch sets GL state behind a canvas's back
  const Scene scene;
  std::vector<DrawCall> calls;
  RecordDrawCalls(&calls);
  DrawFrame(scene);
  RecordDrawCalls(nullptr);
  const FlatFrame frame = Flatten(calls, *scene.font);
  const std::vector<Primitive>& primitives = frame.primitives;
  const BatchTextures textures(frame.pictures);

  glViewport(0, 0, 640, 480);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 640, 480, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(0x809D);  // GL_MULTISAMPLE, as the canvas does
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);

  std::vector<Vertex> quads;
  std::vector<Vertex> lines;
  struct Run {
    bool line;
    int picture;
    GLint first;
    GLsizei count;
  };
  std::vector<Run> runs;
  int quadCount = 0;
  for (auto _ : state) {
    quads.clear();
    lines.clear();
    runs.clear();
    for (const Primitive& p : primitives) {
      std::vector<Vertex>& vertices = p.line ? lines : quads;
      const int count = p.line ? 2 : 4;
      if (runs.empty() || runs.back().line != p.line || runs.back().picture != p.picture) {
        runs.push_back({p.line, p.picture, static_cast<GLint>(vertices.size()), 0});
      }
      runs.back().count += count;
      vertices.insert(vertices.end(), p.corners, p.corners + count);
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (drawPerPicture) {
      for (const Run& run : runs) {
        const std::vector<Vertex>& vertices = run.line ? lines : quads;
        if (run.line) {
          glDisable(GL_TEXTURE_2D);
        } else {
          glEnable(GL_TEXTURE_2D);
          glBindTexture(GL_TEXTURE_2D, textures[run.picture]);
        }
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].x);
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].u);
        glColorPointer(4, GL_FLOAT, sizeof(Vertex), &vertices[0].r);
        glDrawArrays(run.line ? GL_LINES : GL_QUADS, run.first, run.count);
      }
    } else {
      glEnable(GL_TEXTURE_2D);
      glBindTexture(GL_TEXTURE_2D, textures[primitives.front().picture]);
      glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &quads[0].x);
      glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &quads[0].u);
      glColorPointer(4, GL_FLOAT, sizeof(Vertex), &quads[0].r);
      glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(quads.size()));
      glDisable(GL_TEXTURE_2D);
      glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &lines[0].x);
      glColorPointer(4, GL_FLOAT, sizeof(Vertex), &lines[0].r);
      glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size()));
    }
    glFinish();
    quadCount = static_cast<int>(quads.size() / 4);
  }
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  state.counters["quads"] = quadCount;
  state.counters["lines"] = static_cast<double>(lines.size() / 2);
  state.counters["draws"] = drawPerPicture ? static_cast<double>(runs.size()) : 2;
}

void BM_SameQuadsAndLinesAsOneBatch(benchmark::State& state) { DrawBatched(state, false); }
BENCHMARK(BM_SameQuadsAndLinesAsOneBatch)->Unit(benchmark::kMicrosecond);

void BM_SameQuadsAndLinesOneDrawPerPicture(benchmark::State& state) { DrawBatched(state, true); }
BENCHMARK(BM_SameQuadsAndLinesOneDrawPerPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
