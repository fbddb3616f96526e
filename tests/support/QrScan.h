#pragma once
// Reading QR codes back as a phone would: zbarimg (Debian zbar-tools) scans a picture file and gives the text
// of the code it finds. Tests write our own pictures as grey-scale PGM files for it.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Texture2D.h"

namespace testsupport {

/// The text of the QR code in the picture `file`; empty when the scanner finds none.
inline std::string ScanQrCode(const std::filesystem::path& file) {
    std::string quoted = "'";
    for (char c : file.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    const std::string command = "zbarimg --quiet --raw -Sdisable -Sqrcode.enable " + quoted + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 512> buffer{};
        size_t n;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
        pclose(pipe);
    }
    if (!out.empty() && out.back() == '\n') out.pop_back();  // the scanner ends each code with a line end
    return out;
}

/// `picture` as a grey-scale PGM `name`.pgm in `dir` (its red channel: the codes are black on white).
inline std::filesystem::path WritePgm(const engine::Texture2D& picture, const std::filesystem::path& dir,
                                      const std::string& name) {
    const std::filesystem::path file = dir / (name + ".pgm");
    std::ofstream out(file, std::ios::binary);
    out << "P5\n" << picture.width << " " << picture.height << "\n255\n";
    const std::vector<uint8_t>& px = picture.Pixels();
    for (size_t i = 0; i < px.size(); i += 4) out.put(static_cast<char>(px[i]));
    return file;
}

}  // namespace testsupport
