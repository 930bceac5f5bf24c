// Reaches a floor above its own, which the build refuses.
#include "ui/windows/UIManager.h"
