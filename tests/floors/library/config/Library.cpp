// Names a library header outside the engine, which the build refuses.
#include <SDL2/SDL.h>
