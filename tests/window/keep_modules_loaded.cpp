// Preloaded into the sanitized game for the windowed tests: modules stay mapped until the
// process ends. The GL driver unloads its modules as the window closes, and a leak checker
// that runs after can name neither the module nor the function of what they allocated, so
// tests/lsan.supp could not leave the driver's own allocations out by name.
extern "C" int dlclose(void*) {
    return 0;
}
