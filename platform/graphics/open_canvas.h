#pragma once
// The frame loop's side of drawing: opening a canvas makes its draw context
// (draw_context.h) the current one, with the default font made on it; until
// then, and after closing, draw calls have no effect.

#include <memory>

#include "platform/graphics/canvas.h"

void OpenCanvas(std::unique_ptr<Canvas> canvas);
// Frees the canvas's copies of textures while its device still exists.
void CloseCanvas();
