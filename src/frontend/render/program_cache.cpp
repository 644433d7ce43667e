/*
 * Keeps linked program binaries as one file each and gives one back only when the whole file fits
 * the requested key. Storing builds the file in memory, writes it under a temporary name and
 * renames it into place. Finding reads it back in the same order of fields, and any mismatch
 * counts as a miss. No state is held besides the folder, so both directions work out the file name
 * from the key anew.
 */
#include "frontend/render/program_cache.hpp"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace mg {
namespace {

namespace fs = std::filesystem;

// The file: this tag, the key's length and the key, the binary's format, its length and
// its bytes; lengths and format as 32-bit numbers in the machine's order (the file never
// leaves the machine that wrote it).
constexpr std::array<char, 8> FileTag = {'M', 'G', 'P', 'R', 'O', 'G', '1', '\n'};

// FNV-1a, 64 bits: short stable file names. The key inside the file decides.
std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

void appendNumber(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::array<std::uint8_t, sizeof value> bytes{};
    std::memcpy(bytes.data(), &value, sizeof value);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Reads the file front to back; every read fails once the file runs short.
class FileReader {
public:
    // Holds a reference only, so the bytes must outlive the reader.
    explicit FileReader(const std::vector<std::uint8_t>& fileBytes) : bytes(fileBytes) {}

    bool take(void* into, std::size_t count) {
        // Written as a subtraction because at never passes the size, whereas at + count could wrap
        // around. A failed read leaves the position where it was.
        if (count > bytes.size() - at) return false;
        std::memcpy(into, bytes.data() + at, count);
        at += count;
        return true;
    }
    std::optional<std::uint32_t> number() {
        std::uint32_t value = 0;
        if (!take(&value, sizeof value)) return std::nullopt;
        return value;
    }
    bool atEnd() const { return at == bytes.size(); }

private:
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
};

std::optional<std::vector<std::uint8_t>> readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

ProgramCache::ProgramCache(fs::path directory) : folder(std::move(directory)) {}

std::string ProgramCache::keyFor(std::string_view driver, std::string_view vertexSource,
                                 std::string_view fragmentSource) {
    std::string key;
    // The 2 is for the separators between the three parts.
    key.reserve(driver.size() + vertexSource.size() + fragmentSource.size() + 2);
    // The sources cannot hold a NUL, so the three parts cannot run into each other.
    key.append(driver).append(1, '\0').append(vertexSource).append(1, '\0').append(fragmentSource);
    return key;
}

fs::path ProgramCache::fileFor(std::string_view key) const {
    // Sixteen hex digits and the closing NUL. Two keys with the same hash share a file: the later
    // store replaces the earlier one, and the other key then misses.
    std::array<char, 17> name{};
    std::snprintf(name.data(), name.size(), "%016llx",
                  static_cast<unsigned long long>(hashOf(key)));
    return folder / (std::string(name.data()) + ".bin");
}

std::optional<ProgramBinary> ProgramCache::find(std::string_view key) const {
    if (!keeps()) return std::nullopt;
    const auto bytes = readWhole(fileFor(key));
    if (!bytes) return std::nullopt;
    FileReader reader(*bytes);
    std::array<char, FileTag.size()> tag{};
    if (!reader.take(tag.data(), tag.size()) || tag != FileTag) return std::nullopt;
    const auto keyLength = reader.number();
    // Comparing lengths first means the buffer below is sized by the caller's key, not by a number
    // from the file.
    if (!keyLength || *keyLength != key.size()) return std::nullopt;
    std::string storedKey(key.size(), '\0');
    if (!reader.take(storedKey.data(), storedKey.size()) || storedKey != key) return std::nullopt;
    const auto format = reader.number();
    const auto length = reader.number();
    // Bounds the length by the file's own size before allocating, so a damaged number cannot ask
    // for gigabytes.
    if (!format || !length || *length == 0 || *length > bytes->size()) return std::nullopt;
    ProgramBinary binary{*format, std::vector<std::uint8_t>(*length)};
    // The binary has to end exactly where the file does; a short file and one with bytes left over
    // are both misses.
    if (!reader.take(binary.bytes.data(), binary.bytes.size()) || !reader.atEnd())
        return std::nullopt;
    return binary;
}

void ProgramCache::store(std::string_view key, const ProgramBinary& binary) const {
    if (!keeps() || binary.bytes.empty()) return;
    // A key of 100 bytes and a binary of 1000 give 8 + 4 + 100 + 4 + 4 + 1000 = 1120 bytes. The
    // order must match the reads in find.
    std::vector<std::uint8_t> file(FileTag.begin(), FileTag.end());
    appendNumber(file, static_cast<std::uint32_t>(key.size()));
    file.insert(file.end(), key.begin(), key.end());
    appendNumber(file, binary.format);
    appendNumber(file, static_cast<std::uint32_t>(binary.bytes.size()));
    file.insert(file.end(), binary.bytes.begin(), binary.bytes.end());

    std::error_code failed;
    // An existing folder is not an error here.
    fs::create_directories(folder, failed);
    if (failed) return;
    const fs::path target = fileFor(key);
    // The process id keeps two runs that store the same program from writing into one temporary
    // file. It stays in the same folder, so the rename does not cross file systems.
    fs::path written = target;
    written += "." + std::to_string(::getpid()) + ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
        // Buffered bytes may fail only when flushed, for instance on a full disk; a partial file
        // is removed and the old one stays. The inner block closes the stream before the rename.
        if (!out.flush()) {
            out.close();
            fs::remove(written, failed);
            return;
        }
    }
    fs::rename(written, target, failed);
    if (failed) fs::remove(written, failed);
}

}  // namespace mg
