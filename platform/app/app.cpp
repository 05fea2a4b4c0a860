/*
 * Keeps the single registered application and the update rate that the frame passes read;
 * constructing any c_App registers it.
 */
#include "platform/app/app.h"

#include <cstdio>
#include <cstdlib>

namespace {

Root<c_App> application;
int updateFrequency = 60;

}  // namespace

c_App::c_App() { RegisterApplication(this); }

void RegisterApplication(c_App* app) {
  if (application) {
    std::fprintf(stderr, "App has already been created\n");
    std::exit(1);
  }
  application = app;
}

c_App* RegisteredApplication() { return application; }

void SetUpdateFrequency(int updatesPerSecond) {
  // A rate of 0 or less leaves the current rate in place.
  if (updatesPerSecond > 0) updateFrequency = updatesPerSecond;
}
int UpdateFrequency() { return updateFrequency; }
