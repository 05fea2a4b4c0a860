#pragma once
// The intro's program-wide state. It lives as long as the program; every
// object reference here is a root for the collector. Before ProgramMain runs
// the strings are empty, the references null and the numbers 0.

#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/object.h"
#include "platform/runtime/string.h"

class c_zorvPlay;

extern String letterBits;  // three 6 x 6 letter bitmaps, "0" or "1" per place
extern Root<c_Image> ballImage;
extern Root<c_Image> ballShadowImage;
extern Root<c_Image> scanlinesImage;
extern Root<c_Image> cubeImage;
extern Root<c_Image> starsImage;
extern Root<c_Image> stars2Image;
extern Root<c_Image> backgroundImage;
extern Root<c_Font> smallFont;
extern Root<c_Font> bigFont;
extern String scrollText;
extern Root<c_zorvPlay> player;  // the one current song player
extern String songTitle;
extern int scrollX;        // x of the scroller's first character
extern float scrollBaseY;  // the scroller's base line
extern int starScroll;     // star strip offset: 0, 4, ..., 1276
extern float scrollWave;   // the scroller's last wave value, carried across frames
extern int floorScroll;    // floor line offset: 0 to 32
extern int flipAngle;      // turning angle of the ball grid: 0 to 180 degrees
extern int flipSide;       // which side of the grid faces the viewer: 0 or 1
extern int letterPage;     // which letter bitmap the grid shows: 0 to 2

// Every value back to what it is before ProgramMain runs: each test of the
// intro starts from there, in a process that keeps this state throughout.
void ResetIntroState();
