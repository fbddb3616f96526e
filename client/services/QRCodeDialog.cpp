#include "client/services/QRCodeDialog.h"

#include "engine/core/Log.h"

namespace GameClient {

namespace {
std::string& Last() {
    static std::string text;
    return text;
}
}  // namespace

void QRCodeDialog::Show(const std::string& text) {
    Last() = text;
    engine::Debug::Log("[QRCodeDialog] " + text);
}

const std::string& QRCodeDialog::LastShown() {
    return Last();
}

void QRCodeDialog::Reset() {
    Last().clear();
}

}  // namespace GameClient
