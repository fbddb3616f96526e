/*
 * Decodes PNG and SVG files into tightly packed RGBA8 pixels, and puts off drawing an SVG when its
 * size can be read from the text. Decode checks the declared size, lets SDL_image draw the
 * picture, then measures the result. DecodeLazily keeps the file itself in pendingSvg_, and the
 * first call that needs pixels turns it into rgba_, so a texture holds either the waiting file or
 * the pixels. Immediate failures go to the caller's error string, while failures of a delayed
 * drawing go to the log and leave the pixels empty.
 */
#include "engine/assets/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Joining single bytes makes the result independent of the host's byte order and of alignment: 00
// 00 01 00 gives 256. Widening to uint32_t first keeps the shift by 24 out of signed int.
uint32_t ReadBE32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The size a PNG declares in its header chunk, read before the decoder allocates anything.
bool PngSize(const std::vector<uint8_t>& b, uint32_t* w, uint32_t* h) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    // 24 bytes cover the signature (8), the chunk length (4), the "IHDR" name (4), the width (4)
    // and the height (4), so the reads at 16 and 20 stay inside the file.
    if (b.size() < 24 || std::memcmp(b.data(), sig, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return false;
    *w = ReadBE32(b.data() + 16);
    *h = ReadBE32(b.data() + 20);
    return true;
}

// A length attribute of the root <svg> element in pixels (96 per inch, as the rasteriser counts); false when
// absent or relative.
bool SvgLength(std::string_view tag, std::string_view attr, double* out) {
    size_t at = 0;
    while ((at = tag.find(attr, at)) != std::string_view::npos) {
        // Finding the letters is not enough: in stroke-width="2" a hyphen stands before "width",
        // so the search moves on to the next match.
        bool boundary = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                   tag[at - 1] == '\r');
        size_t eq = at + attr.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        if (!boundary || eq >= tag.size() || tag[eq] != '=') {
            at += attr.size();
            continue;
        }
        size_t q = eq + 1;
        while (q < tag.size() && tag[q] == ' ') ++q;
        if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) return false;
        // Without a closing quote find gives npos, and substr cuts the count down to the rest of
        // the tag.
        std::string value(tag.substr(q + 1, tag.find(tag[q], q + 1) - q - 1));
        char* end = nullptr;
        double v = std::strtod(value.c_str(), &end);
        // Whatever strtod leaves over is the unit. "10mm" gives 10 and "mm", so 10 * 96 / 25.4,
        // about 37.8 pixels.
        std::string unit = end ? std::string(end) : std::string();
        double scale = 1;
        if (unit.empty() || unit == "px")
            scale = 1;
        else if (unit == "pt")
            scale = 96.0 / 72.0;
        else if (unit == "pc")
            scale = 16;
        else if (unit == "mm")
            scale = 96.0 / 25.4;
        else if (unit == "cm")
            scale = 96.0 / 2.54;
        else if (unit == "in")
            scale = 96;
        else if (unit == "em" || unit == "ex")
            scale = 16;
        else
            return false;  // percentages follow the view box
        *out = v * scale;
        return true;
    }
    return false;
}

// The size the rasteriser will draw an SVG at: width/height of the root element, else its view box.
void SvgSize(const std::vector<uint8_t>& b, double* w, double* h) {
    std::string_view text(reinterpret_cast<const char*>(b.data()), b.size());
    size_t start = text.find("<svg");
    // The outputs stay as the caller set them. CheckedType passes zeros, which pass its size
    // limit, and the decoder then judges the file.
    if (start == std::string_view::npos) return;
    std::string_view tag = text.substr(start, text.find('>', start) - start);
    double vw = 0, vh = 0;
    size_t vb = tag.find("viewBox");
    if (vb != std::string_view::npos) {
        size_t q = tag.find_first_of("\"'", vb);
        if (q != std::string_view::npos) {
            std::string value(tag.substr(q + 1, tag.find(tag[q], q + 1) - q - 1));
            double v[4] = {0, 0, 0, 0};
            const char* p = value.c_str();
            for (double& x : v) {
                char* end = nullptr;
                x = std::strtod(p, &end);
                if (end == p) break;
                p = end;
                while (*p == ',' || *p == ' ') ++p;
            }
            // The view box lists x, y, width and height: "0 0 640 480" gives 640 by 480. A list
            // that breaks off early leaves the missing numbers at 0.
            vw = v[2];
            vh = v[3];
        }
    }
    // Each side falls back by itself: width="100%" with that view box gives 640, whatever the
    // height says.
    if (!SvgLength(tag, "width", w)) *w = vw;
    if (!SvgLength(tag, "height", h)) *h = vh;
}

// The size the rasteriser gives an SVG, read without rasterising: only when the root element states both
// sides as plain pixel numbers, or states neither and has a view box; false for anything else (units,
// percentages, a size from the drawing's bounds), which is then rasterised to learn it.
bool SvgPixelSize(const std::vector<uint8_t>& b, int* w, int* h) {
    std::string_view text(reinterpret_cast<const char*>(b.data()), b.size());
    size_t start = text.find("<svg");
    if (start == std::string_view::npos) return false;
    size_t close = text.find('>', start);
    if (close == std::string_view::npos) return false;
    std::string_view tag = text.substr(start, close - start);
    // Finds a quoted attribute of the root element. It is stricter than SvgLength: a missing
    // closing quote gives false, because a size accepted here is promised before anything is
    // drawn.
    auto attribute = [&](std::string_view name, std::string* value) {
        for (size_t at = tag.find(name); at != std::string_view::npos;
             at = tag.find(name, at + name.size())) {
            // The tag begins with "<svg", so a match for one of the names asked for lies past
            // index 0 and has a character before it.
            char before = tag[at - 1];
            if (before != ' ' && before != '\n' && before != '\t' && before != '\r') continue;
            size_t eq = at + name.size();
            while (eq < tag.size() && tag[eq] == ' ') ++eq;
            if (eq >= tag.size() || tag[eq] != '=') continue;
            size_t q = eq + 1;
            while (q < tag.size() && tag[q] == ' ') ++q;
            if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) return false;
            size_t end = tag.find(tag[q], q + 1);
            if (end == std::string_view::npos) return false;
            *value = std::string(tag.substr(q + 1, end - q - 1));
            return true;
        }
        return false;
    };
    // A positive length in pixels; the rasteriser holds it as a float and rounds up.
    auto whole = [](double v, int* out) {
        // Written as !(v > 0) so that NaN, which strtod can return, is refused too. The upper
        // limit comes before the cast, which therefore fits an int. 99.5 becomes 100.
        if (!(v > 0) || v > Texture2D::kMaxSide) return false;
        *out = static_cast<int>(std::ceil(static_cast<float>(v)));
        return true;
    };
    // A number alone or followed by "px".
    auto pixels = [&](const std::string& value, int* out) {
        char* end = nullptr;
        double v = std::strtod(value.c_str(), &end);
        std::string_view unit(end);
        return end != value.c_str() && (unit.empty() || unit == "px") && whole(v, out);
    };
    std::string width, height, box;
    bool hasWidth = attribute("width", &width), hasHeight = attribute("height", &height);
    // One side alone, or a unit such as "mm", gives false, and DecodeLazily then falls back to
    // drawing at once.
    if (hasWidth || hasHeight) return hasWidth && hasHeight && pixels(width, w) && pixels(height, h);
    if (!attribute("viewBox", &box)) return false;
    double v[4];
    const char* p = box.c_str();
    for (double& x : v) {
        while (*p == ',' || *p == ' ') ++p;
        char* end = nullptr;
        x = std::strtod(p, &end);
        if (end == p) return false;
        p = end;
    }
    while (*p == ' ') ++p;
    // Exactly four numbers are accepted; a fifth or any other trailing text gives false.
    if (*p != '\0') return false;
    return whole(v[2], w) && whole(v[3], h);
}

struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Decodes `bytes` of a checked format ("PNG" or "SVG") to RGBA8 pixels; false with `why`.
bool DecodePixels(const std::vector<uint8_t>& bytes, const char* type, Decoded& out, std::string& why) {
    // The stream reads straight from `bytes`, which must outlive the decoding. The cast to int
    // relies on CheckedType having limited the size.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The argument 1 makes SDL_image close the stream, on failure too, so it is not closed here.
    SDL_Surface* decoded = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
    if (!decoded) {
        why = std::string("cannot decode: ") + IMG_GetError();
        return false;
    }
    // RGBA32 means the byte order R, G, B, A in memory on any host, the layout GetPixel reads.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!surface) {
        why = std::string("cannot convert pixels: ") + SDL_GetError();
        return false;
    }
    // Measured again on the finished surface, because an SVG may reach this point without having
    // stated its size.
    if (surface->w <= 0 || surface->h <= 0 || surface->w > Texture2D::kMaxSide ||
        surface->h > Texture2D::kMaxSide) {
        why = "picture of " + std::to_string(surface->w) + "x" + std::to_string(surface->h) +
              " pixels is refused";
        SDL_FreeSurface(surface);
        return false;
    }
    out.width = surface->w;
    out.height = surface->h;
    size_t row = static_cast<size_t>(out.width) * 4;
    out.rgba.resize(row * static_cast<size_t>(out.height));
    SDL_LockSurface(surface);
    // Copied row by row because a surface's pitch may be longer than width * 4; rgba holds no
    // padding.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(surface->pixels) +
                        static_cast<size_t>(surface->pitch) * static_cast<size_t>(y),
                    row);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

// The checks both decoders make before decoding: the format's type name, or null with `why`.
const char* CheckedType(const std::vector<uint8_t>& bytes, const std::string& format, std::string& why) {
    const char* type = nullptr;
    if (format == "png") {
        uint32_t w = 0, h = 0;
        if (!PngSize(bytes, &w, &h)) {
            why = "not a PNG file";
            return nullptr;
        }
        if (w == 0 || h == 0 || w > Texture2D::kMaxSide || h > Texture2D::kMaxSide) {
            why = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is refused";
            return nullptr;
        }
        type = "PNG";
    } else if (format == "svg") {
        double w = 0, h = 0;
        SvgSize(bytes, &w, &h);
        if (w > Texture2D::kMaxSide || h > Texture2D::kMaxSide) {
            why = "picture larger than " + std::to_string(Texture2D::kMaxSide) + " pixels is refused";
            return nullptr;
        }
        type = "SVG";
    } else {
        why = "unknown picture format '" + format + "'";
        return nullptr;
    }
    // An empty PNG was already refused by PngSize, so this catches an empty SVG.
    if (bytes.empty()) {
        why = "empty file";
        return nullptr;
    }
    // SDL takes the length as an int.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        why = "file too large";
        return nullptr;
    }
    return type;
}

}  // namespace

std::shared_ptr<Texture2D> Texture2D::Solid(int w, int h, uint32_t rgba8) {
    auto t = std::make_shared<Texture2D>();
    t->width = w;
    t->height = h;
    std::vector<uint8_t>& px = t->rgba_;
    px.resize(static_cast<size_t>(w) * h * 4);
    // Red sits in the top byte: 0xFF800040 is stored as FF, 80, 00, 40, and GetPixel packs it back
    // to the same number.
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(rgba8 >> 24);
        px[i + 1] = static_cast<uint8_t>(rgba8 >> 16);
        px[i + 2] = static_cast<uint8_t>(rgba8 >> 8);
        px[i + 3] = static_cast<uint8_t>(rgba8);
    }
    return t;
}

std::shared_ptr<Texture2D> Texture2D::Decode(const std::vector<uint8_t>& bytes, const std::string& format,
                                             std::string* error) {
    std::string why;
    Decoded d;
    const char* type = CheckedType(bytes, format, why);
    // A null type skips the decoder, so `why` holds the reason of the step that failed.
    if (!type || !DecodePixels(bytes, type, d, why)) {
        if (error) *error = why;
        return nullptr;
    }
    auto t = std::make_shared<Texture2D>();
    t->width = d.width;
    t->height = d.height;
    t->rgba_ = std::move(d.rgba);
    return t;
}

std::shared_ptr<Texture2D> Texture2D::DecodeLazily(const std::vector<uint8_t>& bytes,
                                                   const std::string& format, std::string* error) {
    int w = 0, h = 0;
    if (format != "svg" || !SvgPixelSize(bytes, &w, &h)) return Decode(bytes, format, error);
    std::string why;
    if (!CheckedType(bytes, format, why)) {
        if (error) *error = why;
        return nullptr;
    }
    // The whole file is parsed now, drawn into one pixel, so that a broken one fails to load as before.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* probe = rw ? IMG_LoadSizedSVG_RW(rw, 1, 1) : nullptr;
    // IMG_LoadSizedSVG_RW leaves the stream open, unlike the typed loader with its argument 1, so
    // it is closed here whether or not the probe worked.
    if (rw) SDL_RWclose(rw);
    if (!probe) {
        if (error) *error = std::string("cannot decode: ") + IMG_GetError();
        return nullptr;
    }
    SDL_FreeSurface(probe);
    auto t = std::make_shared<Texture2D>();
    t->width = w;
    t->height = h;
    // A copy, since the caller's bytes may be gone by the time of drawing. It is not empty, as
    // "<svg" was found in it, and a non-empty buffer is what marks the picture as waiting.
    t->pendingSvg_ = bytes;
    return t;
}

void Texture2D::DecodePending() const {
    std::vector<uint8_t> bytes;
    // Emptied before decoding, so a failure is logged once and later calls do not try again. The
    // file's memory goes when this function returns.
    bytes.swap(pendingSvg_);
    Decoded d;
    std::string why;
    if (!DecodePixels(bytes, "SVG", d, why)) {
        // width and height were handed out at load time, for instance to a Sprite's rect, so a
        // drawing of another size is dropped and does not change them.
        Log::Write(LogLevel::Error, "[Assets] picture \"" + name + "\": " + why);
    } else if (d.width != width || d.height != height) {
        Log::Write(LogLevel::Error, "[Assets] picture \"" + name + "\" drew at " + std::to_string(d.width) +
                                        "x" + std::to_string(d.height) + " instead of " +
                                        std::to_string(width) + "x" + std::to_string(height));
    } else {
        rgba_ = std::move(d.rgba);
    }
}

const std::vector<uint8_t>& Texture2D::Pixels() const {
    // Although const, the first call on a waiting picture changes the mutable buffers, so threads
    // must not make it at the same time.
    if (!pendingSvg_.empty()) DecodePending();
    return rgba_;
}

std::vector<uint8_t>& Texture2D::MutablePixels() {
    // Drawn before writing, or a later Pixels call would replace what was written.
    if (!pendingSvg_.empty()) DecodePending();
    return rgba_;
}

uint32_t Texture2D::GetPixel(int x, int y) const {
    // The bounds come first, so a miss does not set off a drawing; the empty test covers a drawing
    // that failed. In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    if (x < 0 || y < 0 || x >= width || y >= height || Pixels().empty()) return 0;
    const uint8_t* p =
        Pixels().data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // Size and name are read before the move empties `texture`, which must not be null. No pixels
    // are touched, so a waiting SVG stays undrawn.
    s->rect = Rect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    s->name = texture->name;
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace engine
