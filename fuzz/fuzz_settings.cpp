// A settings file: as the user's file over the shipped defaults, where anything it holds
// is reported and ignored or taken, and as the defaults file itself, where a file that
// cannot serve is a SettingsError. No other exception, and no crash, may come out.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/settings/settings_loader.hpp"

namespace {

// The input as a file the loader can open by name, without touching the disk.
class MemoryFile {
public:
    MemoryFile() : fd(memfd_create("settings.toml", 0)) {
        if (fd < 0) std::abort();
    }
    ~MemoryFile() { close(fd); }
    std::filesystem::path write(const std::uint8_t* data, std::size_t size) {
        if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
            std::abort();
        return "/proc/self/fd/" + std::to_string(fd);
    }

private:
    int fd;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFile file;
    static const std::filesystem::path shipped =
        std::filesystem::path(MG_SOURCE_DIR) / "assets" / "settings.toml";
    const std::filesystem::path input = file.write(data, size);
    std::ostringstream report;
    const mg::Settings settings = mg::loadSettings(shipped, &input, report);
    if (!mg::isPassPhrase(settings.hash)) std::abort();
    try {
        if (!mg::isPassPhrase(mg::loadSettings(input, nullptr, report).hash)) std::abort();
    } catch (const mg::SettingsError&) {
    }
    return 0;
}
