/*
 * Checks triple DES with a 16-byte key in three ways: against a known vector, by round trips and
 * refusals, and against the openssl program where it is installed. Encryption takes bytes and a
 * key and always adds padding; decryption gives an optional that is empty when the input cannot be
 * a valid cipher text. The helpers in the middle start a program and read back the file it wrote.
 */
#include "platform/crypto/triple_des.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hex_text.hpp"
#include "platform/crypto/md5.hpp"

// POSIX leaves it to the program to declare this; the spawn call passes it on so that the child
// inherits the environment.
extern char** environ;

namespace mg {
namespace {

constexpr TripleDes::Key SampleKey = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                      0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

using test::hex;

TEST(TripleDes, KnownAnswerWithEqualHalvesIsSingleDes) {
    // With K1 == K2, encrypt-decrypt-encrypt collapses to one DES encryption, so the
    // classic single-DES vector (key 0123456789abcdef, "Now is t") must come out as the
    // first block; the second block is the padding.
    const TripleDes::Key key = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef,
                                0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    // Eight characters fill a block exactly, so a whole block of padding follows and the result
    // has 16 bytes.
    const Bytes cipher = TripleDes::encrypt(toBytes("Now is t"), key);
    ASSERT_EQ(cipher.size(), 16u);
    EXPECT_EQ(hex(std::span(cipher).first(8)), "3fa40e8a984d4815");
}

TEST(TripleDes, PadsToWholeBlocksAndRoundTrips) {
    for (std::size_t length = 0; length <= 25; ++length) {
        SCOPED_TRACE(length);
        Bytes plain(length);
        for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<unsigned char>(i * 7);
        const Bytes cipher = TripleDes::encrypt(plain, SampleKey);
        // Padding is at least one byte, so a full block grows by another: 7 bytes give 8, 8 give
        // 16 and 25 give 32.
        EXPECT_EQ(cipher.size(), (length / TripleDes::BlockSize + 1) * TripleDes::BlockSize);
        EXPECT_EQ(TripleDes::decrypt(cipher, SampleKey), plain);
    }
}

TEST(TripleDes, SameInputSameCipher) {
    // The cipher text depends on text and key alone, with no random salt, so equal records can be
    // compared in encrypted form.
    const Bytes plain = toBytes("<SaveState>same record</SaveState>");
    EXPECT_EQ(TripleDes::encrypt(plain, SampleKey), TripleDes::encrypt(plain, SampleKey));
}

TEST(TripleDes, RefusesDamagedOrForeignCipherText) {
    // The text has 24 characters, three full blocks, so the fourth cipher block holds nothing but
    // padding.
    const Bytes cipher = TripleDes::encrypt(toBytes("a record of a few blocks"), SampleKey);
    Bytes lastByteFlipped = cipher;
    // One changed cipher byte scrambles the whole block it belongs to on decryption, here the
    // padding.
    lastByteFlipped.back() ^= 0x5a;
    const Bytes truncated(cipher.begin(), cipher.end() - 1);
    const Bytes oneBlockShort(cipher.begin(), cipher.end() - 8);
    // Makes sure the last refusal below is not merely the one for empty input.
    ASSERT_FALSE(oneBlockShort.empty());

    EXPECT_FALSE(TripleDes::decrypt(Bytes{}, SampleKey).has_value());
    EXPECT_FALSE(TripleDes::decrypt(truncated, SampleKey).has_value());
    EXPECT_FALSE(TripleDes::decrypt(lastByteFlipped, SampleKey).has_value());
    EXPECT_FALSE(TripleDes::decrypt(cipher, Md5::digest("another pass phrase")).has_value());
    // Dropping the last whole block leaves valid blocks whose final byte is not padding.
    EXPECT_FALSE(TripleDes::decrypt(oneBlockShort, SampleKey).has_value());
}

// Runs a program with the given arguments, no shell, its output discarded, and returns its
// exit status.
int run(const std::vector<std::string>& arguments) {
    // The pointers borrow the strings in arguments, which outlive the call. The list must end with
    // a null pointer, as the child finds its end by that.
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The p variant looks the program up on PATH. It returns an error number and does not set
    // errno; on failure there is no child to wait for.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal has no exit status and gives -1, which no real status can equal,
    // since those run from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TripleDes, AgreesWithTheOpensslCommandLine) {
    if (run({"openssl", "version"}) != 0) GTEST_SKIP() << "no openssl command on PATH";
    const auto dir =
        std::filesystem::temp_directory_path() / ("mg_tdes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto plainPath = dir / "plain";
    const auto cipherPath = dir / "cipher";
    // Nothing, part of a block, exactly one block, several blocks with a line break, and text with
    // multi-byte characters.
    const std::string plains[] = {"", "12345", "8 bytes!", "<SaveState>\n  <cash>0</cash>",
                                  "枪1 玩家"};
    for (const auto& plain : plains) {
        SCOPED_TRACE(plain);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // openssl opens the file.
        std::ofstream(plainPath, std::ios::binary) << plain;
        // The des-ede cipher is two-key triple DES on independent blocks, without an
        // initialisation vector. Giving the key itself with -K means openssl derives nothing from
        // a pass phrase.
        ASSERT_EQ(run({"openssl", "enc", "-des-ede", "-K", hex(SampleKey), "-nosalt", "-in",
                       plainPath.string(), "-out", cipherPath.string()}),
                  0);
        const Bytes expected = readFile(cipherPath);
        EXPECT_EQ(hex(TripleDes::encrypt(toBytes(plain), SampleKey)), hex(expected));
        // Decrypts openssl's output, not our own, so both directions are held to the outside
        // program.
        EXPECT_EQ(TripleDes::decrypt(expected, SampleKey), toBytes(plain));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mg
