/*
 * Answers questions about the machine the game runs on (a lasting id, the language, network and
 * battery) and opens web addresses in the user's browser. The answers come from one DeviceState: a
 * value set by the caller wins, otherwise language and battery are read from the system on each
 * call, while the id is cached per data directory. Reachability is just a stored value. OpenURL
 * checks an address first, then either records it or starts xdg-open. The state has no lock, so
 * calls that use it belong on one thread.
 */
#include "engine/platform/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

// POSIX leaves it to the program to declare this. It passes the game's environment on to the
// opener, which needs it to find the desktop session.
extern char** environ;

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDeviceIdFile = "device-id";
constexpr size_t kDeviceIdLength = 32;
constexpr size_t kMaxUrlLength = 8192;

// An empty optional means "ask the system"; a value in it overrides the system. Reset repeats
// these defaults by hand, so a change here must be made there too.
struct DeviceState {
    std::string idDir;  // the data directory the cached id belongs to
    std::string id;
    std::optional<SystemLanguage> language;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<float> battery;
    std::string powerSupplyPath = "/sys/class/power_supply";
    bool record = false;
    std::vector<std::string> opened;
};

// Built on first use, so it is ready even for a call made during static initialisation.
DeviceState& S() {
    static DeviceState s;
    return s;
}

// base() turns the reverse position into the one just after the last character kept. A string of
// white space is already empty after the first erase.
std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Accepts just what NewDeviceId produces: 32 digits in lower case. The same id in capitals is
// refused.
bool IsDeviceId(const std::string& s) {
    return s.size() == kDeviceIdLength &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// While this function is empty, ids come from std::random_device; setting it makes them
// predictable.
std::function<uint32_t()>& IdSource() {
    static std::function<uint32_t()> next;
    return next;
}

// Builds the id from 32 / 8 = 4 numbers of 32 bits, 8 digits each. The lowest digit comes first,
// so 0x1234abcd is written as "dcba4321".
std::string NewDeviceId() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (size_t i = 0; i < kDeviceIdLength / 8; ++i) {
        uint32_t v = IdSource() ? IdSource()() : rd();
        for (int j = 0; j < 8; ++j) id += hex[(v >> (j * 4)) & 0xf];
    }
    return id;
}

struct LanguageCode {
    const char* code;
    SystemLanguage language;
};
// Codes must be in lower case, because the locale is lowered before the search. The search is
// linear, so the order is free. Several codes may share a language, as nb, nn and no do.
constexpr LanguageCode kLanguages[] = {
    {"ar", SystemLanguage::Arabic},     {"cs", SystemLanguage::Czech},     {"da", SystemLanguage::Danish},
    {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},     {"en", SystemLanguage::English},
    {"es", SystemLanguage::Spanish},    {"fi", SystemLanguage::Finnish},   {"fr", SystemLanguage::French},
    {"he", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian}, {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},  {"ko", SystemLanguage::Korean},
    {"nb", SystemLanguage::Norwegian},  {"nl", SystemLanguage::Dutch},     {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},   {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},   {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"zh", SystemLanguage::Chinese},
};

}  // namespace

// ---- device id -----------------------------------------------------------------------------------------------

void Device::SetIdSource(std::function<uint32_t()> next) {
    // Affects ids made from now on; an id already cached or stored stays. An empty function brings
    // back the random device.
    IdSource() = std::move(next);
}

uint32_t Device::NextIdBits() {
    if (IdSource()) return IdSource()();
    std::random_device rd;
    return rd();
}

// The cached id counts only for the directory it was read from, so a change of data path leads to
// a new look at the disk. A missing or invalid file is replaced with a new id.
std::string Device::deviceUniqueIdentifier() {
    DeviceState& s = S();
    const std::string& dir = Application::persistentDataPath();
    if (!s.id.empty() && s.idDir == dir) return s.id;
    std::string file = Files::Combine(dir, kDeviceIdFile);
    if (auto text = Files::ReadAllText(file)) {
        // Trimming lets a file with a line break at its end still count as valid.
        std::string id = Trim(*text);
        if (IsDeviceId(id)) {
            s.idDir = dir;
            s.id = id;
            return s.id;
        }
        Debug::LogWarning("Device: the stored device id in " + file + " is not valid; making a new one");
    }
    std::string id = NewDeviceId();
    // On a first run the directory may not exist yet, so it is made before the write. If the write
    // fails the id is still cached below and stays the same until the state is reset or the path
    // changes.
    Files::CreateDirectories(dir);
    if (FileResult r = Files::WriteFileAtomic(file, id); !r)
        Debug::LogError("Device: cannot keep the device id (" + r.error + "); it lasts for this run only");
    s.idDir = dir;
    s.id = id;
    return s.id;
}

// ---- language ------------------------------------------------------------------------------------------------

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; "-" separated tags ("zh-Hant-TW") are read the same way.
    std::string_view head = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    // A missing '.' or '@' gives npos, the largest value, so min picks the one that is there, or
    // the whole text. "de_DE.UTF-8" is cut at 5 to "de_DE" and yields the parts "de" and "de".
    std::vector<std::string> parts;
    size_t start = 0;
    // The "<=" gives an empty text one empty part, which the test below turns into Unknown. After
    // the last part, start is one past the size and the loop ends.
    while (start <= head.size()) {
        size_t end = head.find_first_of("_-", start);
        if (end == std::string_view::npos) end = head.size();
        parts.push_back(Lower(head.substr(start, end - start)));
        start = end + 1;
    }
    if (parts.empty() || parts[0].empty()) return SystemLanguage::Unknown;
    const auto* found = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                     [&](const LanguageCode& l) { return parts[0] == l.code; });
    if (found == std::end(kLanguages)) return SystemLanguage::Unknown;
    if (found->language != SystemLanguage::Chinese) return found->language;
    // The first part that settles the script wins: "zh-Hant-TW" stops at "hant", and "zh-Hans-HK"
    // is simplified although "hk" alone would mean traditional. A plain "zh" stays Chinese.
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (p == "tw" || p == "hk" || p == "mo" || p == "hant") return SystemLanguage::ChineseTraditional;
        if (p == "cn" || p == "sg" || p == "my" || p == "hans") return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

// Follows the POSIX order of precedence. The first variable that is not empty decides, even if its
// value is not a known language: LC_ALL=C with LANG=de_DE gives Unknown.
SystemLanguage Device::systemLanguage() {
    if (S().language) return *S().language;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

void Device::SetSystemLanguage(std::optional<SystemLanguage> language) { S().language = language; }

// Without a default case, compiler warnings can point out a language that was added but not named
// here. The last return covers values outside the enum.
const char* Device::LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown: return "Unknown";
        case SystemLanguage::Arabic: return "Arabic";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Czech: return "Czech";
        case SystemLanguage::Danish: return "Danish";
        case SystemLanguage::Dutch: return "Dutch";
        case SystemLanguage::English: return "English";
        case SystemLanguage::Finnish: return "Finnish";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Greek: return "Greek";
        case SystemLanguage::Hebrew: return "Hebrew";
        case SystemLanguage::Hungarian: return "Hungarian";
        case SystemLanguage::Indonesian: return "Indonesian";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Norwegian: return "Norwegian";
        case SystemLanguage::Polish: return "Polish";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Romanian: return "Romanian";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Swedish: return "Swedish";
        case SystemLanguage::Thai: return "Thai";
        case SystemLanguage::Turkish: return "Turkish";
        case SystemLanguage::Ukrainian: return "Ukrainian";
        case SystemLanguage::Vietnamese: return "Vietnamese";
    }
    return "Unknown";
}

// ---- network and battery -------------------------------------------------------------------------------------

NetworkReachability Device::internetReachability() { return S().reachability; }
// Nothing here probes the network; the getter returns what was last set, or the local area network
// default.
void Device::SetInternetReachability(NetworkReachability reachability) { S().reachability = reachability; }

// Gives 0 to 1, or -1 when no battery with a usable capacity is found. A supply without a scope
// file counts as a system battery.
float Device::batteryLevel() {
    if (S().battery) return *S().battery;
    // The first system battery that states a capacity; peripherals (scope "Device") do not count.
    std::vector<DirectoryEntry> supplies = Files::List(S().powerSupplyPath);
    for (const DirectoryEntry& e : supplies) {
        std::string dir = Files::Combine(S().powerSupplyPath, e.name);
        auto type = Files::ReadAllText(Files::Combine(dir, "type"));
        if (!type || Trim(*type) != "Battery") continue;
        if (auto scope = Files::ReadAllText(Files::Combine(dir, "scope")); scope && Trim(*scope) == "Device")
            continue;
        auto capacity = Files::ReadAllText(Files::Combine(dir, "capacity"));
        if (!capacity) continue;
        std::string text = Trim(*capacity);
        // At most three digits and nothing else, so std::stoi cannot throw. "87" gives 0.87, while
        // "250" passes here and is dropped by the range test.
        if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), ::isdigit)) continue;
        int percent = std::stoi(text);
        if (percent > 100) continue;
        return static_cast<float>(percent) / 100.0f;
    }
    return -1.0f;
}

// An empty value returns to reading the system; a given level is not clamped.
void Device::SetBatteryLevel(std::optional<float> level) { S().battery = level; }
void Device::SetPowerSupplyPath(const std::string& path) { S().powerSupplyPath = path; }

// ---- opening addresses ---------------------------------------------------------------------------------------

bool Device::IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    // No spaces or control characters: the address goes to another program as one argument.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme = Lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https") return false;
    // The scheme must be followed by "://", so "http:page" is refused.
    if (url.substr(colon, 3) != "://") return false;
    std::string_view rest = url.substr(colon + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    std::string_view host = authority.substr(authority.rfind('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
    return !host.empty() && host[0] != ':';
}

bool Device::OpenURL(const std::string& url) {
    // The address is never logged: some carry a login token.
    if (!IsOpenableUrl(url)) {
        Debug::LogWarning("Device: refused to open an address that is not a plain http or https address");
        return false;
    }
    // The address check comes first, so recorded addresses have passed it too. Nothing is started
    // in this case, yet the result is true, as if the browser had opened.
    if (S().record || Application::isHeadless()) {
        S().opened.push_back(url);
        return true;
    }
    std::string program = "xdg-open";
    // argv needs writable text, hence the copies. No shell is involved, so characters such as '&'
    // in the address have no special meaning.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Returns the error number itself rather than setting errno. Success means that the opener was
    // started, not that a page was shown.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Debug::LogError("Device: cannot start the browser (xdg-open)");
        return false;
    }
    // Reap the opener so it does not linger as a zombie.
    std::thread([pid] {
        // waitpid blocks until the opener exits, so it runs on a thread of its own. The pid is
        // captured by value because OpenURL will have returned by then.
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

// Switching recording off keeps the addresses recorded so far; ClearOpenedUrls or Reset empties
// the list.
void Device::SetRecordOpenedUrls(bool record) { S().record = record; }
// Refers to the live list, so its content changes with later calls.
const std::vector<std::string>& Device::openedUrls() { return S().opened; }
void Device::ClearOpenedUrls() { S().opened.clear(); }

// Leaves the id source and the stored id file alone, so the next request for the id reads the same
// one back from the disk if it was saved.
void Device::Reset() {
    DeviceState& s = S();
    s.idDir.clear();
    s.id.clear();
    s.language.reset();
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s.battery.reset();
    s.powerSupplyPath = "/sys/class/power_supply";
    s.record = false;
    s.opened.clear();
}

}  // namespace engine
