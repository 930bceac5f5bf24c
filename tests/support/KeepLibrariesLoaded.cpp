// Once the graphics driver is unloaded, what it keeps for the life of the process looks like a leak that no suppression
// can name. So under the leak checker nothing is unloaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
