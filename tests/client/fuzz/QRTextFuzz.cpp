// QR input texts come from outside (addresses from the services, pictures' links): any bytes give either no
// code, for an empty or an overlong text, or a square symbol of a version 1 to 40 whose quiet zone is light,
// in the mode the text fits; the byte-mode bytes are never longer than the text.

#include <cstdint>
#include <string>

#include "client/services/QRCodeGenerator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using GameClient::QRCodeGenerator;
    if (size == 0) return 0;
    // The first byte picks the level; the rest is the text.
    const auto level = static_cast<QRCodeGenerator::ECCLevel>(data[0] & 3);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (QRCodeGenerator::ByteModeBytes(text).size() > text.size()) __builtin_trap();
    auto code = QRCodeGenerator::CreateQrCode(text, level);
    if (!code) {
        if (!text.empty() && text.size() <= 17) __builtin_trap();  // version 1 holds 17 bytes even at level L
        return 0;
    }
    if (code->Version() < 1 || code->Version() > 40) __builtin_trap();
    const int side = code->ModulesPerSide();
    if (side != 4 * code->Version() + 17 + 8) __builtin_trap();
    for (int k = 0; k < side; ++k)
        if (code->IsDark(0, k) || code->IsDark(k, 0) || code->IsDark(side - 1, k) ||
            code->IsDark(k, side - 1))
            __builtin_trap();
    if (!code->IsDark(QRCodeGenerator::kQuietZone, QRCodeGenerator::kQuietZone))
        __builtin_trap();  // the finder
    return 0;
}
