// Reaches only floors below its own.
#include "engine/core/Event.h"
#include "framework/save/save_all.h"

#include <vector>
