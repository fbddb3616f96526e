#pragma once
// QRGenerator: a text as a QR-code picture, 20 pixels a module, for the dialogs that show web addresses on
// a TV (the player scans them with a phone). Every caller of the game takes error-correction level L.

#include <memory>
#include <string>

#include "client/services/QRCodeGenerator.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Math.h"

namespace GameClient {

class QRGenerator {
public:
    static constexpr int kPixelsPerModule = 20;

    /// Black on white, level L. Each call makes a new picture; null (logged) when the text has no code.
    static std::shared_ptr<engine::Texture2D> EncodeString(const std::string& text);
    static std::shared_ptr<engine::Texture2D> EncodeString(const std::string& text, engine::Color darkColor,
                                                           engine::Color lightColor);
    static std::shared_ptr<engine::Texture2D> EncodeString(const std::string& text, engine::Color darkColor,
                                                           engine::Color lightColor,
                                                           QRCodeGenerator::ECCLevel errorCorrectionLevel);
};

}  // namespace GameClient
