// A small stand-in for libFuzzer when the compiler has none: feeds the fuzz entry point the files of a
// corpus directory and then deterministic mutations of them (bit flips, cuts, splices, inserted bytes).
// Usage: target [--runs N] [corpus-dir ...]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Defined by the fuzz target this driver is linked with. The result is ignored, so a finding shows
// only by ending the process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
// A fixed start makes runs repeatable. It must not be zero, because shifts and exclusive-ors would
// then give zero for good.
uint64_t g_state = 0x243F6A8885A308D3ull;
uint32_t Next() {
    g_state ^= g_state << 13;
    g_state ^= g_state >> 7;
    g_state ^= g_state << 17;
    return static_cast<uint32_t>(g_state);
}

// Works on its own copy, so corpus entries stay as read. One to four edits build on each other,
// and an input may become empty midway, hence the size checks before each remainder.
std::vector<uint8_t> Mutate(std::vector<uint8_t> in, const std::vector<std::vector<uint8_t>>& corpus) {
    // Pieces that strain a JSON reader: 1e309 is beyond a double, 9223372036854775808 is one past
    // the largest signed 64-bit integer, and the last byte is never valid UTF-8.
    static const char* tokens[] = {"{", "}", "[", "]", "\"", ":", ",", "null", "true", "-1", "1e309", "\\u",
                                   "\\", "/*", "//", "'", "0", "9223372036854775808", "\n", "\xff"};
    int edits = 1 + static_cast<int>(Next() % 4);
    for (int e = 0; e < edits; ++e) {
        switch (Next() % 6) {
            case 0:
                if (!in.empty()) in[Next() % in.size()] ^= static_cast<uint8_t>(1u << (Next() % 8));
                break;
            case 1:
                // The new length is below the old one, so at least one byte goes.
                if (!in.empty()) in.resize(Next() % in.size());
                break;
            case 2: {
                const char* t = tokens[Next() % (sizeof(tokens) / sizeof(tokens[0]))];
                // The added one allows a position after the last byte.
                size_t at = in.empty() ? 0 : Next() % (in.size() + 1);
                in.insert(in.begin() + static_cast<long>(at), t, t + std::strlen(t));
                break;
            }
            case 3:
                if (!corpus.empty()) {
                    const auto& other = corpus[Next() % corpus.size()];
                    if (!other.empty()) {
                        size_t from = Next() % other.size();
                        in.insert(in.end(), other.begin() + static_cast<long>(from), other.end());
                    }
                }
                break;
            case 4:
                in.push_back(static_cast<uint8_t>(Next()));
                break;
            default:
                if (in.size() > 1) {
                    size_t a = Next() % in.size(), b = Next() % in.size();
                    std::swap(in[a], in[b]);
                }
        }
    }
    return in;
}
}  // namespace

int main(int argc, char** argv) {
    long runs = 2000;
    std::vector<std::vector<uint8_t>> corpus;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::strtol(argv[++i], nullptr, 10);
            continue;
        }
        // With an error code, a path that does not exist gives false and is skipped without an
        // exception.
        std::error_code ec;
        if (std::filesystem::is_directory(arg, ec)) {
            for (auto& entry : std::filesystem::directory_iterator(arg)) {
                std::ifstream f(entry.path(), std::ios::binary);
                corpus.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
            }
        } else if (std::filesystem::is_regular_file(arg, ec)) {
            std::ifstream f(arg, std::ios::binary);
            corpus.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
    }
    // Keeps the corpus from being empty, since the loop below takes a remainder by its size.
    if (corpus.empty()) corpus.push_back({});
    for (auto& c : corpus) LLVMFuzzerTestOneInput(c.data(), c.size());
    for (long r = 0; r < runs; ++r) {
        auto input = Mutate(corpus[Next() % corpus.size()], corpus);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    // Reached only when no input ended the process. The defaults without a corpus report 2000 + 1
    // = 2001.
    std::printf("fuzz-smoke: %ld inputs, no fault\n", runs + static_cast<long>(corpus.size()));
    return 0;
}
