#include "intro/my_app.h"

#include "platform/runtime/object.h"

int ProgramMain() {
  AllocateObject<c_MyApp>();
  return 0;
}

int c_MyApp::Create() { return 0; }
int c_MyApp::Update() { return 0; }
int c_MyApp::Render() { return 0; }
