#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/crypto/md5.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/helper.hpp"
#include "player_data/save_fixture.hpp"
#include "player_data/save_manager.hpp"

extern char** environ;

namespace mg {
namespace {

namespace fs = std::filesystem;

std::string hex(const Md5::Digest& digest) {
    std::string out;
    char pair[3];
    for (const unsigned char byte : digest) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        out += pair;
    }
    return out;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a program with its arguments, no shell in between; its exit status.
int run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The stored "save" of a fresh install, decrypted by the stock command-line tool with the
// key written out by hand: two-key Triple DES in ECB mode, PKCS#7 padding, one line of
// Base64. The result is the record's XML text byte for byte.
TEST(StoredForm, StockToolDecryptsTheFreshRecord) {
    const std::string passPhrase = shippedPassPhrase();
    ASSERT_FALSE(passPhrase.empty());
    Helper::hash = passPhrase;
    MemoryPreferenceStore store;
    Prefs::bind(&store);
    {
        Engine engine;
        engine.registerScene("Boot",
                             [](Engine& e) { e.createObject("SaveManager").add<SaveManager>(); });
        engine.loadScene("Boot");
        engine.frame(1.0 / 60.0);
    }
    Prefs::bind(nullptr);
    Helper::hash.clear();

    const fs::path dir = fs::temp_directory_path() / ("mg-stored-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "save.b64", std::ios::binary) << store.getText("save");
    const int status = run({"openssl", "enc", "-d", "-des-ede", "-nosalt", "-base64", "-A", "-K",
                            hex(Md5::digest(passPhrase)), "-in", (dir / "save.b64").string(),
                            "-out", (dir / "save.xml").string()});
    const std::string decrypted = readFile(dir / "save.xml");
    fs::remove_all(dir);

    ASSERT_EQ(status, 0) << "openssl enc failed";
    EXPECT_EQ(decrypted, DefaultRecordXml);
}

}  // namespace
}  // namespace mg
