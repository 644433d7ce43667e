#include "app/replay/build_identity.hpp"

#include <elf.h>
#include <link.h>

#include <cstring>

namespace mg {

namespace {

// The linker's build id of the running executable (a digest of everything linked into
// it), as hexadecimal; empty when it has none.
std::string executableBuildId() {
    std::string id;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) -> int {
            auto& found = *static_cast<std::string*>(out);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_NOTE) continue;
                // The loader gives each segment as an address in the executable's image.
                const auto* at =
                    reinterpret_cast<const unsigned char*>(  // NOLINT(performance-no-int-to-ptr)
                        info->dlpi_addr + segment.p_vaddr);
                const unsigned char* end = at + segment.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    ElfW(Nhdr) note;
                    std::memcpy(&note, at, sizeof note);
                    const unsigned char* name = at + sizeof note;
                    const unsigned char* desc = name + ((note.n_namesz + 3u) & ~3u);
                    if (desc + note.n_descsz > end) break;
                    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 &&
                        std::memcmp(name, "GNU", 4) == 0) {
                        static constexpr char Hex[] = "0123456789abcdef";
                        for (std::size_t b = 0; b < note.n_descsz; ++b) {
                            found += Hex[desc[b] >> 4];
                            found += Hex[desc[b] & 15];
                        }
                        return 1;
                    }
                    at = desc + ((note.n_descsz + 3u) & ~3u);
                }
            }
            return 1;  // the executable comes first; the libraries do not count
        },
        &id);
    return id;
}

}  // namespace

const std::string& buildIdentity() {
    static const std::string identity = [] {
        std::string made = std::string("marrowgate ") + MG_VERSION;
        if (const std::string id = executableBuildId(); !id.empty()) made += " " + id;
        return made;
    }();
    return identity;
}

}  // namespace mg
