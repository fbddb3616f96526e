#pragma once
// A loopback update service for tests: answers update checks from a script (no update, a patch list, a
// main package, an error "E", or any raw body) and serves patch files at "/PatchDownload/<name>-<version>",
// with faults per file (404, a tampered body, a stall, a closed connection). Records every check's "P" field
// and every patch file asked for.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LoopbackHttpServer.h"

namespace testsupport {

/// One entry of a patch list, and the file served for it.
struct OfferedPatch {
    std::string name;  // as listed (a downloaded-file name such as "Texts_!_hello")
    int version = 1;
    std::string body;                // the served bytes
    bool deletion = false;           // listed with an empty MD5; nothing is served
    std::optional<std::string> md5;  // the listed digest; none: the body's MD5
    std::optional<float> size;       // the listed size; none: the body's length
};

enum class PatchFileFault { None, NotFound, Tampered, Stall, CloseConnection };

/// The answer to one check.
struct CheckReply {
    enum class Kind { NoUpdate, Patches, MainPak, Error, Raw };
    Kind kind = Kind::NoUpdate;
    int version = 0;                    // "Version" (0: left out)
    std::optional<int> patchVersion;    // "PatchVersion"
    std::string info;                   // "Info"
    std::optional<std::string> url;     // "URL" (patch base address or main package address)
    std::vector<OfferedPatch> patches;  // "Patches"
    ScriptedReply raw;                  // Kind::Raw: sent as it is

    static CheckReply NoUpdate() { return {}; }
    static CheckReply Error(const std::string& text);
    static CheckReply MainPak(int version, const std::string& url, const std::string& info);
    /// A patch offer; the URL is the server's own patch address unless replaced.
    static CheckReply Patches(int version, int patchVersion, const std::string& info,
                              std::vector<OfferedPatch> patches);
    static CheckReply Raw(ScriptedReply reply);
};

class LoopbackUpdateServer {
public:
    bool Start();
    void Stop() { http_.Stop(); }

    /// The address to post checks to.
    std::string CheckUrl() const { return http_.Url("/CheckUpdate"); }
    /// Answers checks posted to `path` too (the game-centre address form, "/api/update/check").
    void AlsoCheckAt(const std::string& path);
    /// The patch address format of this server ("{0}" name, "{1}" version).
    std::string PatchBaseUrl() const { return http_.Url("/PatchDownload/{0}-{1}"); }

    /// The answers of the coming checks, in order; the last keeps answering. Patch offers also serve their
    /// files. A patch offer without a URL gets this server's.
    void Script(std::vector<CheckReply> replies);
    /// Serves a file at its patch address.
    void Serve(const OfferedPatch& patch);
    void SetFault(const std::string& patchName, PatchFileFault fault, double stallSeconds = 0);

    /// The "P" field of every check so far, in order.
    std::vector<std::string> CheckPayloads() const;
    /// The patch file names asked for (decoded), in order.
    std::vector<std::string> FileRequests() const;
    /// The reply body a check gets (for tests of the reply format itself).
    static std::string ReplyBody(const CheckReply& reply, const std::string& defaultPatchUrl);
    LoopbackHttpServer& http() { return http_; }

private:
    ScriptedReply Answer(const RecordedRequest& request);

    LoopbackHttpServer http_;
    mutable std::mutex mutex_;
    std::vector<CheckReply> script_;
    size_t next_ = 0;
    std::vector<std::string> payloads_;
    std::vector<std::string> fileRequests_;
    std::map<std::string, std::pair<PatchFileFault, double>> faults_;
};

/// The MD5 of `bytes` in lower-case hex.
std::string Md5Hex(const std::string& bytes);

}  // namespace testsupport
