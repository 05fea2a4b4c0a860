/*
 * Shares the one registered intro application among the tests. It brackets each test with a reset
 * of the intro state, the key hits and a collection. Each recording points the draw or sound log
 * at a local vector for exactly one render or update pass, and detaches it before returning.
 */
#include "intro_fixture.h"

#include "intro/intro_state.h"
#include "platform/app/app.h"
#include "platform/app/frame_passes.h"
#include "platform/app/key_hits.h"
#include "platform/graphics/graphics.h"
#include "replay/zorv_play.h"

void IntroTest::SetUp() {
  ResetIntroState();
  ClearKeyHits();
  CollectUnreachable();
}

void IntroTest::TearDown() {
  // Detaches both logs in case a test left one pointing at a vector of its own.
  RecordDrawCalls(nullptr);
  RecordSoundCalls(nullptr);
  ClearKeyHits();
  ResetIntroState();
  CollectUnreachable();
}

c_MyApp& IntroTest::App() {
  if (!RegisteredApplication()) ProgramMain();
  return *static_cast<c_MyApp*>(RegisteredApplication());
}

void IntroTest::Create() {
  App().Create();
  CollectUnreachable();
}

std::vector<DrawCall> IntroTest::RecordFrame() {
  std::vector<DrawCall> calls;
  RecordDrawCalls(&calls);
  // The first pass is ResetDrawState, so every recorded frame opens with the reset call the tests
  // look for.
  RenderFrame(App(), {&ResetDrawState, nullptr, nullptr});
  RecordDrawCalls(nullptr);
  return calls;
}

std::vector<SoundCall> IntroTest::RecordUpdate(std::initializer_list<int> keys) {
  for (const int key : keys) CountKeyHit(key);
  std::vector<SoundCall> calls;
  RecordSoundCalls(&calls);
  RunUpdate(App());
  RecordSoundCalls(nullptr);
  return calls;
}
