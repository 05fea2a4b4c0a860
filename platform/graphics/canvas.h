#pragma once
// The frame loop's side of drawing: the OpenGL canvas of the window.

// Makes the OpenGL canvas for the current context (window pixels, width x
// height) and the default font; until then draw calls have no effect.
void UseOpenGlCanvas(int width, int height);
// Frees the canvas's GL objects while the context still exists.
void CloseCanvas();
