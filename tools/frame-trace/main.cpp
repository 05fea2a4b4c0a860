// frame-trace FRAMES [--keys U:CODE,...]
//
// Runs the intro through the frame loop's own passes, with a scripted window
// in place of GLFW and neither canvas nor sound device: Create, then FRAMES
// passes, each rendering once and running one update (the scripted clock wakes
// each pass just when its update is due), and the window closes during the
// events of the pass after, whose frame is not traced. Prints every draw call,
// one line each, preceded by "frame N" for each pass. Key hits of the script
// are counted as the events of their pass are handled, before their update.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "intro/intro_state.h"
#include "intro/my_app.h"
#include "platform/app/app.h"
#include "platform/app/frame_passes.h"
#include "platform/app/key_hits.h"
#include "platform/graphics/draw_recording.h"
#include "platform/graphics/graphics.h"
#include "tools/frame-trace/key_script.h"
#include "tools/frame-trace/trace_format.h"
#include "tools/trace-support/trace_numbers.h"
#include "tools/trace-support/trace_output.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: frame-trace FRAMES [--keys U:CODE,...]\n");
  return 2;
}

// A window that is always focused, whose clock stands still until the passes
// sleep, and whose events are the key script's: the events of pass N count
// the key hits of update N, and those of pass FRAMES + 1 close the window.
class ScriptedWindow : public WindowHost {
 public:
  ScriptedWindow(int passes, const KeyScript& keys) : passes_(passes), keys_(keys) {}

  double Now() override { return clock_; }
  void SleepUntil(double time) override {
    if (time > clock_) clock_ = time;
  }
  void PollEvents() override {
    ++handled_;
    if (handled_ > passes_) {
      closed_ = true;
      return;
    }
    const auto [first, last] = keys_.equal_range(handled_);
    for (auto key = first; key != last; ++key) CountKeyHit(key->second);
  }
  void WaitEvents() override { PollEvents(); }
  void Present() override {}
  bool ShouldClose() override { return closed_; }
  bool Focused() override { return true; }

 private:
  int passes_;
  const KeyScript& keys_;
  double clock_ = 0;
  int handled_ = 0;
  bool closed_ = false;
};

// Prints what the draw log holds so far and empties it.
class Tracer {
 public:
  Tracer() { RecordDrawCalls(&calls_); }

  void Drain() {
    const TraceFonts fonts{LoggedFontOf(smallFont), LoggedFontOf(bigFont)};
    for (const DrawCall& call : calls_) AppendDrawCall(output_.Text(), call, fonts);
    calls_.clear();
    output_.FlushWhenFull();
  }
  void BeginFrame(int frame) { output_.Text() += "frame " + std::to_string(frame) + "\n"; }
  void Stop() { RecordDrawCalls(nullptr); }
  bool Finish() {
    Stop();
    return output_.Finish("frame-trace");
  }

 private:
  std::vector<DrawCall> calls_;
  TraceOutput output_;
};

}  // namespace

int main(int argc, char** argv) {
  int frames = 0;
  KeyScript keys;
  if (argc < 2 || !ParseCount(argv[1], frames)) return Usage();
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--keys") != 0 || i + 1 >= argc || !ParseKeyScript(argv[i + 1], keys)) return Usage();
    ++i;
  }

  Tracer tracer;
  ProgramMain();
  c_App* app = RegisteredApplication();
  app->Create();
  CollectUnreachable();

  ScriptedWindow window(frames, keys);
  int frame = 0;
  PassHooks hooks;
  hooks.beforeRender = [&] {
    tracer.Drain();
    if (++frame <= frames) {
      tracer.BeginFrame(frame);
    } else {
      tracer.Stop();
    }
    ResetDrawState();
  };
  RunPasses(*app, window, hooks);
  tracer.Drain();
  return tracer.Finish() ? 0 : 1;
}
