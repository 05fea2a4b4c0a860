/*
 * Counts key presses per code in a table of 256 counts, which ClearKeyHits empties.
 */
#include "platform/app/key_hits.h"

#include <array>

namespace {

constexpr int kKeyCodes = 256;
std::array<int, kKeyCodes> hitCounts{};

}  // namespace

int KeyHitCount(int keyCode) { return keyCode >= 0 && keyCode < kKeyCodes ? hitCounts[keyCode] : 0; }

void CountKeyHit(int keyCode) {
  // Code 0 and codes outside 1 to 255 are never counted.
  if (keyCode > 0 && keyCode < kKeyCodes) ++hitCounts[keyCode];
}

void ClearKeyHits() { hitCounts.fill(0); }
