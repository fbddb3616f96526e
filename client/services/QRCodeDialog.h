#pragma once
// The QR-code dialog, in its first form: in TV mode web pages are offered as a code to scan instead of a
// browser. This form keeps and logs the text it was asked to show; the dialog on the boot menu's stack
// comes with the page stack.

#include <string>

namespace GameClient {

class QRCodeDialog {
public:
    /// Shows `text` as a QR code.
    static void Show(const std::string& text);
    /// The text of the last Show; empty before the first.
    static const std::string& LastShown();
    static void Reset();
};

}  // namespace GameClient
