#pragma once
// The intro's application object. It has no fields: all its state is
// program-wide (intro_state.h).

#include "platform/app/app.h"

class c_MyApp : public c_App {
 public:
  int Create() override;  // loads pictures, fonts, texts and the first song
  int Update() override;  // ticks the song, moves the scroller, reads the keys
  int Render() override;  // draws one frame
};

// The program's entry: makes and registers the one application object.
int ProgramMain();
