#include "intro/my_app.h"

#include "platform/runtime/object.h"

int ProgramMain() {
  // Constructing the application registers it; the platform holds it from then on.
  AllocateObject<c_MyApp>();
  return 0;
}
