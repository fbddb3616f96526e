#include "client/services/QRCodeDialog.h"

#include "client/ModMenu.h"
#include "client/services/QRGenerator.h"
#include "engine/core/Log.h"
#include "ui/page-stack/UIArgs.h"
#include "ui/page-stack/UIShowArgs.h"

namespace GameClient {

namespace {
std::string& Last() {
    static std::string text;
    return text;
}
}  // namespace

void QRCodeDialog::Show(const std::string& URL) {
    // The address may carry a token (the user centre's), so it is never logged.
    Last() = URL;
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        engine::Debug::LogError("[QRCodeDialog] no boot menu to show the code on");
        return;
    }
    menu->Overlay({kBackdrop, kTemplate}, TesselUI::MakeArgs(URL));
}

void QRCodeDialog::SetData(const std::string& URL) {
    engine::RawImage* image = imgQRCode.Get();
    if (!image) return;
    image->texture = QRGenerator::EncodeString(URL);
}

void QRCodeDialog::OnUIShowArgs(const std::string& url) {
    SetData(url);
}

const std::string& QRCodeDialog::LastShown() {
    return Last();
}

void QRCodeDialog::Reset() {
    Last().clear();
}

void QRCodeDialog::Describe(engine::Reflect<QRCodeDialog>& r) {
    r.Base<TesselUI::UIBehaviour>();
    r.Field("imgQRCode", &QRCodeDialog::imgQRCode);
    TesselUI::UIShowArgs::Declare(r, &QRCodeDialog::OnUIShowArgs);
}

}  // namespace GameClient
