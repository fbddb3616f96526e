#pragma once
// QRCodeDialog: on a TV the player cannot open a web page on the screen, so the address is shown as a QR code
// to scan with a phone. The dialog (template "UI/QRCodeDialog", over the backdrop "UI/AlphaBg") is laid over
// the boot menu's page stack and closed by its own back control through that stack.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RawImage.h"
#include "ui/page-stack/UIBehaviour.h"

namespace GameClient {

class QRCodeDialog : public TesselUI::UIBehaviour {
public:
    static constexpr const char* kBackdrop = "UI/AlphaBg";
    static constexpr const char* kTemplate = "UI/QRCodeDialog";

    /// The image area of the code.
    engine::Ref<engine::RawImage> imgQRCode;

    /// Lays the backdrop and the dialog over the boot menu's stack with `URL` as the open argument. Without
    /// a boot menu nothing opens (logged).
    static void Show(const std::string& URL);
    /// Puts the QR code of `URL` (level L, black on white) into imgQRCode; a text without a code empties it.
    void SetData(const std::string& URL);

    /// The text of the last Show of this run; empty before the first (also kept without a boot menu).
    static const std::string& LastShown();
    static void Reset();

    static void Describe(engine::Reflect<QRCodeDialog>& r);

private:
    void OnUIShowArgs(const std::string& url);
};

}  // namespace GameClient
