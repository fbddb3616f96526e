#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/FontService.h"
#include "engine/render/PixelBlend.h"

// Sections: helpers, the texture cache, text, drawing a frame, creation.

namespace engine {

namespace {

constexpr int kSweepEveryFrames = 120;
constexpr uint64_t kTextUnusedFrames = 300;  // a text texture not drawn for this long is freed
constexpr size_t kMaxTextTextures = 1024;
constexpr int kMaxTextureSide = 16384;
constexpr int kPrefetchRows = 4;  // how far below the row being blended the surface is fetched ahead

// ---- helpers --------------------------------------------------------------------------------------------

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rounds edges, not origin and size, so neighbouring rectangles meet without gaps.
SDL_Rect OutputRect(const Letterbox& lb, float x, float y, float w, float h) {
    Vector2 a = lb.ToOutput({x, y}), b = lb.ToOutput({x + w, y + h});
    int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
    int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

/// One axis of a blended quad: for each output pixel the two texels it mixes and the second one's weight
/// (0..128), as SDL's linear stretch of a copy takes them: 16.16 fixed-point steps from the first pixel's
/// centre, the pixels before the first texel centre or past the last one taking that texel alone.
struct Taps {
    std::vector<int> first, second, weight;
};
void Sample(Taps& taps, int pixels, int texStart, int texEnd) {
    const int texels = texEnd - texStart;
    taps.first.resize(static_cast<size_t>(pixels));
    taps.second.resize(static_cast<size_t>(pixels));
    taps.weight.resize(static_cast<size_t>(pixels));
    const int64_t step = (int64_t{texels} << 16) / pixels;
    int64_t at = (int64_t{1 << 15} * texels) / pixels - (1 << 15);
    for (int i = 0; i < pixels; ++i, at += step) {
        int first = 0, weight = 0;
        if (at >= 0) {
            first = static_cast<int>(at >> 16);
            if (first > texels - 2)
                first = texels - 1;
            else
                weight = static_cast<int>((at >> 9) & 127);
        }
        const size_t slot = static_cast<size_t>(i);
        taps.first[slot] = texStart + first;
        taps.second[slot] = texStart + std::min(first + 1, texels - 1);
        taps.weight[slot] = weight;
    }
}

// Two runs of texels mixed byte by byte, the second weighing `fy` (0..128).
void MixRows(const uint8_t* __restrict top, const uint8_t* __restrict bottom, uint8_t* __restrict out,
             size_t bytes, uint32_t fy) {
    for (size_t i = 0; i < bytes; ++i)
        out[i] = static_cast<uint8_t>((top[i] * (128 - fy) + bottom[i] * fy) >> 7);
}

struct CachedTexture {
    std::weak_ptr<Texture2D> owner;
    SDL_Texture* texture = nullptr;  // null: the pixels were unusable (logged once per version)
    uint64_t version = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> texels;  // offscreen: what was uploaded, RGBA, for our own blend
};

struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
};

}  // namespace

struct SdlRenderBackend::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Window* window = nullptr;    // not owned
    SDL_Surface* surface = nullptr;  // offscreen target, owned
    Letterbox box;
    Stats stats;
    std::unordered_map<const Texture2D*, CachedTexture> textures;
    // Grey copies for the grey look: each pixel's luminance, alpha kept. Made on first grey use.
    std::unordered_map<const Texture2D*, CachedTexture> greyTextures;
    std::vector<uint8_t> greyPixels;  // scratch for a grey upload
    std::unordered_map<std::string, CachedText> texts;

    // SDL's software renderer (2.26) reads outside the texture for a textured triangle whose doubled area
    // times the texture's longer side passes about 2^29: such triangles are cut into smaller ones first.
    bool software = false;
    static constexpr double kSoftwareTriangleLimit = 268435456.0;  // 2^28, half the failing size

    // Axis-aligned quads of one colour go through SDL's blitters on the software renderer: its triangle
    // filler costs several times a blit per pixel. Off only to compare the two paths.
    bool quadBlits = true;
    Taps columns, rows;             // scratch: the texels under a blended quad's pixels
    std::vector<uint8_t> blendRow;  // scratch: a row's filtered texels in pixel order

    // the batch being gathered
    SDL_Texture* batchTexture = nullptr;
    SDL_Rect batchClip{0, 0, 0, 0};
    bool batchBlend = true;
    std::vector<SDL_Vertex> batch;

    ~Impl() {
        for (auto& [k, t] : textures)
            if (t.texture) SDL_DestroyTexture(t.texture);
        for (auto& [k, t] : greyTextures)
            if (t.texture) SDL_DestroyTexture(t.texture);
        for (auto& [k, t] : texts)
            if (t.texture) SDL_DestroyTexture(t.texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    // ---- the texture cache ------------------------------------------------------------------------------

    /// The upload of `tex` (its grey copy with `grey`), refreshed when its version changed; null when it
    /// cannot be drawn.
    /// `entry` gets the cache entry of a usable upload (offscreen it holds the uploaded pixels too).
    SDL_Texture* Texture(const std::shared_ptr<Texture2D>& tex, bool grey = false,
                         const CachedTexture** entry = nullptr) {
        auto& cache = grey ? greyTextures : textures;
        auto it = cache.find(tex.get());
        if (it != cache.end() && it->second.owner.lock() != tex) {
            // A new texture at the address of one that is gone.
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            cache.erase(it);
            it = cache.end();
        }
        if (it == cache.end()) it = cache.emplace(tex.get(), CachedTexture{tex, nullptr, 0, 0, 0, {}}).first;
        CachedTexture& c = it->second;
        if (entry) *entry = &c;
        if (c.version == tex->version && (c.texture || c.version != 0)) return c.texture;

        c.version = tex->version;
        size_t need =
            static_cast<size_t>(std::max(tex->width, 0)) * static_cast<size_t>(std::max(tex->height, 0)) * 4;
        if (tex->width <= 0 || tex->height <= 0 || tex->width > kMaxTextureSide ||
            tex->height > kMaxTextureSide || tex->Pixels().size() < need) {
            Log::Write(LogLevel::Error, "[Render] texture \"" + tex->name + "\" has no usable pixels (" +
                                            std::to_string(tex->width) + " x " + std::to_string(tex->height) +
                                            ", " + std::to_string(tex->Pixels().size()) +
                                            " bytes); not drawn");
            if (c.texture) SDL_DestroyTexture(c.texture);
            c.texture = nullptr;
            return nullptr;
        }
        if (c.texture && (c.width != tex->width || c.height != tex->height)) {
            SDL_DestroyTexture(c.texture);
            c.texture = nullptr;
        }
        if (!c.texture) {
            c.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          tex->width, tex->height);
            if (!c.texture) {
                Log::Write(LogLevel::Error,
                           "[Render] cannot create a texture for \"" + tex->name + "\": " + SDL_GetError());
                return nullptr;
            }
            SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
            c.width = tex->width;
            c.height = tex->height;
        }
        const std::vector<uint8_t>& rgba = tex->Pixels();
        const uint8_t* pixels = rgba.data();
        if (grey) {
            greyPixels.assign(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(need));
            for (size_t i = 0; i + 3 < need; i += 4) {
                int l =
                    (299 * greyPixels[i] + 587 * greyPixels[i + 1] + 114 * greyPixels[i + 2] + 500) / 1000;
                greyPixels[i] = greyPixels[i + 1] = greyPixels[i + 2] = static_cast<uint8_t>(l);
            }
            pixels = greyPixels.data();
        }
        SDL_UpdateTexture(c.texture, nullptr, pixels, tex->width * 4);
        if (surface) c.texels.assign(pixels, pixels + need);
        ++stats.textureUploads;
        return c.texture;
    }

    void Sweep() {
        for (auto* cache : {&textures, &greyTextures})
            for (auto it = cache->begin(); it != cache->end();) {
                if (it->second.owner.expired()) {
                    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                    it = cache->erase(it);
                } else {
                    ++it;
                }
            }
        for (auto it = texts.begin(); it != texts.end();) {
            if (stats.frames - it->second.lastUsed > kTextUnusedFrames) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }

    // ---- geometry batches -------------------------------------------------------------------------------

    void Flush() {
        if (batch.empty()) return;
        SDL_RenderSetClipRect(renderer, &batchClip);
        // An opaque batch draws with blending off for this call only: textures and the renderer share modes.
        if (!batchBlend) {
            if (batchTexture) SDL_SetTextureBlendMode(batchTexture, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        }
        if (!batchBlend && software) {
            // SDL's software renderer draws a pair of triangles that makes a rectangle as a blended copy
            // whatever the mode: one triangle a call keeps it from pairing them.
            for (size_t i = 0; i + 3 <= batch.size(); i += 3)
                SDL_RenderGeometry(renderer, batchTexture, batch.data() + i, 3, nullptr, 0);
        } else {
            SDL_RenderGeometry(renderer, batchTexture, batch.data(), static_cast<int>(batch.size()), nullptr,
                               0);
        }
        if (!batchBlend) {
            if (batchTexture) SDL_SetTextureBlendMode(batchTexture, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        }
        ++stats.batches;
        batch.clear();
    }

    /// Blends the texel area `src` (columns `src[0]`..`src[1]`, rows `src[2]`..`src[3]`) of an RGBA texture
    /// `texW` wide, stretched over `dst` and tinted by `k`, into the pixels `area` of the offscreen surface:
    /// SDL's linear stretch and blend of a colour- and alpha-modulated copy, so the picture does not depend
    /// on the path.
    void BlendTexels(const uint8_t* texels, int texW, const int src[4], const SDL_Rect& dst,
                     const SDL_Rect& area, SDL_Color k) {
        Sample(columns, dst.w, src[0], src[1]);
        Sample(rows, dst.h, src[2], src[3]);
        const size_t skipX = static_cast<size_t>(area.x - dst.x), skipY = static_cast<size_t>(area.y - dst.y);
        // Columns that take one texel each, in a run, need no mixing (an unstretched width).
        bool straightColumns = true;
        for (size_t i = 0; i < columns.first.size() && straightColumns; ++i)
            straightColumns =
                columns.weight[i] == 0 && columns.first[i] == columns.first[0] + static_cast<int>(i);
        const bool plain = k.r == 255 && k.g == 255 && k.b == 255 && k.a == 255;
        auto* base = static_cast<uint8_t*>(surface->pixels);
        std::vector<uint8_t>& line = blendRow;
        line.resize(static_cast<size_t>(area.w) * 4);
        const size_t stride = static_cast<size_t>(texW) * 4;
        const size_t pitch = static_cast<size_t>(surface->pitch), rowBytes = static_cast<size_t>(area.w) * 4;
        const pixelblend::Tint tint{k.r, k.g, k.b, k.a};
        for (int y = 0; y < area.h; ++y) {
            const size_t yi = skipY + static_cast<size_t>(y);
            const uint8_t* top = texels + static_cast<size_t>(rows.first[yi]) * stride;
            const uint8_t* bottom = texels + static_cast<size_t>(rows.second[yi]) * stride;
            const uint32_t fy = static_cast<uint32_t>(rows.weight[yi]);
            const uint8_t* in = top + static_cast<size_t>(columns.first[skipX]) * 4;
            if (straightColumns && fy != 0) {
                // Only the rows mix: two runs of texels, byte by byte.
                MixRows(in, bottom + static_cast<size_t>(columns.first[skipX]) * 4, line.data(), rowBytes,
                        fy);
                in = line.data();
            } else if (!straightColumns) {
                // The row's filtered texels in pixel order, rows mixed first, then columns, each in 7 bits.
                for (int x = 0; x < area.w; ++x) {
                    const size_t xi = skipX + static_cast<size_t>(x);
                    const uint32_t fx = static_cast<uint32_t>(columns.weight[xi]);
                    const uint8_t* a = top + static_cast<size_t>(columns.first[xi]) * 4;
                    const uint8_t* b = top + static_cast<size_t>(columns.second[xi]) * 4;
                    const uint8_t* c = bottom + static_cast<size_t>(columns.first[xi]) * 4;
                    const uint8_t* d = bottom + static_cast<size_t>(columns.second[xi]) * 4;
                    uint8_t* out = &line[static_cast<size_t>(x) * 4];
                    for (int ch = 0; ch < 4; ++ch) {
                        const uint32_t left = (a[ch] * (128 - fy) + c[ch] * fy) >> 7;
                        const uint32_t right = (b[ch] * (128 - fy) + d[ch] * fy) >> 7;
                        out[ch] = static_cast<uint8_t>((left * (128 - fx) + right * fx) >> 7);
                    }
                }
                in = line.data();
            }
            auto* out = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(area.y + y) * pitch) + area.x;
            if (y + kPrefetchRows < area.h) {
                // The rows a few below are fetched while this one blends: the frame is far larger than a
                // core's cache and its rows lie far apart, so waiting on each would take most of the blend's
                // time.
                const auto* ahead = reinterpret_cast<const uint8_t*>(out) + kPrefetchRows * pitch;
                for (size_t b = 0; b < rowBytes; b += 64) __builtin_prefetch(ahead + b, 1);
            }
            if (plain)
                pixelblend::BlendRowPlain(in, out, area.w);
            else
                pixelblend::BlendRowTinted(in, out, area.w, tint);
        }
    }

    /// Draws the two triangles at `v` (six corners) in one go when they tile an axis-aligned rectangle in
    /// one colour: a fill (blended or not by `blend`), or offscreen our own filtered blend of `texels` (the
    /// upload, `texW` x `texH`);
    /// false (nothing drawn) otherwise. The rectangle covers the pixels whose centres lie inside it, as the
    /// triangle filler's do.
    bool BlitQuad(const SDL_Vertex* v, SDL_Texture* t, int texW, int texH, const SDL_Rect& clip,
                  const uint8_t* texels, bool blend) {
        float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
        for (int i = 1; i < 6; ++i) {
            x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
            y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
        }
        if (!(x1 > x0) || !(y1 > y0)) return false;
        // Corner index: bit 0 right, bit 1 bottom; each triangle leaves one corner out, and the two left
        // out must be opposite for the pair to tile the rectangle.
        int seen[2] = {0, 0};
        float u[2] = {0, 0}, w[2] = {0, 0};
        for (int i = 0; i < 6; ++i) {
            const SDL_Vertex& c = v[i];
            const bool right = c.position.x == x1, bottom = c.position.y == y1;
            if ((!right && c.position.x != x0) || (!bottom && c.position.y != y0)) return false;
            const SDL_Color& k = v[0].color;
            if (c.color.r != k.r || c.color.g != k.g || c.color.b != k.b || c.color.a != k.a) return false;
            const int corner = (right ? 1 : 0) | (bottom ? 2 : 0);
            if (seen[i / 3] & (1 << corner)) return false;
            seen[i / 3] |= 1 << corner;
            for (int j = 0; j < i; ++j) {  // texture coordinates follow x and y alone
                if (v[j].position.x == c.position.x && v[j].tex_coord.x != c.tex_coord.x) return false;
                if (v[j].position.y == c.position.y && v[j].tex_coord.y != c.tex_coord.y) return false;
            }
            u[right ? 1 : 0] = c.tex_coord.x;
            w[bottom ? 1 : 0] = c.tex_coord.y;
        }
        const int out0 = 15 & ~seen[0], out1 = 15 & ~seen[1];
        if (out0 == out1 || ((out0 | out1) != 9 && (out0 | out1) != 6)) return false;

        // SDL draws such a pair as a copy to the rectangle it truncates to whole pixels; so do we.
        SDL_Rect dst{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                     static_cast<int>(y1 - y0)};
        const SDL_Color& k = v[0].color;
        if (dst.w <= 0 || dst.h <= 0) return true;  // covers no pixel
        if (!t) {
            Flush();
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_SetRenderDrawColor(renderer, k.r, k.g, k.b, k.a);
            if (!blend) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);  // an opaque mesh
            SDL_RenderFillRect(renderer, &dst);
            if (!blend) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            ++stats.batches;
            return true;
        }
        // Only the offscreen surface is ours to blend into; an opaque textured mesh stays SDL's.
        if (!texels || !surface) return false;
        auto texel = [](float coord, int size, int* out) {
            const float at = coord * static_cast<float>(size);
            *out = static_cast<int>(std::lround(at));
            return std::abs(at - static_cast<float>(*out)) < 1e-3f && *out >= 0 && *out <= size;
        };
        int src[4];
        if (!texel(u[0], texW, &src[0]) || !texel(u[1], texW, &src[1]) || !texel(w[0], texH, &src[2]) ||
            !texel(w[1], texH, &src[3]) || src[0] >= src[1] || src[2] >= src[3])
            return false;  // also a mirrored one: SDL flips it through a path of its own
        // A stretched copy that the clip cuts is left to SDL: it stretches such a one its own way.
        const bool stretched = src[1] - src[0] != dst.w || src[3] - src[2] != dst.h;
        const SDL_Rect area = Intersect(Intersect(dst, clip), SDL_Rect{0, 0, surface->w, surface->h});
        if (stretched && !SameRect(area, dst)) return false;
        Flush();
        SDL_RenderFlush(renderer);  // what SDL queued lies under this quad
        if (area.w > 0 && area.h > 0) BlendTexels(texels, texW, src, dst, area, k);
        ++stats.batches;
        return true;
    }

    void AddTriangles(const DrawTriangles& tri, const SDL_Rect& clip) {
        SDL_Texture* t = nullptr;
        const CachedTexture* upload = nullptr;
        if (tri.texture) {
            t = Texture(tri.texture, tri.grey, &upload);
            if (!t) return;
        }
        size_t whole = tri.vertices.size() - tri.vertices.size() % 3;
        const int side = t && software ? std::max(tri.texture->width, tri.texture->height) : 0;
        const bool blits = software && quadBlits;
        // The upload's own size: the texture may have been resized without a new version.
        const int texW = t ? upload->width : 0, texH = t ? upload->height : 0;
        const uint8_t* texels = t && !upload->texels.empty() ? upload->texels.data() : nullptr;
        auto corner = [&](size_t i) {
            const RenderVertex& v = tri.vertices[i];
            Vector2 p = box.ToOutput(v.position);
            return SDL_Vertex{SDL_FPoint{p.x, p.y}, ToSdl(v.color), SDL_FPoint{v.uv.x, v.uv.y}};
        };
        for (size_t i = 0; i < whole;) {
            if (blits && i + 6 <= whole) {
                SDL_Vertex quad[6];
                for (size_t k = 0; k < 6; ++k) quad[k] = corner(i + k);
                if (BlitQuad(quad, t, texW, texH, clip, tri.blend ? texels : nullptr, tri.blend)) {
                    i += 6;
                    continue;
                }
            }
            if (!batch.empty() &&
                (t != batchTexture || !SameRect(clip, batchClip) || tri.blend != batchBlend))
                Flush();
            batchTexture = t;
            batchClip = clip;
            batchBlend = tri.blend;
            AddTriangle(corner(i), corner(i + 1), corner(i + 2), side);
            i += 3;
        }
    }

    /// Adds one triangle; with `side` (software renderer, textured) one too large for it is halved at its
    /// longest edge until the pieces are small enough. Positions, colours and texture coordinates are
    /// interpolated linearly, so the pieces draw what the whole would.
    void AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int side, int depth = 0) {
        const double doubledArea =
            std::abs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     double(c.position.x - a.position.x) * (b.position.y - a.position.y));
        if (side <= 0 || depth >= 16 || doubledArea * side < kSoftwareTriangleLimit) {
            batch.push_back(a);
            batch.push_back(b);
            batch.push_back(c);
            return;
        }
        auto length2 = [](const SDL_Vertex& p, const SDL_Vertex& q) {
            const double dx = q.position.x - p.position.x, dy = q.position.y - p.position.y;
            return dx * dx + dy * dy;
        };
        auto mid = [](const SDL_Vertex& p, const SDL_Vertex& q) {
            auto half = [](Uint8 u, Uint8 v) { return static_cast<Uint8>((int(u) + int(v) + 1) / 2); };
            return SDL_Vertex{
                SDL_FPoint{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                SDL_Color{half(p.color.r, q.color.r), half(p.color.g, q.color.g), half(p.color.b, q.color.b),
                          half(p.color.a, q.color.a)},
                SDL_FPoint{(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}};
        };
        const double ab = length2(a, b), bc = length2(b, c), ca = length2(c, a);
        if (ab >= bc && ab >= ca) {
            SDL_Vertex m = mid(a, b);
            AddTriangle(a, m, c, side, depth + 1);
            AddTriangle(m, b, c, side, depth + 1);
        } else if (bc >= ca) {
            SDL_Vertex m = mid(b, c);
            AddTriangle(a, b, m, side, depth + 1);
            AddTriangle(a, m, c, side, depth + 1);
        } else {
            SDL_Vertex m = mid(c, a);
            AddTriangle(a, b, m, side, depth + 1);
            AddTriangle(m, b, c, side, depth + 1);
        }
    }

    // ---- text -------------------------------------------------------------------------------------------

    /// The white coverage texture of a layout drawn at `px` pixels, lines aligned by `column` (0 left,
    /// 1 centre, 2 right) within the widest line.
    CachedText* TextTexture(const DrawText& t, const TextLayout& layout, int px, int column) {
        std::string key;
        key.reserve(t.text.size() + 96);
        key.append(t.text).append("\x1f").append(layout.faces[0].file).append("#");
        key.append(std::to_string(layout.faces[0].index)).append("|").append(std::to_string(px));
        key.append("|")
            .append(std::to_string(t.size))
            .append("|")
            .append(std::to_string(t.wrap ? t.rect.width : 0));
        key.append("|").append(std::to_string(t.lineSpacing)).append("|").append(std::to_string(column));
        if (auto it = texts.find(key); it != texts.end()) {
            it->second.lastUsed = stats.frames;
            return it->second.texture ? &it->second : nullptr;
        }
        if (texts.size() >= kMaxTextTextures) Sweep();

        FontService& fonts = FontService::Instance();
        FontService::Metrics m = fonts.MetricsAt(layout, px);
        CachedText entry;
        entry.lastUsed = stats.frames;
        if (m.lineSkip > 0) {
            float advance = m.lineSkip * layout.lineSpacing;
            std::vector<std::vector<float>> runWidths(layout.lines.size());
            std::vector<float> lineWidths(layout.lines.size(), 0);
            float widest = 0;
            for (size_t i = 0; i < layout.lines.size(); ++i) {
                for (auto& run : layout.lines[i].runs) {
                    runWidths[i].push_back(fonts.RunWidthAt(layout, run, px));
                    lineWidths[i] += runWidths[i].back();
                }
                widest = std::max(widest, lineWidths[i]);
            }
            int w = static_cast<int>(std::ceil(widest));
            float lines = static_cast<float>(layout.lines.size());
            int h = static_cast<int>(std::ceil(std::max(m.lineSkip, m.lineSkip + (lines - 1) * advance)));
            if (w > 0 && h > 0 && w <= kMaxTextureSide && h <= kMaxTextureSide) {
                SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
                if (block) {
                    // White with no coverage: blending white glyphs onto it keeps every pixel white.
                    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
                    for (size_t i = 0; i < layout.lines.size(); ++i) {
                        float x = column == 0   ? 0
                                  : column == 1 ? (widest - lineWidths[i]) * 0.5f
                                                : widest - lineWidths[i];
                        float y = static_cast<float>(i) * advance;
                        for (size_t r = 0; r < layout.lines[i].runs.size(); ++r) {
                            const TextRun& run = layout.lines[i].runs[r];
                            if (SDL_Surface* glyphs = fonts.RenderRun(layout, run, px)) {
                                float baseline = m.ascent - fonts.AscentAt(layout, run.face, px);
                                SDL_Rect at{static_cast<int>(std::lround(x)),
                                            static_cast<int>(std::lround(y + baseline)), 0, 0};
                                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                                SDL_BlitSurface(glyphs, nullptr, block, &at);
                                SDL_FreeSurface(glyphs);
                            }
                            x += runWidths[i][r];
                        }
                    }
                    entry.texture = SDL_CreateTextureFromSurface(renderer, block);
                    SDL_FreeSurface(block);
                    if (entry.texture) {
                        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
                        entry.width = w;
                        entry.height = h;
                    }
                }
            }
        }
        ++stats.textBuilds;
        auto& stored = texts[key] = entry;
        return stored.texture ? &stored : nullptr;
    }

    void DrawTextCommand(const DrawText& t, const SDL_Rect& clip) {
        if (t.text.empty() || !(t.size > 0)) return;
        FontService& fonts = FontService::Instance();
        TextLayout layout =
            fonts.Layout(t.text, t.font.get(), t.size, t.wrap ? t.rect.width : 0, t.lineSpacing);
        if (layout.lines.empty()) return;
        int px = std::max(1, static_cast<int>(std::lround(t.size * box.scale)));
        int a = static_cast<int>(t.align);
        int column = a % 3, row = a / 3;
        CachedText* tex = TextTexture(t, layout, px, column);
        if (!tex) return;

        Vector2 origin = box.ToOutput({t.rect.x, t.rect.y});
        float bw = t.rect.width * box.scale, bh = t.rect.height * box.scale;
        float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
        float x0 = origin.x + (column == 0 ? 0 : column == 1 ? (bw - w) * 0.5f : bw - w);
        float y0 = origin.y + (row == 0 ? 0 : row == 1 ? (bh - h) * 0.5f : bh - h);
        x0 = std::round(x0);  // whole pixels keep glyph edges sharp
        y0 = std::round(y0);
        Vector2 centre{origin.x + bw * 0.5f, origin.y + bh * 0.5f};
        float rad = t.rotation * Mathf::Deg2Rad, cs = std::cos(rad), sn = std::sin(rad);
        auto place = [&](float x, float y) {
            if (t.rotation == 0) return SDL_FPoint{x, y};
            float dx = x - centre.x, dy = y - centre.y;
            return SDL_FPoint{centre.x + dx * cs + dy * sn, centre.y - dx * sn + dy * cs};
        };

        Flush();
        SDL_RenderSetClipRect(renderer, &clip);
        float alpha = t.color.a;
        // Offsets come in y-up screen units; the output runs y down.
        auto draw = [&](Vector2 offsetUp, Color top, Color bottom) {
            float ox = offsetUp.x * box.scale, oy = -offsetUp.y * box.scale;
            SDL_Color ct = ToSdl(top), cb = ToSdl(bottom);
            SDL_Vertex v[4] = {
                {place(x0 + ox, y0 + oy), ct, {0, 0}},
                {place(x0 + ox + w, y0 + oy), ct, {1, 0}},
                {place(x0 + ox + w, y0 + oy + h), cb, {1, 1}},
                {place(x0 + ox, y0 + oy + h), cb, {0, 1}},
            };
            const int order[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer, tex->texture, v, 4, order, 6);
            ++stats.batches;
        };
        auto faded = [&](Color c) { return Color{c.r, c.g, c.b, c.a * alpha}; };
        const TextEffects& fx = t.effects;
        if (fx.shadow) draw(fx.shadowOffset, faded(fx.shadowColor), faded(fx.shadowColor));
        if (fx.outline) {
            float d = std::max(fx.outlineWidth, 1.0f / std::max(box.scale, 1e-3f));
            const Vector2 dirs[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
            for (auto dir : dirs) draw(dir * d, faded(fx.outlineColor), faded(fx.outlineColor));
        }
        if (fx.bevel) {
            draw(-fx.bevelOffset, faded(fx.bevelLight), faded(fx.bevelLight));
            draw(fx.bevelOffset, faded(fx.bevelDark), faded(fx.bevelDark));
        }
        if (fx.gradient)
            draw({0, 0}, fx.gradientTop * t.color, fx.gradientBottom * t.color);
        else
            draw({0, 0}, t.color, t.color);
    }

    // ---- drawing a frame --------------------------------------------------------------------------------

    void DrawFrame(const RenderQueue& q) {
        int ow = 0, oh = 0;
        if (surface) {
            ow = surface->w;
            oh = surface->h;
        } else {
            SDL_GetRendererOutputSize(renderer, &ow, &oh);
        }
        box = Letterbox::Fit(q.width, q.height, ow, oh);
        ++stats.frames;
        stats.batches = 0;

        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_Rect view = OutputRect(box, 0, 0, static_cast<float>(q.width), static_cast<float>(q.height));
        view = Intersect(view, SDL_Rect{0, 0, ow, oh});
        if (!SameRect(view, SDL_Rect{0, 0, ow, oh})) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);  // the bars
            SDL_RenderClear(renderer);
        }
        SDL_Color clear = ToSdl(q.clearColor);
        if (surface && quadBlits) {
            // SDL fills past the caches; filled through them, much of the frame is still there to blend on.
            SDL_RenderFlush(renderer);
            const Uint32 pixel = SDL_MapRGBA(surface->format, clear.r, clear.g, clear.b, clear.a);
            auto* base = static_cast<uint8_t*>(surface->pixels);
            for (int y = view.y; y < view.y + view.h; ++y) {
                auto* row =
                    reinterpret_cast<Uint32*>(base + static_cast<size_t>(y) * surface->pitch) + view.x;
                std::fill_n(row, view.w, pixel);
            }
        } else {
            SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
            SDL_RenderFillRect(renderer, &view);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

        for (const RenderCommand& cmd : q.commands) {
            SDL_Rect clip = view;
            if (cmd.clip)
                clip = Intersect(
                    view, OutputRect(box, cmd.clip->x, cmd.clip->y, cmd.clip->width, cmd.clip->height));
            if (clip.w <= 0 || clip.h <= 0) continue;  // fully masked
            if (cmd.triangles) AddTriangles(*cmd.triangles, clip);
            if (cmd.text) DrawTextCommand(*cmd.text, clip);
        }
        Flush();
        SDL_RenderSetClipRect(renderer, nullptr);
        if (window)
            SDL_RenderPresent(renderer);
        else
            SDL_RenderFlush(renderer);
        if (stats.frames % kSweepEveryFrames == 0) Sweep();
        stats.cachedTextures = textures.size();
        stats.cachedTexts = texts.size();
    }
};

// ---- creation -------------------------------------------------------------------------------------------

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlRenderBackend::~SdlRenderBackend() = default;

std::shared_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height,
                                                                    std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::shared_ptr<SdlRenderBackend>();
    };
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide)
        return fail("bad offscreen size " + std::to_string(width) + " x " + std::to_string(height));
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl->surface) return fail(std::string("cannot create an offscreen surface: ") + SDL_GetError());
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) return fail(std::string("cannot create a software renderer: ") + SDL_GetError());
    impl->software = true;
    impl->box = Letterbox::Fit(width, height, width, height);
    return std::shared_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(impl)));
}

std::shared_ptr<SdlRenderBackend> SdlRenderBackend::CreateForWindow(SDL_Window* window, bool vsync,
                                                                    std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->window = window;
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    impl->renderer = SDL_CreateRenderer(window, -1, flags);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        if (error) *error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    impl->software = SDL_GetRendererInfo(impl->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return std::shared_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(impl)));
}

void SdlRenderBackend::Draw(const RenderQueue& queue) {
    impl_->DrawFrame(queue);
}

void SdlRenderBackend::SetQuadBlits(bool on) {
    impl_->quadBlits = on;
}

bool SdlRenderBackend::offscreen() const {
    return impl_->surface != nullptr;
}

namespace {
// The PNG goes to memory first: the picture library's own file writing does not report a failed flush or
// close, so a full disk would pass for a saved screenshot.
size_t AppendToBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), p, p + size * count);
    return count;
}
Sint64 BytesSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
Sint64 BytesSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only telling the end is asked of a writer that appends.
    return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? BytesSize(rw) : -1;
}
size_t NoRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
int NoClose(SDL_RWops*) {
    return 0;
}
}  // namespace

bool SdlRenderBackend::SavePng(const std::string& path, std::string* error) const {
    if (!impl_->surface) {
        if (error) *error = "only an offscreen back end saves screenshots";
        return false;
    }
    std::vector<uint8_t> png;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) {
        if (error) *error = std::string("cannot write ") + path + ": " + SDL_GetError();
        return false;
    }
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &png;
    sink->size = BytesSize;
    sink->seek = BytesSeek;
    sink->read = NoRead;
    sink->write = AppendToBytes;
    sink->close = NoClose;
    int encoded = IMG_SavePNG_RW(impl_->surface, sink, 0);
    SDL_FreeRW(sink);
    if (encoded != 0) {
        if (error) *error = std::string("cannot write ") + path + ": " + IMG_GetError();
        return false;
    }
    FileResult written = Files::WriteAllBytes(path, png);
    if (!written) {
        if (error) *error = written.error;
        return false;
    }
    return true;
}

uint32_t SdlRenderBackend::ReadPixel(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

const Letterbox& SdlRenderBackend::letterbox() const {
    return impl_->box;
}

const SdlRenderBackend::Stats& SdlRenderBackend::stats() const {
    return impl_->stats;
}

}  // namespace engine
