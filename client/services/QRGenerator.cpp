#include "client/services/QRGenerator.h"

namespace GameClient {

std::shared_ptr<engine::Texture2D> QRGenerator::EncodeString(const std::string& text) {
    return EncodeString(text, engine::Color::black(), engine::Color::white());
}

std::shared_ptr<engine::Texture2D> QRGenerator::EncodeString(const std::string& text, engine::Color darkColor,
                                                             engine::Color lightColor) {
    return EncodeString(text, darkColor, lightColor, QRCodeGenerator::ECCLevel::L);
}

std::shared_ptr<engine::Texture2D> QRGenerator::EncodeString(const std::string& text, engine::Color darkColor,
                                                             engine::Color lightColor,
                                                             QRCodeGenerator::ECCLevel errorCorrectionLevel) {
    std::optional<QRCodeGenerator::QRCode> code = QRCodeGenerator::CreateQrCode(text, errorCorrectionLevel);
    if (!code) return nullptr;
    return code->GetGraphic(kPixelsPerModule, darkColor, lightColor);
}

}  // namespace GameClient
