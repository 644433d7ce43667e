/*
 * Starts the game as a child process, lets it run for a set delay, kills it and gathers what is
 * left. Printed text comes through a pipe that the parent reads while it waits, so a talkative
 * child does not stall on a full pipe. Error text goes to a file named after the script, which is
 * read once the child has been reaped. A SQLite check and a temporary directory serve tests that
 * then look at the data.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "durability/killed_game.hpp"

namespace mg {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

[[noreturn]] void execGame(const fs::path& dataDir, const fs::path& script, int stdoutTo,
                           const fs::path& stderrTo) {
    dup2(stdoutTo, STDOUT_FILENO);
    const int errors = open(stderrTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errors >= 0) dup2(errors, STDERR_FILENO);
    execl(MG_GAME_BINARY, MG_GAME_BINARY, "--data-dir", dataDir.c_str(), "--script", script.c_str(),
          static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and buffered output copied from
    // the parent, and the run then reports exit code 127.
    _exit(127);
}

// Reads what is there; false at the end of the stream.
bool readSome(int from, std::string& into) {
    char buffer[4096];
    const ssize_t n = read(from, buffer, sizeof buffer);
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// The complete lines of text; a line the kill cut short is not one.
std::vector<std::string> completeLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\nb\nc" gives "a" and "b": start moves past each newline, and "c" is dropped because no
    // newline follows it.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}  // namespace

KilledRun runAndKill(const fs::path& dataDir, const fs::path& script,
                     std::chrono::milliseconds delay) {
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    fs::path errorsFile = script;
    errorsFile += ".stderr";
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        close(ends[0]);
        execGame(dataDir, script, ends[1], errorsFile);
    }
    // While the parent holds a write end, the pipe never reaches its end, and the draining loop
    // below would wait forever.
    close(ends[1]);
    std::string output;
    bool open = true;
    const auto killAt = Clock::now() + delay;
    while (open) {
        // Rounded up, so 0.4 ms left is a 1 ms wait; rounding down would give 0 and stop before
        // the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(killAt - Clock::now());
        if (left.count() <= 0) break;
        pollfd ready{ends[0], POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left.count())) == 0) break;
        open = readSome(ends[0], output);
    }
    // A child that has already ended is still unreaped here, so its process id cannot belong to
    // another process.
    kill(child, SIGKILL);
    while (readSome(ends[0], output)) {
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);

    KilledRun run;
    run.printed = completeLines(output);
    // An ordinary exit counts as early, and so does a death by another signal, such as SIGSEGV.
    run.endedEarly = !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.endSignal = WTERMSIG(status);
    std::ifstream errors(errorsFile);
    run.errors.assign(std::istreambuf_iterator<char>(errors), {});
    return run;
}

std::string storeIntegrity(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    // Without the create flag a missing file is reported as "cannot open" and is not replaced by a
    // new, healthy database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        verdict = sqlite3_errmsg(db);
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK) {
            std::ostringstream rows;
            while (sqlite3_step(check) == SQLITE_ROW)
                rows << (rows.tellp() > 0 ? "; " : "") << sqlite3_column_text(check, 0);
            verdict = rows.str();
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
}

ScratchDir::ScratchDir() {
    // mkdtemp writes the chosen name over the six X's, so the string must be writable and becomes
    // the root.
    std::string pattern = (fs::temp_directory_path() / "mg-kill-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    root = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code form reports failure without throwing a filesystem error out of the
    // destructor.
    fs::remove_all(root, ignored);
}

}  // namespace mg
