#include "platform/graphics/open_canvas.h"

#include <utility>

#include "platform/graphics/default_font.h"
#include "platform/graphics/draw_context.h"

void OpenCanvas(std::unique_ptr<Canvas> canvas) {
  UseDrawContext(std::make_unique<DrawContext>(std::move(canvas)));
  // Made once the context is current, so that its picture is uploaded to this canvas.
  CurrentDrawContext()->SetDefaultFont(MakeDefaultFont());
}

void CloseCanvas() { UseDrawContext(nullptr); }
