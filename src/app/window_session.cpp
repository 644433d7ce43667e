#include "app/window_session.hpp"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "platform/audio/audio_backend.hpp"

#ifdef __ANDROID__
// Linked into the game's library on Android, where the window is always there.
extern "C" mg::WindowSession* mg_open_window_session(const mg::FrontendOptions& options);

namespace mg {

std::unique_ptr<WindowSession> openWindowSession(const FrontendOptions& options) {
    return std::unique_ptr<WindowSession>(mg_open_window_session(options));
}

}  // namespace mg
#else
namespace mg {

namespace {

namespace fs = std::filesystem;

constexpr const char* ModuleName = "libmarrowgate_window.so";

// Beside the binary in a build tree; under the install prefix's lib/marrowgate installed;
// else the one this build made (for the tests, which run the game inside their own binary).
fs::path findModule() {
    std::error_code failed;
    const fs::path binaryDir = fs::canonical("/proc/self/exe", failed).parent_path();
    for (const fs::path& candidate :
         {binaryDir / ModuleName,
          binaryDir.parent_path() / MG_WINDOW_MODULE_LIBDIR / "marrowgate" / ModuleName}) {
        if (fs::exists(candidate, failed)) return candidate;
    }
    return MG_WINDOW_MODULE_BUILT;
}

}  // namespace

std::unique_ptr<WindowSession> openWindowSession(const FrontendOptions& options) {
    const fs::path module = findModule();
    // Kept loaded for the rest of the run: the session's code lives there. Bound lazily: a
    // run calls a few of the many functions the window's libraries import from each other,
    // and binding them all at load was a tenth of the load's time.
    void* handle = dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        throw std::runtime_error(std::string("cannot load the window's libraries: ") + dlerror());
    const auto open = reinterpret_cast<OpenWindowSession>(dlsym(handle, OpenWindowSessionName));
    if (!open) throw std::runtime_error(module.string() + " has no " + OpenWindowSessionName);
    return std::unique_ptr<WindowSession>(open(options));
}

}  // namespace mg
#endif
