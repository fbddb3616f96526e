/*
 * Plays both sides of an update service on one HTTP server: the check address answers from a
 * script, and each offered patch gets a download route of its own. Script registers the file
 * routes and stores the answers, Answer picks one per check and ReplyBody turns it into JSON.
 * Handlers run on the server's threads while the test calls in from its own, so the script, its
 * position, the records and the faults are touched only under mutex_. A check that comes before
 * any script gets a 500.
 */
#include "tests/support/LoopbackUpdateServer.h"

#include <span>

#include "framework/json/JToken.h"
#include "framework/security/MD5Util.h"

namespace testsupport {

using Tessel::Data::Json::JObject;

namespace {
ScriptedReply Reply(int status, std::string body, std::string contentType = "text/plain") {
    ScriptedReply r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}
}  // namespace

// The length is passed along with the pointer, so zero bytes inside a binary body are hashed too.
std::string Md5Hex(const std::string& bytes) {
    return Tessel::Security::MD5Util::GetMD5(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

CheckReply CheckReply::Error(const std::string& text) {
    CheckReply r;
    r.kind = Kind::Error;
    r.info = text;
    return r;
}

CheckReply CheckReply::MainPak(int version, const std::string& url, const std::string& info) {
    CheckReply r;
    r.kind = Kind::MainPak;
    r.version = version;
    r.url = url;
    r.info = info;
    return r;
}

CheckReply CheckReply::Patches(int version, int patchVersion, const std::string& info,
                               std::vector<OfferedPatch> patches) {
    CheckReply r;
    r.kind = Kind::Patches;
    r.version = version;
    r.patchVersion = patchVersion;
    r.info = info;
    r.patches = std::move(patches);
    return r;
}

CheckReply CheckReply::Raw(ScriptedReply reply) {
    CheckReply r;
    r.kind = Kind::Raw;
    r.raw = std::move(reply);
    return r;
}

std::string LoopbackUpdateServer::ReplyBody(const CheckReply& reply, const std::string& defaultPatchUrl) {
    // Gives only the body of a raw reply; Answer sends such a reply whole, with its status,
    // headers and fault.
    if (reply.kind == CheckReply::Kind::Raw) return reply.raw.body;
    if (reply.kind == CheckReply::Kind::Error) return JObject{{"E", reply.info}}.ToString();
    JObject p;
    p.Add("Type", reply.kind == CheckReply::Kind::Patches   ? 2
                  : reply.kind == CheckReply::Kind::MainPak ? 1
                                                            : 0);
    if (reply.version) p.Add("Version", reply.version);
    // Tested for presence, not value, so a patch version of 0 is still sent, while a plain version
    // of 0 is left out.
    if (reply.patchVersion) p.Add("PatchVersion", *reply.patchVersion);
    if (!reply.info.empty()) p.Add("Info", reply.info);
    if (reply.url)
        p.Add("URL", *reply.url);
    else if (reply.kind == CheckReply::Kind::Patches)
        p.Add("URL", defaultPatchUrl);
    if (!reply.patches.empty()) {
        JObject list;
        for (const OfferedPatch& patch : reply.patches) {
            // A deletion wins over a digest that was set by hand. Otherwise a set digest is listed
            // even if it doesn't match the body, which lets a test offer a file that must fail its
            // check.
            const std::string md5 = patch.deletion ? "" : patch.md5.value_or(Md5Hex(patch.body));
            const float size = patch.size.value_or(static_cast<float>(patch.body.size()));
            list.Add(patch.name, JObject{{"Version", patch.version}, {"Size", size}, {"MD5", md5}});
        }
        p.Add("Patches", list);
    }
    return JObject{{"P", p}}.ToString();
}

bool LoopbackUpdateServer::Start() {
    http_.Reply("/CheckUpdate", [this](const RecordedRequest& r) { return Answer(r); });
    return http_.Start();
}

void LoopbackUpdateServer::AlsoCheckAt(const std::string& path) {
    // Shares the script and its position with the main address: a check at either one uses up the
    // next answer.
    http_.Reply(path, [this](const RecordedRequest& r) { return Answer(r); });
}

void LoopbackUpdateServer::Script(std::vector<CheckReply> replies) {
    // The file routes go in before the answers, so no check can offer a patch whose file isn't
    // served yet. The loop also has to run before the move below empties `replies`.
    for (const CheckReply& reply : replies)
        for (const OfferedPatch& patch : reply.patches)
            if (!patch.deletion) Serve(patch);
    std::lock_guard lock(mutex_);
    script_ = std::move(replies);
    next_ = 0;
}

ScriptedReply LoopbackUpdateServer::Answer(const RecordedRequest& request) {
    std::lock_guard lock(mutex_);
    // Recorded before the script is looked at, so unscripted checks count too; a form without the
    // field is recorded as an empty string.
    payloads_.push_back(request.Form()["P"]);
    if (script_.empty()) return Reply(500, "no check scripted");
    // With two answers, checks get index 0, then 1; next_ then rests at 2 and min(2, 1) keeps
    // giving 1. The empty case must return first, as size() - 1 would wrap around. The lock is
    // held to the end because `reply` points into script_.
    const CheckReply& reply = script_[std::min(next_, script_.size() - 1)];
    if (next_ < script_.size()) ++next_;
    if (reply.kind == CheckReply::Kind::Raw) return reply.raw;
    return Reply(200, ReplyBody(reply, PatchBaseUrl()), "application/json");
}

void LoopbackUpdateServer::Serve(const OfferedPatch& patch) {
    // Copies for the handler to keep, since it outlives the `patch` reference.
    const std::string name = patch.name;
    const std::string body = patch.body;
    http_.Reply("/PatchDownload/" + name + "-" + std::to_string(patch.version),
                [this, name, body](const RecordedRequest&) {
                    std::pair<PatchFileFault, double> fault{PatchFileFault::None, 0};
                    {
                        std::lock_guard lock(mutex_);
                        fileRequests_.push_back(name);
                        // Looked up on each request, so SetFault works before or after Serve.
                        // Faults go by name alone and hit every version of that patch.
                        if (auto it = faults_.find(name); it != faults_.end()) fault = it->second;
                    }
                    ScriptedReply r = Reply(200, body, "application/octet-stream");
                    switch (fault.first) {
                        case PatchFileFault::NotFound:
                            r.status = 404;
                            r.body = "no such patch";
                            break;
                        case PatchFileFault::Tampered:
                            r.body = body.empty() ? std::string("x") : body;
                            // Flips one bit of the middle byte: "hello" becomes "heLlo". The
                            // length stays the same, so only the digest gives it away. An empty
                            // body has no byte to flip and is served as "X" instead.
                            r.body[r.body.size() / 2] = static_cast<char>(r.body[r.body.size() / 2] ^ 0x20);
                            break;
                        case PatchFileFault::Stall:
                            r.fault = HttpFault::Stall;
                            r.stallSeconds = fault.second;
                            break;
                        case PatchFileFault::CloseConnection:
                            r.fault = HttpFault::CloseConnection;
                            break;
                        case PatchFileFault::None:
                            break;
                    }
                    return r;
                });
}

void LoopbackUpdateServer::SetFault(const std::string& patchName, PatchFileFault fault, double stallSeconds) {
    std::lock_guard lock(mutex_);
    // Replaces any earlier fault of that name; setting None makes the file serve normally again.
    faults_[patchName] = {fault, stallSeconds};
}

std::vector<std::string> LoopbackUpdateServer::CheckPayloads() const {
    std::lock_guard lock(mutex_);
    return payloads_;
}

std::vector<std::string> LoopbackUpdateServer::FileRequests() const {
    std::lock_guard lock(mutex_);
    return fileRequests_;
}

}  // namespace testsupport
