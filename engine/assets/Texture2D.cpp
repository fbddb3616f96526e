#include "engine/assets/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/assets/Sprite.h"

namespace engine {

namespace {

uint32_t ReadBE32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The size a PNG declares in its header chunk, read before the decoder allocates anything.
bool PngSize(const std::vector<uint8_t>& b, uint32_t* w, uint32_t* h) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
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
        std::string value(tag.substr(q + 1, tag.find(tag[q], q + 1) - q - 1));
        char* end = nullptr;
        double v = std::strtod(value.c_str(), &end);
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
            vw = v[2];
            vh = v[3];
        }
    }
    if (!SvgLength(tag, "width", w)) *w = vw;
    if (!SvgLength(tag, "height", h)) *h = vh;
}

}  // namespace

std::shared_ptr<Texture2D> Texture2D::Solid(int w, int h, uint32_t rgba8) {
    auto t = std::make_shared<Texture2D>();
    t->width = w;
    t->height = h;
    t->rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < t->rgba.size(); i += 4) {
        t->rgba[i] = static_cast<uint8_t>(rgba8 >> 24);
        t->rgba[i + 1] = static_cast<uint8_t>(rgba8 >> 16);
        t->rgba[i + 2] = static_cast<uint8_t>(rgba8 >> 8);
        t->rgba[i + 3] = static_cast<uint8_t>(rgba8);
    }
    return t;
}

std::shared_ptr<Texture2D> Texture2D::Decode(const std::vector<uint8_t>& bytes, const std::string& format,
                                             std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Texture2D> {
        if (error) *error = why;
        return nullptr;
    };
    const char* type = nullptr;
    if (format == "png") {
        uint32_t w = 0, h = 0;
        if (!PngSize(bytes, &w, &h)) return fail("not a PNG file");
        if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
            return fail("picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is refused");
        type = "PNG";
    } else if (format == "svg") {
        double w = 0, h = 0;
        SvgSize(bytes, &w, &h);
        if (w > kMaxSide || h > kMaxSide)
            return fail("picture larger than " + std::to_string(kMaxSide) + " pixels is refused");
        type = "SVG";
    } else {
        return fail("unknown picture format '" + format + "'");
    }
    if (bytes.empty()) return fail("empty file");
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return fail("file too large");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
    if (!decoded) return fail(std::string("cannot decode: ") + IMG_GetError());
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!surface) return fail(std::string("cannot convert pixels: ") + SDL_GetError());
    std::shared_ptr<Texture2D> t;
    if (surface->w <= 0 || surface->h <= 0 || surface->w > kMaxSide || surface->h > kMaxSide) {
        SDL_FreeSurface(surface);
        return fail("picture of " + std::to_string(surface->w) + "x" + std::to_string(surface->h) +
                    " pixels is refused");
    }
    t = std::make_shared<Texture2D>();
    t->width = surface->w;
    t->height = surface->h;
    size_t row = static_cast<size_t>(t->width) * 4;
    t->rgba.resize(row * static_cast<size_t>(t->height));
    SDL_LockSurface(surface);
    for (int y = 0; y < t->height; ++y)
        std::memcpy(t->rgba.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(surface->pixels) +
                        static_cast<size_t>(surface->pitch) * static_cast<size_t>(y),
                    row);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return t;
}

uint32_t Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t* p =
        rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->rect = Rect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    s->name = texture->name;
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace engine
