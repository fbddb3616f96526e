// A QR picture of a 100-character address, as the TV dialogs make one: the symbol alone (BM_QRSymbol) and the
// symbol drawn at 20 pixels a module (BM_QRPicture), so the share of the pixel fill shows beside the encoder.
// Counters: "us_per_call", "side_px" (the picture's side).

#include <benchmark/benchmark.h>

#include <string>

#include "client/services/QRCodeGenerator.h"
#include "client/services/QRGenerator.h"

namespace {

std::string Address() {
    std::string url = "https://user.example.org/user/my.html?{\"appid\":\"a1\",\"device\":\"d-";
    while (url.size() < 99) url += static_cast<char>('a' + url.size() % 26);
    return url + "}";
}

void PerCall(benchmark::State& state) {
    state.counters["us_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_QRSymbol(benchmark::State& state) {
    const std::string text = Address();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            GameClient::QRCodeGenerator::CreateQrCode(text, GameClient::QRCodeGenerator::ECCLevel::L));
    PerCall(state);
}
BENCHMARK(BM_QRSymbol);

void BM_QRPicture(benchmark::State& state) {
    const std::string text = Address();
    int side = 0;
    for (auto _ : state) {
        auto picture = GameClient::QRGenerator::EncodeString(text);
        side = picture ? picture->width : 0;
        benchmark::DoNotOptimize(picture);
    }
    PerCall(state);
    state.counters["side_px"] = side;
}
BENCHMARK(BM_QRPicture);

}  // namespace
