#include "intro/my_app.h"
#include "platform/app/app.h"

int main() {
  ProgramMain();
  return RunFrameLoop({640, 480, "Tarvolin Intro 01 by Orvek/tvl"});
}
