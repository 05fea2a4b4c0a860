#pragma once
// The song player (filled in by the replay).

#include "platform/runtime/object.h"

class c_zorvPlay : public Object {};
