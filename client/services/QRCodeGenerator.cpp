#include "client/services/QRCodeGenerator.h"

#include <qrencode.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace GameClient {

namespace {

bool IsAlphanumeric(unsigned char c) {
    // strchr would also find the terminating NUL: a NUL byte is no alphanumeric character.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           (c != 0 && std::strchr(" $%*+-./:", c) != nullptr);
}

QRecLevel LevelOf(QRCodeGenerator::ECCLevel level) {
    switch (level) {
        case QRCodeGenerator::ECCLevel::L:
            return QR_ECLEVEL_L;
        case QRCodeGenerator::ECCLevel::M:
            return QR_ECLEVEL_M;
        case QRCodeGenerator::ECCLevel::Q:
            return QR_ECLEVEL_Q;
        case QRCodeGenerator::ECCLevel::H:
            return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_L;
}

QRencodeMode EncodeModeOf(QRCodeGenerator::Mode mode) {
    switch (mode) {
        case QRCodeGenerator::Mode::Numeric:
            return QR_MODE_NUM;
        case QRCodeGenerator::Mode::Alphanumeric:
            return QR_MODE_AN;
        case QRCodeGenerator::Mode::Byte:
            return QR_MODE_8;
    }
    return QR_MODE_8;
}

/// Decodes one UTF-8 sequence at `i` (advancing it); -1 for a malformed one.
long NextCodePoint(const std::string& s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0 || i + extra > s.size()) return -1;
    long cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(s[i++]);
        if ((next & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (next & 0x3F);
    }
    return cp;
}

}  // namespace

// ---- the symbol
// --------------------------------------------------------------------------------------------

QRCodeGenerator::QRCode::QRCode(int version, int symbolWidth, std::vector<uint8_t> darkModules)
    : version_(version), side_(symbolWidth + 2 * kQuietZone), dark_(static_cast<size_t>(side_) * side_, 0) {
    for (int r = 0; r < symbolWidth; ++r)
        for (int c = 0; c < symbolWidth; ++c)
            dark_[static_cast<size_t>(r + kQuietZone) * side_ + c + kQuietZone] =
                darkModules[static_cast<size_t>(r) * symbolWidth + c];
}

bool QRCodeGenerator::QRCode::IsDark(int row, int column) const {
    if (row < 0 || column < 0 || row >= side_ || column >= side_) return false;
    return dark_[static_cast<size_t>(row) * side_ + column] != 0;
}

std::shared_ptr<engine::Texture2D> QRCodeGenerator::QRCode::GetGraphic(int pixelsPerModule) const {
    return GetGraphic(pixelsPerModule, engine::Color::black(), engine::Color::white());
}

std::shared_ptr<engine::Texture2D> QRCodeGenerator::QRCode::GetGraphic(int pixelsPerModule,
                                                                       engine::Color darkColor,
                                                                       engine::Color lightColor) const {
    if (pixelsPerModule < 1 || pixelsPerModule > engine::Texture2D::kMaxSide / side_) {
        engine::Debug::LogError("[QRCode] no picture at " + std::to_string(pixelsPerModule) +
                                " pixels a module");
        return nullptr;
    }
    const int size = side_ * pixelsPerModule;
    auto picture = engine::Texture2D::Solid(size, size, lightColor.ToRGBA8());
    const uint32_t dark = darkColor.ToRGBA8();
    const uint8_t darkBytes[4] = {static_cast<uint8_t>(dark >> 24), static_cast<uint8_t>(dark >> 16),
                                  static_cast<uint8_t>(dark >> 8), static_cast<uint8_t>(dark)};
    std::vector<uint8_t>& pixels = picture->MutablePixels();
    for (int r = 0; r < side_; ++r)
        for (int c = 0; c < side_; ++c) {
            if (!IsDark(r, c)) continue;
            for (int y = r * pixelsPerModule; y < (r + 1) * pixelsPerModule; ++y)
                for (int x = c * pixelsPerModule; x < (c + 1) * pixelsPerModule; ++x)
                    std::memcpy(&pixels[(static_cast<size_t>(y) * size + x) * 4], darkBytes, 4);
        }
    ++picture->version;  // the pixels are committed once
    return picture;
}

// ---- the encoder
// -------------------------------------------------------------------------------------------

QRCodeGenerator::Mode QRCodeGenerator::ModeOf(const std::string& text) {
    bool digits = true;
    bool alphanumeric = true;
    for (unsigned char c : text) {
        digits = digits && c >= '0' && c <= '9';
        alphanumeric = alphanumeric && IsAlphanumeric(c);
    }
    if (text.empty()) return Mode::Byte;
    return digits ? Mode::Numeric : alphanumeric ? Mode::Alphanumeric : Mode::Byte;
}

std::string QRCodeGenerator::ByteModeBytes(const std::string& text) {
    std::string latin;
    latin.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const long cp = NextCodePoint(text, i);
        if (cp < 0 || cp > 0xFF) return text;
        latin.push_back(static_cast<char>(cp));
    }
    return latin;
}

std::optional<QRCodeGenerator::QRCode> QRCodeGenerator::CreateQrCode(const std::string& text,
                                                                     ECCLevel level) {
    if (text.empty()) {
        engine::Debug::LogError("[QRCode] an empty text has no code");
        return std::nullopt;
    }
    const Mode mode = ModeOf(text);
    const std::string data = mode == Mode::Byte ? ByteModeBytes(text) : text;
    // Version 0: the smallest that holds the one segment.
    QRinput* input = QRinput_new2(0, LevelOf(level));
    if (!input) return std::nullopt;
    QRcode* code = nullptr;
    if (QRinput_append(input, EncodeModeOf(mode), static_cast<int>(data.size()),
                       reinterpret_cast<const unsigned char*>(data.data())) == 0)
        code = QRcode_encodeInput(input);
    const int error = errno;
    QRinput_free(input);
    if (!code) {
        engine::Debug::LogError(std::string("[QRCode] no code for a text of ") + std::to_string(text.size()) +
                                " bytes: " + (error == ERANGE ? "too long" : std::strerror(error)));
        return std::nullopt;
    }
    std::vector<uint8_t> modules(static_cast<size_t>(code->width) * code->width);
    for (size_t k = 0; k < modules.size(); ++k) modules[k] = code->data[k] & 1;  // bit 0: dark
    QRCode result(code->version, code->width, std::move(modules));
    QRcode_free(code);
    return result;
}

}  // namespace GameClient
