#pragma once
// The intro's state is program-wide and its application can be registered
// only once per process, so every test starts from the start values and shares
// one application object.

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <variant>
#include <vector>

#include "intro/my_app.h"
#include "platform/graphics/draw_recording.h"
#include "platform/sound/sound_recording.h"

class IntroTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  c_MyApp& App();

  // Create with the real data folder, as the program starts.
  void Create();
  // One frame as the frame loop draws it: reset, then Render.
  std::vector<DrawCall> RecordFrame();
  // One update with these key codes hit once each (a code listed twice is hit
  // twice), the hits cleared after it; no collection follows, so a test can look
  // at what the update left unreachable.
  std::vector<SoundCall> RecordUpdate(std::initializer_list<int> keys = {});
};

// The calls of one kind, in order.
template <typename Call>
std::vector<Call> CallsOf(const std::vector<DrawCall>& calls) {
  std::vector<Call> picked;
  for (const DrawCall& call : calls) {
    if (const Call* wanted = std::get_if<Call>(&call)) picked.push_back(*wanted);
  }
  return picked;
}

// Where the calls of one kind are, in order.
template <typename Call>
std::vector<size_t> IndicesOf(const std::vector<DrawCall>& calls) {
  std::vector<size_t> indices;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (std::holds_alternative<Call>(calls[i])) indices.push_back(i);
  }
  return indices;
}
