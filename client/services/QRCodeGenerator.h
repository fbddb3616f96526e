#pragma once
// QRCodeGenerator: the QR-code encoder (ISO/IEC 18004 through libqrencode). The whole text goes into one
// segment of the one mode it fits: numeric for digits only, alphanumeric for the characters of that mode,
// else bytes (ISO-8859-1 when every character fits that set, else the UTF-8 text as it stands). The smallest
// version that holds it is chosen; the symbol keeps a quiet zone of 4 light modules on every side.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Math.h"

namespace GameClient {

class QRCodeGenerator {
public:
    enum class ECCLevel { L, M, Q, H };
    enum class Mode { Numeric, Alphanumeric, Byte };

    /// Light modules around the symbol on every side.
    static constexpr int kQuietZone = 4;

    /// An encoded symbol: a square of modules, quiet zone included.
    class QRCode {
    public:
        QRCode(int version, int symbolWidth, std::vector<uint8_t> darkModules);
        int Version() const { return version_; }
        /// Modules per side, quiet zone included (4 * version + 17 + 8).
        int ModulesPerSide() const { return side_; }
        /// Row 0 is the top, column 0 the left; the quiet zone is light.
        bool IsDark(int row, int column) const;
        /// The picture, black on white, `pixelsPerModule` pixels a module.
        std::shared_ptr<engine::Texture2D> GetGraphic(int pixelsPerModule) const;
        /// The picture in the given colours; null (logged) for a size outside 1..Texture2D::kMaxSide.
        std::shared_ptr<engine::Texture2D> GetGraphic(int pixelsPerModule, engine::Color darkColor,
                                                      engine::Color lightColor) const;

    private:
        int version_;
        int side_;
        std::vector<uint8_t> dark_;  // side_ * side_, rows from the top
    };

    /// The mode the whole of `text` is encoded in.
    static Mode ModeOf(const std::string& text);
    /// The bytes of a byte-mode segment: ISO-8859-1 when every character of the UTF-8 `text` is in that set,
    /// else `text` unchanged (so a text that is not valid UTF-8 is also kept as it stands).
    static std::string ByteModeBytes(const std::string& text);
    /// The symbol of `text`; none (logged) for an empty text or one too long for any version.
    static std::optional<QRCode> CreateQrCode(const std::string& text, ECCLevel level);
};

}  // namespace GameClient
