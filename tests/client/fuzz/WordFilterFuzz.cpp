// Word lists and typed texts come from outside (a downloaded list, the player): any bytes split into a list,
// a text and a mask filter without a crash, an endless search or a result that grows without bound.

#include <cstdint>
#include <string>

#include "client/modules/WordFilterModule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Layout: one byte of settings, then list, text and mask separated by NUL bytes.
    if (size == 0) return 0;
    const uint8_t settings = data[0];
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t a = rest.find('\0');
    const size_t b = a == std::string::npos ? std::string::npos : rest.find('\0', a + 1);
    const std::string list = rest.substr(0, a);
    const std::string text =
        a == std::string::npos ? "" : rest.substr(a + 1, b == std::string::npos ? b : b - a - 1);
    const std::string mask = b == std::string::npos ? "*" : rest.substr(b + 1);

    GameClient::WordFilterModule filter;
    filter.filterWords = GameClient::WordFilterModule::SplitList(list);
    std::string result;
    filter.Filter(text, result, settings & 7, (settings & 8) != 0, (settings & 16) != 0,
                  mask.empty() ? "*" : mask);
    // Every masked character becomes one mask, and a broken byte at most a three-byte replacement character:
    // the result is bounded by the text times the mask.
    if (result.size() > (text.size() + 1) * 3 * (mask.size() * 3 + 3)) __builtin_trap();
    return 0;
}
