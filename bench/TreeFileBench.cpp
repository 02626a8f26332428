// Reading a tree file of 64 MiB: numbers in and out of the key range, in every form the
// number text allows, between separators of every kind. The floor reads the same file with
// read() and counts its tokens.

#include "Comparison.h"
#include "TreeFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

// 67,108,864 bytes before trimming; the finished file can be a few bytes shorter.
constexpr std::size_t FileSize = 64u << 20;

// Ten equally likely kinds: four give a plain key such as "-42", one a signed and zero-padded key,
// one a "$" hex key, one an eight-digit hex number, and three a decimal from the whole 32-bit
// range.
std::string numberToken(std::mt19937 &random)
{
    std::uniform_int_distribution<int> kind(0, 9), key(-98, 98), digits(0, 9);
    std::uniform_int_distribution<long long> wide(-2147483648LL, 2147483647LL);
    char text[40];
    switch (kind(random)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return std::to_string(key(random));
    case 4:
        // The sign is dropped first, so -7 comes out as "+007".
        std::snprintf(text, sizeof text, "+%03d", std::abs(key(random)));
        return text;
    case 5:
        // The mask leaves 0..63 even for a negative key: -1 becomes 63, written "$3F".
        std::snprintf(text, sizeof text, "$%X", unsigned(key(random) & 0x3F));
        return text;
    case 6:
        // Converting to unsigned keeps the low 32 bits, so -1 is written as 0xFFFFFFFF.
        std::snprintf(text, sizeof text, "0x%08X", unsigned(wide(random)));
        return text;
    default:
        return std::to_string(wide(random)); // almost always out of range
    }
}

const char *separator(std::mt19937 &random)
{
    // Repeats set the odds: a single blank is drawn three times in seven, each other form once.
    static const char *const separators[] = {" ", " ", " ", "\n", "\r\n", "\t", "   "};
    return separators[std::uniform_int_distribution<int>(0, 6)(random)];
}

// Writes the file once per run of the program; it is removed at exit.
const std::string &treeFile()
{
    static const std::string path = [] {
        std::string p = (std::filesystem::temp_directory_path() /
                         ("kronolis-bench-" + std::to_string(getpid()) + ".btf"))
                            .string();
        // The fixed seed repeats the same draws on every run, so timings of separate runs can be
        // compared.
        std::mt19937 random(64);
        std::string text;
        // The loop overshoots by less than one token and its separator, at most 14 bytes, so the
        // spare 64 avoid a reallocation.
        text.reserve(FileSize + 64);
        while (text.size() < FileSize) {
            text += numberToken(random);
            text += separator(random);
        }
        text.resize(FileSize);
        while (!text.empty() && std::string_view(" \r\n\t").find(text.back()) == std::string::npos)
            text.pop_back(); // the last token whole, not cut by the size
        std::ofstream(p, std::ios::binary).write(text.data(), std::streamsize(text.size()));
        std::atexit([] { std::filesystem::remove(treeFile()); });
        return p;
    }();
    return path;
}

void readTreeFile(benchmark::State &state)
{
    std::size_t keys = 0;
    for (auto _ : state)
        keys = ReadTreeFile(treeFile()).size();
    state.counters["keys"] = double(keys);
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(std::filesystem::file_size(treeFile())));
}

void readAndCountTokens(benchmark::State &state)
{
    std::size_t tokens = 0;
    for (auto _ : state) {
        const int fd = ::open(treeFile().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            state.SkipWithError("cannot open the tree file");
            return;
        }
        static char buffer[64 * 1024];
        // Kept across reads, so a token split between two 64 KiB blocks counts once.
        bool inToken = false;
        // Reset for each pass, so the counter reports one reading of the file, not the sum.
        tokens = 0;
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t i = 0; i < n; ++i) {
                const bool separator = static_cast<unsigned char>(buffer[i]) <= ' ';
                // Adds one at a token's first byte only: "12 7" adds at '1' and at '7', giving 2.
                tokens += !separator && !inToken;
                inToken = !separator;
            }
        }
        ::close(fd);
        // Without a use of the count the compiler could drop the counting loop.
        benchmark::DoNotOptimize(tokens);
    }
    state.counters["tokens"] = double(tokens);
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(std::filesystem::file_size(treeFile())));
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("ReadTreeFile/64MiB", readTreeFile)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2);
    benchmark::RegisterBenchmark("ReadAndCountTokens/64MiB", readAndCountTokens)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2);
    // The figures are looked up by name, so these strings must repeat the registered ones. A floor
    // of 50 ms would allow the reader up to 400 ms.
    return RunComparison(argc, argv,
                         {{"reading a tree file",
                           "64 MiB of numbers",
                           {"ReadTreeFile/64MiB", {}},
                           {"ReadAndCountTokens/64MiB", {}},
                           "ms",
                           "ratio <= 8",
                           RatioAtMost(8)}});
}
