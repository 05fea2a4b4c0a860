/*
 * Defines the intro's program-wide state with its starting values, and ResetIntroState, which sets
 * every one of them back.
 */
#include "intro/intro_state.h"

#include "replay/zorv_play.h"

String letterBits;
Root<c_Image> ballImage;
Root<c_Image> ballShadowImage;
Root<c_Image> scanlinesImage;
Root<c_Image> cubeImage;
Root<c_Image> starsImage;
Root<c_Image> stars2Image;
Root<c_Image> backgroundImage;
Root<c_Font> smallFont;
Root<c_Font> bigFont;
String scrollText;
Root<c_zorvPlay> player;
String songTitle;
int scrollX = 0;
float scrollBaseY = 0;
int starScroll = 0;
float scrollWave = 0;
int floorScroll = 0;
int flipAngle = 0;
int flipSide = 0;
int letterPage = 0;

// Nulling the roots and emptying the strings leaves the pictures, fonts and player to the
// collector, so the intro needs Create again before it can draw or update.
void ResetIntroState() {
  letterBits = String();
  ballImage = nullptr;
  ballShadowImage = nullptr;
  scanlinesImage = nullptr;
  cubeImage = nullptr;
  starsImage = nullptr;
  stars2Image = nullptr;
  backgroundImage = nullptr;
  smallFont = nullptr;
  bigFont = nullptr;
  scrollText = String();
  player = nullptr;
  songTitle = String();
  scrollX = 0;
  scrollBaseY = 0;
  starScroll = 0;
  scrollWave = 0;
  floorScroll = 0;
  flipAngle = 0;
  flipSide = 0;
  letterPage = 0;
}
