// frame-trace FRAMES [--keys U:CODE,...]
//
// Runs the intro without a window or sound device, the way the frame loop
// calls it: Create, then FRAMES passes of reset, Render and one Update, with a
// collection after every call into the application. Prints every draw call,
// one line each, preceded by "frame N" for each pass. Key hits of the script
// are counted before their update and cleared after it.

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "intro/intro_state.h"
#include "intro/my_app.h"
#include "platform/app/app.h"
#include "platform/app/keyboard.h"
#include "platform/graphics/draw_recording.h"
#include "platform/graphics/graphics.h"
#include "platform/sound/sound_recording.h"
#include "tools/frame-trace/key_script.h"
#include "tools/frame-trace/trace_format.h"
#include "tools/trace-support/trace_numbers.h"
#include "tools/trace-support/trace_output.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: frame-trace FRAMES [--keys U:CODE,...]\n");
  return 2;
}

// Prints what the draw log holds so far and empties it.
void Drain(std::vector<DrawCall>& calls, TraceOutput& output) {
  const TraceFonts fonts{LoggedFontOf(smallFont), LoggedFontOf(bigFont)};
  for (const DrawCall& call : calls) AppendDrawCall(output.Text(), call, fonts);
  calls.clear();
  output.FlushWhenFull();
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 0;
  KeyScript keys;
  if (argc < 2 || !ParseCount(argv[1], frames)) return Usage();
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--keys") != 0 || i + 1 >= argc || !ParseKeyScript(argv[i + 1], keys)) return Usage();
    ++i;
  }

  std::vector<DrawCall> calls;
  std::vector<SoundCall> sounds;
  RecordDrawCalls(&calls);
  RecordSoundCalls(&sounds);
  TraceOutput output;

  ProgramMain();
  c_App* app = RegisteredApplication();
  app->Create();
  CollectUnreachable();
  Drain(calls, output);

  for (int frame = 1; frame <= frames; ++frame) {
    output.Text() += "frame " + std::to_string(frame) + "\n";
    ResetDrawState();
    app->Render();
    CollectUnreachable();
    Drain(calls, output);

    const auto [first, last] = keys.equal_range(frame);
    for (auto key = first; key != last; ++key) CountKeyHit(key->second);
    app->Update();
    ClearKeyHits();
    CollectUnreachable();
    Drain(calls, output);
    sounds.clear();
  }

  RecordDrawCalls(nullptr);
  RecordSoundCalls(nullptr);
  return output.Finish("frame-trace") ? 0 : 1;
}
