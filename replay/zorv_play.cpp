#include "replay/zorv_play.h"
