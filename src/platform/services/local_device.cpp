#include "platform/services/local_device.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

extern char** environ;

namespace mg {

namespace {

constexpr const char* Opener = "xdg-open";

// Percent-encoding of a mailto header value: everything but the unreserved characters.
std::string percentEncoded(std::string_view text) {
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // The cast keeps bytes above 127 from becoming negative, which would break the shift and
        // the table index below. A space, 0x20, becomes %20, and a multi-byte UTF-8 character
        // becomes one triplet per byte.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 0x0f];
        }
    }
    return out;
}

// The opener's program on PATH. Looked up before starting it, because where the child
// process is only forked (under an emulator, some C libraries) a program that is not there
// fails in the child, after the start has already reported success.
std::optional<std::string> findOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        const size_t end = std::min(dirs.find(':'), dirs.size());
        std::string candidate(end == 0 ? "." : dirs.substr(0, end));
        candidate.append("/").append(program);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        dirs.remove_prefix(std::min(end + 1, dirs.size()));
    }
    return std::nullopt;
}

// xdg-open exits with 3 when it finds no program for the address (no browser, no mail
// client): nothing opened.
constexpr int OpenerFoundNoProgram = 3;
// How long a press waits for the opener's verdict. A refusal comes within a tenth of a
// second; an opener still running after this has started a program that stays in the
// foreground with the page (a browser started by its generic path), so the link opened.
constexpr auto VerdictWindow = std::chrono::milliseconds(500);
constexpr auto VerdictPoll = std::chrono::milliseconds(5);

// An exited child stays a zombie until it is waited for. The detached thread does that blocking
// wait, and repeats it when a signal interrupts the call.
void reapWhenDone(pid_t child) {
    std::thread([child] {
        while (waitpid(child, nullptr, 0) == -1 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

LocalDevice::LocalDevice(std::string applicationId, std::string applicationName, std::ostream& log)
    : Device(std::move(applicationId), std::move(applicationName)), out(log) {}

void LocalDevice::share(std::string_view subject, std::string_view text,
                        std::string_view chooserTitle) {
    if (showShareSheet(subject, text, chooserTitle)) return;
    out << chooserTitle << ": " << subject << "\n" << text << std::endl;
    openUrl("mailto:?subject=" + percentEncoded(subject) + "&body=" + percentEncoded(text));
}

// Inspects local interfaces only and contacts no host, so true does not prove that the internet
// answers. A failed query counts as unreachable.
bool LocalDevice::networkReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = false;
    for (const ifaddrs* i = interfaces; i && !up; i = i->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read.
        const bool hasAddress = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET ||
                                                i->ifa_addr->sa_family == AF_INET6);
        up = hasAddress && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return up;
}

// Whether the started opener took the address: its exit status if it ends within the
// verdict window, else taken; a child still running is reaped by a waiting thread.
Device::Launch LocalDevice::verdictOf(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + VerdictWindow;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == -1 && errno != EINTR) return Launch::Opened;  // reaped elsewhere
        if (done == child) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Launch::Opened;
            if (WIFEXITED(status) && WEXITSTATUS(status) == OpenerFoundNoProgram)
                return Launch::NoOpener;
            return Launch::Failed;
        }
        std::this_thread::sleep_for(VerdictPoll);
    }
    reapWhenDone(child);
    return Launch::Opened;
}

Device::Launch LocalDevice::launchUrl(const std::string& url) {
    const auto program = findOnPath(Opener);
    if (!program) {
        std::cerr << "marrowgate: no " << Opener << " on PATH\n";
        return Launch::NoOpener;
    }
    char* const argv[] = {const_cast<char*>(Opener), const_cast<char*>(url.c_str()), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, program->c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        std::cerr << "marrowgate: cannot start " << Opener << ": " << std::strerror(failed) << '\n';
        return failed == ENOENT || failed == EACCES ? Launch::NoOpener : Launch::Failed;
    }
    return verdictOf(child);
}

}  // namespace mg
