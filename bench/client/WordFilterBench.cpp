// The word filter on a 200-character text against a list of 2,000 words (made here from a fixed seed, a
// few of them hidden in the text, some spread out): masking (BM_Filter) and the check-only search that
// stops at the first find (BM_FilterCheckOnly). Counter: "us_per_call".

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "client/modules/WordFilterModule.h"

namespace {

std::vector<std::string> Words() {
    std::mt19937 rng(20261231);
    std::uniform_int_distribution<int> length(3, 8), letter('a', 'z');
    std::vector<std::string> words;
    for (int i = 0; i < 2000; ++i) {
        std::string w;
        for (int n = length(rng); n > 0; --n) w += static_cast<char>(letter(rng));
        words.push_back(w);
    }
    return words;
}

std::string Text(const std::vector<std::string>& words) {
    // Ordinary words with three listed ones, one of them spread out; the rest pads to 200 characters.
    std::string text = "the quick player typed " + words[1999] + " and then ";
    for (char c : words[1000]) (text += c) += '.';
    text += " before " + words[7] + " was sent to the board;";
    while (text.size() < 200) text += " cookies";
    text.resize(200);
    return text;
}

void Run(benchmark::State& state, bool checkOnly) {
    GameClient::WordFilterModule filter;
    filter.filterWords = Words();
    const std::string text = Text(*filter.filterWords);
    std::string result;
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter.Filter(text, result, 1, checkOnly));
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["us_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Filter(benchmark::State& state) {
    Run(state, false);
}
void BM_FilterCheckOnly(benchmark::State& state) {
    Run(state, true);
}

BENCHMARK(BM_Filter);
BENCHMARK(BM_FilterCheckOnly);

}  // namespace
