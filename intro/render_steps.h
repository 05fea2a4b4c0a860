#pragma once
// The steps of one frame, in the order Render calls them. Draw state (colour,
// alpha, font) passes from each step to the next.

// Clears to black and draws the background picture.
void DrawBackdrop();
// Moves the star strips on by one frame and draws the fast strip, then the slow one.
void DrawStarStrips();
// The scroll text, one character per pass on the wave; leaves white at alpha 0.2.
void DrawScroller();
// Moves the floor and the grid's turning angle on by one frame.
void AdvanceFloorAndFlip();
// 32 rows of coloured lines at the alpha in force; leaves white.
void DrawFloor();
// The ball letter and its shadows; after a half turn, the next side and letter.
void DrawBallGrid();
// The two help lines and the line naming the current song.
void DrawInfoTexts();
