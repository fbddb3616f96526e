/*
 * Turns text into measured lines and renders their runs, with fontconfig finding the font files
 * and SDL_ttf opening them. Layout picks a main and a fallback face, assigns a face to each
 * character, wraps each paragraph and caches the result; Measure returns the size of that same
 * layout. The drawing calls take a finished layout and open its faces again at the pixel size they
 * are given. Everything they share sits in State, where the libraries start on first use and open
 * faces and layouts are kept in bounded caches. Nothing here locks, so calls must come from one
 * thread.
 */
#include "engine/render/FontService.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {

constexpr const char* kDefaultFamily = "DejaVu Sans";
// Face makes room before it opens another, so the cache holds at most this many. Faces evicted
// while a caller still has a handle stay open beyond the count.
constexpr size_t kMaxOpenFaces = 96;
constexpr size_t kMaxCachedLayouts = 2048;
// Marks a FontFace::file that is a key into State::memory and not a path; Face tests for it before
// it opens anything.
constexpr const char* kMemoryPrefix = "memory:";
constexpr float kFitSlack = 0.01f;  // float widths that equal the box still fit

// An open face, shared by the cache and whoever is using it; closed when the last holder lets go.
using FaceHandle = std::shared_ptr<TTF_Font>;

// Decides where a line may break without a space, how wide a character is estimated to be, and
// which face index it gets when no font is open. Fullwidth forms count too, such as the comma
// 0xFF0C.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// The wide space 0x3000 also lies in IsCjk's ranges, so callers test IsSpace first. A no-break
// space is not listed and therefore opens no break of its own.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Index and pixel size are both part of the key: face 0 of a.ttc at 24 pixels gives "a.ttc#0@24",
// and the same face at 25 pixels is a separate open font.
std::string FaceKey(const FontFace& f, int px) {
    return f.file + "#" + std::to_string(f.index) + "@" + std::to_string(px);
}

}  // namespace

// ---- State ----------------------------------------------------------------------------------------------

struct FontService::State {
    // Tried and ready are separate so that a library that failed to start is neither started nor
    // logged again on each call. Shutdown resets this pair, but not the fontconfig pair below.
    bool ttfTried = false, ttfReady = false;
    bool fcTried = false, fcReady = false;
    // Answers by requested family name, including invalid ones, so a family is looked up once per
    // process.
    std::unordered_map<std::string, FontFace> families;
    bool fallbackKnown = false;
    FontFace fallbackFace;
    // Open faces by key. A caller holds the handle for as long as it uses the face, so evicting one from
    // here never closes a face that a layout or a drawing call is still reading.
    struct OpenFace {
        FaceHandle font;
        // Value of the uses counter at the last request. It is a running number, not a time; the
        // lowest one is evicted first.
        uint64_t lastUse = 0;
    };
    std::unordered_map<std::string, OpenFace> open;
    uint64_t uses = 0;
    // Holds FaceKey strings from Face and "file:" keys from MainFace; the prefix keeps the two
    // kinds apart.
    std::unordered_set<std::string> failed;  // faces that would not open (logged once each)
    std::unordered_map<std::string, TextLayout> layouts;
    bool loggedNoFont = false;
    // Fonts given as bytes, by content key, and the key last computed for each asset.
    std::unordered_map<std::string, std::vector<uint8_t>> memory;
    struct Memo {
        const uint8_t* data = nullptr;
        size_t size = 0;
        std::string key;
    };
    // The Font address serves only as a key and is not read through. MainFace compares the stored
    // data pointer and size to decide whether the bytes must be hashed again.
    std::unordered_map<const Font*, Memo> memos;

    bool EnsureTtf() {
        if (!ttfTried) {
            ttfTried = true;
            ttfReady = TTF_Init() == 0;
            if (!ttfReady)
                Log::Write(LogLevel::Error,
                           std::string("[Font] cannot start the font renderer: ") + TTF_GetError());
        }
        return ttfReady;
    }
    bool EnsureFc() {
        if (!fcTried) {
            fcTried = true;
            fcReady = FcInit() == FcTrue;
            // Lets fontconfig free its configuration at exit, so leak checkers see only our own leaks.
            if (fcReady) std::atexit([] { FcFini(); });
            if (!fcReady)
                Log::Write(LogLevel::Error,
                           "[Font] fontconfig did not start; fonts cannot be found by family");
        }
        return fcReady;
    }

    // Returns the cached face or opens it, and null for an invalid face, a size below 1 or a font
    // that will not open. Callers should keep the handle while they use the raw TTF_Font, since a
    // later call may evict the entry.
    FaceHandle Face(const FontFace& face, int px) {
        if (!face.IsValid() || px <= 0 || !EnsureTtf()) return nullptr;
        std::string key = FaceKey(face, px);
        if (auto it = open.find(key); it != open.end()) {
            it->second.lastUse = ++uses;
            return it->second.font;
        }
        // A face that failed once is not tried again until Shutdown clears the set.
        if (failed.count(key)) return nullptr;
        if (open.size() >= kMaxOpenFaces) EvictLeastRecent();
        TTF_Font* f = nullptr;
        if (face.file.rfind(kMemoryPrefix, 0) == 0) {
            // The font reads from these bytes as long as it is open. That holds because entries in
            // memory are never erased, and a growing unordered_map does not move its elements.
            auto it = memory.find(face.file);
            if (it != memory.end())
                f = TTF_OpenFontIndexRW(
                    SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size())), 1, px,
                    face.index);
        } else {
            f = TTF_OpenFontIndex(face.file.c_str(), px, face.index);
        }
        if (!f) {
            failed.insert(key);
            Log::Write(LogLevel::Error, "[Font] cannot open the font " + face.file + ": " + TTF_GetError());
            return nullptr;
        }
        // The deleter closes the font when the last handle goes, whether that is the cache's or a
        // caller's.
        FaceHandle handle(f, TTF_CloseFont);
        open.emplace(std::move(key), OpenFace{handle, ++uses});
        return handle;
    }

    // Text at many sizes (tweened scales) opens many faces: the one used longest ago goes first.
    void EvictLeastRecent() {
        // A plain scan is enough for so few entries. With lastUse values 5, 9 and 2, the entry
        // with 2 is dropped.
        auto oldest = open.begin();
        for (auto it = open.begin(); it != open.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        if (oldest != open.end()) open.erase(oldest);
    }

    void CloseAll() { open.clear(); }
};

// The destructor does not run for this instance, so its faces are closed at the end of a run only
// if Shutdown is called.
FontService& FontService::Instance() {
    static FontService* service = new FontService();  // lives to the end of the process
    return *service;
}

FontService::FontService() : s_(std::make_unique<State>()) {}

FontService::~FontService() {
    Shutdown();
}

// The service can be used again afterwards: SDL_ttf restarts on the next request and failed faces
// get another try. Family answers, the fallback choice and font bytes are kept, so "memory:" keys
// in existing layouts still resolve.
void FontService::Shutdown() {
    s_->CloseAll();
    s_->layouts.clear();
    s_->failed.clear();
    // Must come after CloseAll, because fonts have to be closed while SDL_ttf is still running.
    if (s_->ttfReady) TTF_Quit();
    s_->ttfTried = s_->ttfReady = false;
}

// ---- Finding faces --------------------------------------------------------------------------------------

namespace {
// The file string belongs to the match, so it is copied here before the caller destroys the
// pattern. Without a file name the face stays invalid.
FontFace FaceOfMatch(FcPattern* match) {
    FontFace face;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        face.file = reinterpret_cast<char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    return face;
}
}  // namespace

FontFace FontService::FindFamily(const std::string& family) {
    if (auto it = s_->families.find(family); it != s_->families.end()) return it->second;
    FontFace face;
    if (s_->EnsureFc()) {
        FcPattern* pattern = FcPatternCreate();
        // Added as a plain value, not parsed: a family name is never read as pattern syntax.
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // Both substitutions must run before FcFontMatch: the first applies the user's
        // configuration, the second fills in what the pattern leaves open.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            face = FaceOfMatch(match);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    // Stored even when nothing was found, so a font installed later is not noticed while the
    // process runs.
    s_->families.emplace(family, face);
    return face;
}

FontFace FontService::fallback() {
    if (s_->fallbackKnown) return s_->fallbackFace;
    // Set before the search, so a failure is remembered too and the warning below appears once.
    s_->fallbackKnown = true;
    if (!s_->EnsureFc()) return {};
    const char32_t probes[] = {0x4E2D, 0x6587, 0x6E38, 0x620F};  // a few common Chinese characters
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    for (char32_t c : probes) FcCharSetAddChar(wanted, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcCharSet* has = nullptr;
        // FcFontMatch returns the closest font even when it lacks the wanted characters, so each
        // probe is checked against the match's own character set. That set belongs to the match
        // and must be read before the match is destroyed.
        bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && has;
        for (char32_t c : probes) covers = covers && FcCharSetHasChar(has, c);
        if (covers) s_->fallbackFace = FaceOfMatch(match);
        FcPatternDestroy(match);
    }
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    if (!s_->fallbackFace.IsValid())
        Log::Write(LogLevel::Warning, "[Font] no font for Chinese text is installed");
    return s_->fallbackFace;
}

// Tries the asset's bytes, then its file, then its family. Layout calls this even for cached text,
// so the usual path has to stay cheap.
FontFace FontService::MainFace(const Font* font) {
    if (font && !font->data.empty()) {
        // Fonts from bundles come as bytes: keep our own copy, as an open face reads from it for its life.
        auto& memo = s_->memos[font];
        // Hashing a whole font on every call would be slow; it is done only when the asset's
        // buffer address or size differs from the last call.
        if (memo.data != font->data.data() || memo.size != font->data.size()) {
            uint64_t h = 1469598103934665603ull;  // FNV-1a
            for (uint8_t b : font->data) h = (h ^ b) * 1099511628211ull;
            // Hash 123 over 45000 bytes gives "memory:123:45000". Assets with equal bytes get
            // equal keys and so share one copy and its open faces.
            memo = {font->data.data(), font->data.size(),
                    std::string(kMemoryPrefix) + std::to_string(h) + ":" + std::to_string(font->data.size())};
            if (!s_->memory.count(memo.key)) s_->memory.emplace(memo.key, font->data);
        }
        return FontFace{memo.key, 0};
    }
    if (font && !font->file.empty()) {
        std::error_code ec;
        // With the error_code overload, a path that cannot be examined counts as missing and does
        // not throw.
        if (std::filesystem::is_regular_file(font->file, ec)) return FontFace{font->file, 0};
        std::string key = "file:" + font->file;
        if (s_->failed.insert(key).second)
            Log::Write(LogLevel::Warning, "[Font] font file " + font->file + " is missing; using its family");
    }
    std::string family = font && !font->family.empty() ? font->family : kDefaultFamily;
    return FindFamily(family);
}

// Tries only the default family's face, at an arbitrary size; the fallback face is not considered.
bool FontService::HasFonts() {
    return s_->Face(MainFace(nullptr), 16) != nullptr;
}

// ---- Layout ---------------------------------------------------------------------------------------------

namespace {

// Holds handles, so both faces stay open for the whole layout whatever the cache evicts.
struct Measurer {
    FaceHandle faces[2];
    float scale = 1;  // layout size / opened pixel size
    float size = 0;

    // Chooses 0 or 1 for a character, preferring the main face. When neither has the glyph the
    // answer is 0, and the main face shows its own missing-glyph mark.
    int FaceFor(char32_t c, int current) const {
        auto provides = [&](int f) { return faces[f] && TTF_GlyphIsProvided32(faces[f].get(), c); };
        // A space stays with the run before it when that face has one. With a main face that lacks
        // Chinese, two Chinese words and the space between them form one run instead of three.
        // current is -1 at the start of a paragraph.
        if (IsSpace(c) && current >= 0 && (provides(current) || !faces[current])) return current;
        if (!faces[0] && !faces[1]) return IsCjk(c) ? 1 : 0;  // estimating: keep CJK apart anyway
        if (provides(0)) return 0;
        if (provides(1)) return 1;
        return 0;
    }

    float Width(const std::string& utf8, int face) const {
        if (utf8.empty()) return 0;
        // If the run's own face did not open, the other one measures it, the same swap the drawing
        // calls make.
        if (TTF_Font* f = faces[face] ? faces[face].get() : faces[1 - face].get()) {
            int w = 0, h = 0;
            TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
            return static_cast<float>(w) * scale;
        }
        // No font at all: a rough estimate keeps layouts usable.
        float w = 0;
        // At size 20, "a b" is estimated as 11 + 6 + 11 = 28, and a CJK character as 20.
        for (char32_t c : utf8::Decode(utf8)) w += size * (IsSpace(c) ? 0.3f : IsCjk(c) ? 1.0f : 0.55f);
        return w;
    }
};

// The two vectors run in parallel: face[i] belongs to cps[i], and RunsOf relies on equal lengths.
struct Paragraph {
    std::u32string cps;
    std::vector<int> face;
};

// Splits the half-open range [a, b) wherever the face changes. Each run is measured as a whole
// string, so spacing between neighbouring glyphs is included. An empty range gives no runs.
std::vector<TextRun> RunsOf(const Paragraph& p, size_t a, size_t b, const Measurer& m) {
    std::vector<TextRun> runs;
    for (size_t i = a; i < b; ++i) {
        if (runs.empty() || runs.back().face != p.face[i]) runs.push_back(TextRun{p.face[i], {}, 0});
        utf8::Append(runs.back().utf8, p.cps[i]);
    }
    for (auto& r : runs) r.width = m.Width(r.utf8, r.face);
    return runs;
}

float WidthOf(const Paragraph& p, size_t a, size_t b, const Measurer& m) {
    float w = 0;
    for (auto& r : RunsOf(p, a, b, m)) w += r.width;
    return w;
}

// Never goes below a, so a range of spaces only becomes empty.
size_t TrimEnd(const Paragraph& p, size_t a, size_t b) {
    while (b > a && IsSpace(p.cps[b - 1])) --b;
    return b;
}

// A line may break after i when i is a space or either side is a CJK character.
bool BreakAfter(const Paragraph& p, size_t i) {
    // The last character always closes a token, so WrapParagraph leaves no text over.
    if (i + 1 >= p.cps.size()) return true;
    // In a row of spaces only the last allows a break. The spaces thus belong to the token before
    // them and are trimmed if the line ends there.
    if (IsSpace(p.cps[i])) return !IsSpace(p.cps[i + 1]);
    return IsCjk(p.cps[i]) || IsCjk(p.cps[i + 1]);
}

// Greedy wrapping: [lineStart, lineEnd) is the line so far, and tokens are added while the trimmed
// width fits. With characters 10 wide and a wrap of 30, "ab cd" would need 50, so "ab" is emitted
// and "cd" starts the next line.
void WrapParagraph(const Paragraph& p, float wrap, const Measurer& m, std::vector<TextLine>& out) {
    auto emit = [&](size_t a, size_t b) {
        TextLine line;
        line.runs = RunsOf(p, a, b, m);
        for (auto& r : line.runs) line.width += r.width;
        out.push_back(std::move(line));
    };
    size_t n = p.cps.size();
    // An empty paragraph still gives one line, which keeps blank lines in the text. Without
    // wrapping, trailing spaces are kept and count towards the width.
    if (wrap <= 0 || n == 0) {
        emit(0, n);
        return;
    }
    size_t lineStart = 0, lineEnd = 0;
    size_t tokenStart = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!BreakAfter(p, i)) continue;
        size_t tokenEnd = i + 1;
        if (lineEnd > lineStart &&
            WidthOf(p, lineStart, TrimEnd(p, lineStart, tokenEnd), m) > wrap + kFitSlack) {
            emit(lineStart, TrimEnd(p, lineStart, lineEnd));
            lineStart = lineEnd = tokenStart;
        }
        if (lineEnd == lineStart) {
            // The token starts a line; break it where it must when it alone is too wide.
            size_t a = tokenStart, body = TrimEnd(p, tokenStart, tokenEnd);
            while (body > a + 1 && WidthOf(p, a, body, m) > wrap + kFitSlack) {
                // Each piece takes at least one character, so the loop moves on even when the box
                // is narrower than a glyph. With characters 10 wide and a wrap of 30, "abcdefg"
                // becomes "abc" and "def", and "g" stays as the start of the next line.
                size_t j = a + 1;
                while (j + 1 <= body && WidthOf(p, a, j + 1, m) <= wrap + kFitSlack) ++j;
                emit(a, j);
                a = j;
            }
            lineStart = a;
        }
        lineEnd = tokenEnd;
        tokenStart = tokenEnd;
    }
    emit(lineStart, TrimEnd(p, lineStart, lineEnd));
}

}  // namespace

TextLayout FontService::Layout(std::string_view text, const Font* font, float size, float wrapWidth,
                               float lineSpacing) {
    TextLayout layout;
    layout.faces[0] = MainFace(font);
    layout.faces[1] = fallback();
    layout.size = size;
    layout.lineSpacing = lineSpacing;
    // Written as a negation so that NaN is caught as well. The result has faces but no lines, and
    // is not cached.
    if (!(size > 0) || !std::isfinite(size)) return layout;

    std::string key;
    key.reserve(text.size() + 96);
    // The resolved face is in the key, not the Font pointer, so assets that resolve to one face
    // share layouts. The fallback is left out because it does not change once looked up.
    key.append(text)
        .append("\x1f")
        .append(layout.faces[0].file)
        .append("#")
        .append(std::to_string(layout.faces[0].index));
    key.append("|")
        .append(std::to_string(size))
        .append("|")
        .append(std::to_string(wrapWidth))
        .append("|")
        .append(std::to_string(lineSpacing));
    if (auto it = s_->layouts.find(key); it != s_->layouts.end()) return it->second;

    // Faces open at whole pixel sizes and widths are scaled back. Size 24.4 opens at 24 with scale
    // 24.4 / 24, so 120 measured pixels count as 122.
    int px = std::max(1, static_cast<int>(std::lround(size)));
    Measurer m;
    m.faces[0] = s_->Face(layout.faces[0], px);
    m.faces[1] = s_->Face(layout.faces[1], px);
    m.scale = size / static_cast<float>(px);
    m.size = size;
    if (!m.faces[0] && !m.faces[1] && !s_->loggedNoFont) {
        s_->loggedNoFont = true;
        Log::Write(LogLevel::Error,
                   "[Font] no font could be opened; text sizes are estimated and text is not drawn");
    }

    std::u32string all = utf8::Decode(text);
    bool usesFallback = false;
    size_t start = 0;
    // The <= lets a final "\n" produce one more, empty line: "a\n" gives two lines. Empty text
    // passes once but adds no line, so its height stays 0.
    while (start <= all.size()) {
        size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        Paragraph p;
        // Control characters have no glyphs; a NUL would also cut the text short inside the font library.
        for (size_t i = start; i < end; ++i)
            if (all[i] >= 0x20 || all[i] == U'\t') p.cps.push_back(all[i]);
        int current = -1;
        for (char32_t c : p.cps) {
            current = m.FaceFor(c, current);
            p.face.push_back(current);
            usesFallback = usesFallback || current == 1;
        }
        if (!all.empty()) WrapParagraph(p, wrapWidth, m, layout.lines);
        start = end + 1;
    }

    auto metricsOf = [&](int f) {
        if (m.faces[f])
            return Metrics{TTF_FontAscent(m.faces[f].get()) * m.scale,
                           TTF_FontLineSkip(m.faces[f].get()) * m.scale};
        return Metrics{size * 0.95f, size * 1.2f};
    };
    // Uses the main face's metrics unless only the fallback opened; with neither open, the
    // estimate applies.
    Metrics main = metricsOf(m.faces[0] || !m.faces[1] ? 0 : 1);
    layout.ascent = main.ascent;
    layout.lineHeight = main.lineSkip;
    // The fallback may raise the line height only when some character uses it, so purely Latin
    // text keeps its height whichever CJK font is installed.
    if (usesFallback && m.faces[1]) {
        Metrics fb = metricsOf(1);
        layout.ascent = std::max(layout.ascent, fb.ascent);
        layout.lineHeight = std::max(layout.lineHeight, fb.lineSkip);
    }
    for (auto& line : layout.lines) layout.width = std::max(layout.width, line.width);
    // Spacing stretches only the gaps between lines. Three lines of height 20 at spacing 1.5 give
    // 20 * (1 + 2 * 1.5) = 80.
    if (!layout.lines.empty())
        layout.height = layout.lineHeight * (1 + (static_cast<float>(layout.lines.size()) - 1) * lineSpacing);

    // A full cache is emptied at once; this costs only new layouts, since callers hold copies.
    if (s_->layouts.size() >= kMaxCachedLayouts) s_->layouts.clear();
    s_->layouts.emplace(std::move(key), layout);
    return layout;
}

Vector2 FontService::Measure(std::string_view text, const Font* font, float size, float wrapWidth,
                             float lineSpacing) {
    TextLayout l = Layout(text, font, size, wrapWidth, lineSpacing);
    return {l.width, l.height};
}

// ---- Drawing support ------------------------------------------------------------------------------------

FontService::Metrics FontService::MetricsAt(const TextLayout& layout, int pixelSize) {
    Metrics out;
    bool usesFallback = false;
    for (auto& line : layout.lines)
        for (auto& r : line.runs) usesFallback = usesFallback || r.face == 1;
    for (int f = 0; f < 2; ++f) {
        // Follows Layout's rule that the fallback counts only when a run uses it. If no face
        // opens, both metrics stay 0.
        if (f == 1 && !usesFallback) continue;
        if (FaceHandle font = s_->Face(layout.faces[f], pixelSize)) {
            out.ascent = std::max(out.ascent, static_cast<float>(TTF_FontAscent(font.get())));
            out.lineSkip = std::max(out.lineSkip, static_cast<float>(TTF_FontLineSkip(font.get())));
        }
    }
    return out;
}

// face is used as an index and must be 0 or 1. If that face does not open, the other one answers,
// and 0 means neither did.
float FontService::AscentAt(const TextLayout& layout, int face, int pixelSize) {
    FaceHandle font = s_->Face(layout.faces[face], pixelSize);
    if (!font) font = s_->Face(layout.faces[1 - face], pixelSize);
    return font ? static_cast<float>(TTF_FontAscent(font.get())) : 0;
}

// Measures the text again at pixelSize instead of scaling run.width, as glyph widths are fitted to
// pixels at each size. The result is in whole pixels.
float FontService::RunWidthAt(const TextLayout& layout, const TextRun& run, int pixelSize) {
    FaceHandle font = s_->Face(layout.faces[run.face], pixelSize);
    if (!font) font = s_->Face(layout.faces[1 - run.face], pixelSize);
    if (!font || run.utf8.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font.get(), run.utf8.c_str(), &w, &h);
    return static_cast<float>(w);
}

SDL_Surface* FontService::RenderRun(const TextLayout& layout, const TextRun& run, int pixelSize) {
    FaceHandle font = s_->Face(layout.faces[run.face], pixelSize);
    if (!font) font = s_->Face(layout.faces[1 - run.face], pixelSize);
    // Null also comes back for an empty run, not only for a missing font, so the caller must check
    // before using the surface.
    if (!font || run.utf8.empty()) return nullptr;
    return TTF_RenderUTF8_Blended(font.get(), run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace engine
