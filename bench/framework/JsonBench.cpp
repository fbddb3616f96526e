// Parse and print of our JSON model against nlohmann::json, on two synthetic documents: a 1 MB mix of
// records (texts with escapes and Chinese, integers, floats, nesting) and a file of 50 tile-map levels
// as the level loader reads them. After the runs it prints, per case, our time over the peer's.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "framework/json/JToken.h"

namespace {

using Tessel::Data::Json::JToken;

// The generator is seeded with a constant, so repeated runs of one binary time the same text. The
// size is tested before each record, so the result ends a little past targetBytes: the last record
// is finished and the closing brackets follow.
std::string MixedDocument(size_t targetBytes) {
    std::mt19937 rng(7);
    std::string out = "{\"records\":[";
    for (int i = 0; out.size() < targetBytes; ++i) {
        if (i) out += ',';
        // The base of 4000000000 puts each uid beyond a signed 32-bit integer, so a parser has to
        // take the 64-bit path here. The ratio further down goes through std::to_string, which
        // writes six decimals: 1234 / 100.0 becomes 12.340000.
        out += "{\"id\":" + std::to_string(i) + ",\"uid\":" + std::to_string(4000000000LL + rng()) +
               ",\"name\":\"player_" + std::to_string(rng() % 100000) + "\",\"title\":\"\\u7B2C" +
               std::to_string(i % 10) +
               "\\u5173 \\\"quoted\\\" a/b\",\"score\":" + std::to_string(rng() % 90000) +
               ",\"ratio\":" + std::to_string((rng() % 10000) / 100.0) +
               ",\"vip\":" + (i % 3 ? "false" : "true") +
               ",\"items\":[{\"itemId\":" + std::to_string(rng() % 11) +
               ",\"amount\":" + std::to_string(rng() % 50) +
               "},{\"itemId\":8,\"amount\":100}],\"stars\":[3,2,1,0,3],\"note\":null}";
    }
    return out + "]}";
}

// Builds one object whose keys are the level numbers as strings, "1" up to levels. Each level
// repeats the same tileset and differs in its cell data, moves and first target amount.
std::string LevelFile(int levels) {
    std::mt19937 rng(50);
    const char* images[] = {"blue",       "green",     "orange",   "purple", "red",         "yellow",
                            "light_tile", "dark_tile", "waffle_1", "cage_1", "marshmallow", "gingerbread_1"};
    std::string out = "{";
    for (int level = 1; level <= levels; ++level) {
        if (level > 1) out += ',';
        out += '"';
        out += std::to_string(level);
        out +=
            "\":{\"width\":9,\"height\":9,\"orientation\":\"orthogonal\","
            "\"renderorder\":\"right-down\",\"tilewidth\":80,\"tileheight\":80,\"version\":1.2,\"tilesets\":["
            "{"
            "\"firstgid\":1,\"name\":\"level_tiles\",\"tiles\":{";
        // Tile ids run from 0 while firstgid is 1, so a cell value of 1 in the layers below refers
        // to tile 0, "blue".
        for (int t = 0; t < 12; ++t) {
            if (t) out += ',';
            out += '"';
            out += std::to_string(t);
            out += "\":{\"image\":\"../cookies/";
            out += images[t];
            out += ".png\"}";
        }
        out += "}}],\"layers\":[";
        const char* layers[] = {"tile_layer",   "grass_layer", "waffle_layer", "item_layer",
                                "freeze_layer", "cage_layer",  "fence_layer"};
        // The bound must match the layers array, and index 3, item_layer, is treated specially in
        // the cell loop.
        for (int l = 0; l < 7; ++l) {
            if (l) out += ',';
            out += std::string("{\"name\":\"") + layers[l] +
                   "\",\"type\":\"tilelayer\",\"visible\":true,\"opacity\":1,\"data\":[";
            for (int c = 0; c < 81; ++c) {
                if (c) out += ',';
                // The item layer is full, with values 1 to 6, the six colours. In the other layers
                // about one cell in four holds 7 to 11 and the rest hold 0, an empty cell. A draw
                // of 8 there gives 0 for 8 % 4, so the cell is filled, and a next draw of 13 makes
                // it 7 + 13 % 5 = 10.
                out += std::to_string(l == 3 ? 1 + rng() % 6 : (rng() % 4 == 0 ? 7 + rng() % 5 : 0));
            }
            out += "]}";
        }
        out += "],\"properties\":{\"moves\":\"" + std::to_string(15 + rng() % 20) +
               "\",\"target1Type\":\"2\",\"target1Amount\":\"" + std::to_string(20 + rng() % 40) +
               "\",\"target1Color\":\"3\",\"target2Type\":\"1\",\"target2Amount\":\"5000\",\"score1Star\":"
               "\"1000\","
               "\"score2Star\":\"3000\",\"score3Star\":\"6000\",\"cookieWeight\":\"10,10,10,10,10,10\","
               "\"gingerbreadMarkers\":\"1,4,7\",\"maxGingerbread\":\"3\"}}";
    }
    return out + "}";
}

// Both texts are built on the first call, whichever is asked for, and live until the program
// exits, so callers may hold the reference. The benchmarks call this before their timed loop,
// which keeps the building out of the figures.
const std::string& Doc(int which) {
    static const std::string mixed = MixedDocument(1 << 20);
    static const std::string levels = LevelFile(50);
    return which == 0 ? mixed : levels;
}
// Indexed by the same number as Doc and by the benchmark argument, so the orders must agree.
const char* kDocNames[] = {"1MB", "50levels"};

void BM_ParseTessel(benchmark::State& state) {
    const std::string& text = Doc(static_cast<int>(state.range(0)));
    // The parsed tree is a temporary, so each iteration also pays for destroying it; the peer's
    // loop does the same.
    for (auto _ : state) benchmark::DoNotOptimize(JToken::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel(kDocNames[state.range(0)]);
}

void BM_ParseNlohmann(benchmark::State& state) {
    const std::string& text = Doc(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel(kDocNames[state.range(0)]);
}

void BM_PrintTessel(benchmark::State& state) {
    const std::string& text = Doc(static_cast<int>(state.range(0)));
    JToken doc = JToken::Parse(text);
    for (auto _ : state) benchmark::DoNotOptimize(doc.ToString());
    // Throughput counts the bytes of the source text, not of the printed output, so both libraries
    // are measured against the same size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel(kDocNames[state.range(0)]);
}

void BM_PrintNlohmann(benchmark::State& state) {
    const std::string& text = Doc(static_cast<int>(state.range(0)));
    nlohmann::json doc = nlohmann::json::parse(text);
    // Our writer escapes every non-ASCII unit; ask the peer for the same.
    for (auto _ : state) benchmark::DoNotOptimize(doc.dump(-1, ' ', true));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel(kDocNames[state.range(0)]);
}

// Each argument becomes part of the case name, as in BM_ParseTessel/0, which main looks up. Both
// sides of a ratio need the same unit, because the adjusted times are expressed in it.
BENCHMARK(BM_ParseTessel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseNlohmann)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrintTessel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrintNlohmann)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The console report, plus the time per iteration of each case, for the ratios: the median when the runs
/// were repeated (the only figure left with aggregates only), else the mean of the runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // The run name carries no aggregate suffix, so single runs and their median land in
            // the same entry. A case that was skipped with an error still gets an entry, with
            // median -1 and count 0, which Time reports as -1.
            Figures& f = figures_[r.run_name.str()];
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                f.median = r.GetAdjustedCPUTime();
            } else if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                f.sum += r.GetAdjustedCPUTime();
                ++f.count;
            }
        }
        // The base class still has to see the runs, or the usual console table would not be
        // printed.
        ConsoleReporter::ReportRuns(runs);
    }
    /// Seconds per iteration (in the report's unit) of a case; negative when it did not run.
    double Time(const std::string& name) const {
        auto it = figures_.find(name);
        if (it == figures_.end()) return -1;
        if (it->second.median >= 0) return it->second.median;
        return it->second.count ? it->second.sum / it->second.count : -1;
    }

private:
    struct Figures {
        // Negative means no median was reported, so Time falls back to the mean.
        double median = -1;
        double sum = 0;
        int count = 0;
    };
    std::map<std::string, Figures> figures_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags the library knows; anything left over stops the program
    // before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nours / nlohmann::json (CPU time, the median when repeated; goal: at most 1.0):\n");
    for (const char* op : {"Parse", "Print"}) {
        for (int d = 0; d < 2; ++d) {
            double ours = reporter.Time("BM_" + std::string(op) + "Tessel/" + std::to_string(d));
            double peer = reporter.Time("BM_" + std::string(op) + "Nlohmann/" + std::to_string(d));
            // A case left out by a filter has time -1 and gets no ratio line; the test on peer
            // also prevents a division by zero.
            if (ours < 0 || peer <= 0) continue;
            // The mark compares the raw times, not the rounded ratio: 1001 against 1000 prints
            // 1.00 and still says over the goal.
            std::printf("  %-6s %-9s %.2f%s\n", op, kDocNames[d], ours / peer,
                        ours > peer ? "  over the goal" : "");
        }
    }
    benchmark::Shutdown();
    return 0;
}
