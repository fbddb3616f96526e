/*
 * Runs web requests and file reads on one background thread, so that Start returns without waiting
 * for the network or the disk. Start copies what a request asks into a WebJob and hands it over
 * through incoming_ under the mutex. The loop in Run picks it up, Begin sets up a curl handle for
 * it, and the job stays in active_ until curl reports its end. Complete then settles the error and
 * the downloaded file, and Deliver posts the outcome through the request's gate. A file address
 * skips curl and goes from Begin straight to Deliver. active_ is touched by the worker thread
 * alone and so needs no lock.
 */
#include "engine/net/WebWorker.h"

// Sections: file addresses, one transfer (job), the worker loop.

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/MainThreadGate.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Text of nothing but white space gives an empty string. The casts matter because std::isspace is
// undefined for a negative char.
std::string Trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

// Returns -1 for anything but a hex digit, which is how ReadFileUrl tells an escape from a plain
// percent sign.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The temporary file sits beside its target because a rename is atomic only within one file
// system. Process id and counter keep two downloads of the same path apart: the first one of
// process 4321 to a.zip writes a.zip.part-4321-1.
std::string TempNameFor(const std::string& path) {
    static std::atomic<uint64_t> counter{0};
    return path + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// Makes a finished download durable and puts it in place.
bool CommitFile(FILE* file, const std::string& temp, const std::string& path, std::string& error) {
    // The data must reach the disk before the rename, or a crash could leave the final name on a
    // file with missing content.
    bool ok = std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    // fclose stands first in the condition so that the file is closed even when the flush has
    // failed.
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        error = "Cannot write " + path + ": " + std::strerror(errno);
        std::remove(temp.c_str());
    }
    return ok;
}

}  // namespace

// ---- file addresses ------------------------------------------------------------------------------------------

void WebWorker::ReadFileUrl(const std::string& url, const std::string& downloadPath, WebRequest::Outcome& out) {
    // file:///abs, file:////abs (a joined absolute path) and file://localhost/abs; no other host.
    size_t schemeEnd = url.find("://");
    std::string rest = schemeEnd == std::string::npos ? std::string() : url.substr(schemeEnd + 3);
    std::string host = rest.substr(0, rest.find('/'));
    if (!host.empty() && host != "localhost") {
        out.error = "Cannot read a file of another host";
        return;
    }
    rest = rest.substr(host.size());
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // Decodes one escape: %20 becomes 2 * 16 + 0 = 32, a space. A percent sign without two hex
        // digits after it is kept as it stands.
        if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 && HexValue(rest[i + 2]) >= 0) {
            path += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    if (path.find('\0') != std::string::npos || path.empty()) {
        out.error = "Malformed file address";
        return;
    }
    // Folds leading slashes into one: in "//abs" the first other character is at 2, so one slash
    // is erased. A path of slashes alone is left as it is.
    size_t slashes = path.find_first_not_of('/');
    if (slashes != std::string::npos && slashes > 1) path.erase(0, slashes - 1);
    auto text = Files::ReadAllText(path);
    if (!text) {
        out.error = "Cannot read file " + path;
        return;
    }
    // A file has no HTTP status; a successful read reports 200 so that it looks like a good web
    // reply.
    out.responseCode = 200;
    if (downloadPath.empty()) {
        out.body.assign(text->begin(), text->end());
    } else if (FileResult r = Files::WriteFileAtomic(downloadPath, *text); !r) {
        out.error = r.error;
    }
}

// ---- one transfer ----------------------------------------------------------------------------------------------

struct WebJob {
    // Keeps the request alive while the transfer runs; Deliver moves it out.
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<MainThreadGate> gate;
    std::shared_ptr<WebRequest::Progress> progress;
    uint64_t hold = 0;

    // A copy of what the request asks, so the worker never reads the request itself.
    std::string url, method, body, filePath;
    bool hasBody = false;
    bool isFile = false;
    WebHeaders headers;
    double timeout = 0, connectTimeout = 0, stallTimeout = 0;

    // The job owns the handle, the header list and the open file. Curl holds raw pointers into the
    // job, so the job must outlive the transfer and must not be copied or moved meanwhile.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string statusLine;
    FILE* file = nullptr;
    std::string tempPath;
    bool writeFailed = false;
    WebRequest::Outcome outcome;

    // The file is still open here only if Complete has not taken it over, so what was written is
    // partial and is removed.
    ~WebJob() {
        if (headerList) curl_slist_free_all(headerList);
        if (easy) curl_easy_cleanup(easy);
        if (file) {
            std::fclose(file);
            std::remove(tempPath.c_str());
        }
    }
};

namespace {

// Curl calls this on the worker thread. Returning a count other than n makes curl end the transfer
// with a general write error; writeFailed lets Complete name the file instead.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* job = static_cast<WebJob*>(user);
    size_t n = size * count;
    if (job->file) {
        if (std::fwrite(data, 1, n, job->file) != n) {
            job->writeFailed = true;
            return 0;
        }
    } else {
        job->outcome.body.insert(job->outcome.body.end(), data, data + n);
    }
    return n;
}

// Curl passes one header line at a time, without a terminating zero. "Content-Type: text/html" is
// split at the first colon, so a value may contain colons itself. Repeated names stay separate
// entries in order of arrival, and the blank line that ends the headers has no colon and is
// skipped.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* job = static_cast<WebJob*>(user);
    size_t n = size * count;
    std::string line = Trim(std::string_view(data, n));
    if (line.rfind("HTTP/", 0) == 0) {
        // A new reply (after a redirect or a 100 Continue): its headers replace the earlier ones.
        job->statusLine = line;
        job->outcome.headers.clear();
    } else if (size_t colon = line.find(':'); colon != std::string::npos && colon > 0) {
        job->outcome.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return n;
}

// Publishes the byte counts and carries out an abort: a result other than 0 makes curl end the
// transfer, which then reaches Complete like any other. Curl gives a total of 0 while the size is
// unknown.
int OnProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
    auto* job = static_cast<WebJob*>(user);
    auto& p = *job->progress;
    p.downTotal = static_cast<uint64_t>(downTotal);
    p.downNow = static_cast<uint64_t>(downNow);
    p.upTotal = static_cast<uint64_t>(upTotal);
    p.upNow = static_cast<uint64_t>(upNow);
    return p.aborted ? 1 : 0;
}

// Rounds up and never gives 0, because curl reads 0 as "use the default" for the connect limit and
// as "no limit" for the whole transfer. 0.0004 s becomes 1 ms, 2.5 s becomes 2500 ms.
long Millis(double seconds) { return std::max(1L, static_cast<long>(std::ceil(seconds * 1000))); }

std::once_flag g_curlInit;

}  // namespace

// ---- the worker loop -------------------------------------------------------------------------------------------

WebWorker& WebWorker::Instance() {
    static WebWorker worker;
    return worker;
}

WebWorker::WebWorker() {
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // The multi handle must exist before the thread starts, since Run reads it at once.
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
}

// The thread is joined before the multi handle is freed, because Run uses that handle up to its
// last step. Without the wake-up the join could wait for the poll to time out.
WebWorker::~WebWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    Wake();
    if (thread_.joinable()) thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebWorker::Start(const std::shared_ptr<WebRequest>& request, bool isFile) {
    auto job = std::make_shared<WebJob>();
    job->isFile = isFile;
    job->request = request;
    job->gate = request->gate_;
    job->hold = request->hold_;
    job->progress = request->progress_;
    job->url = request->url_;
    job->method = request->method_;
    job->body = request->body_;
    job->hasBody = request->hasBody_;
    job->headers = request->requestHeaders_;
    job->filePath = request->filePath_;
    // On a virtual clock the main thread runs the overall time-out in virtual seconds.
    job->timeout = request->virtualLimits_ ? 0 : request->timeout_;
    job->connectTimeout = request->connectTimeout_;
    job->stallTimeout = request->stallTimeout_;
    // There the stall limit counts virtual seconds too; the real one stays only as a safety net that must not
    // end a transfer while a frame holds for it.
    if (request->virtualLimits_)
        job->stallTimeout = std::max(job->stallTimeout, WebRequest::kDefaultStallTimeout) + MainThreadGate::kHoldSeconds;
    {
        // Only the hand-over is locked; the job is filled before the worker can see it.
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(job));
    }
    Wake();
}

// curl_multi_wakeup may be called from any thread. A call made while the worker is not polling is
// not lost: the next poll then returns at once.
void WebWorker::Wake() { curl_multi_wakeup(static_cast<CURLM*>(multi_)); }

void WebWorker::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        std::vector<std::shared_ptr<WebJob>> incoming;
        {
            std::lock_guard lock(mutex_);
            if (stop_) break;
            // Takes the whole queue in one swap, so Start is not blocked while Begin works through
            // the jobs.
            incoming.swap(incoming_);
        }
        for (auto& job : incoming) Begin(job);

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Handle and result are copied out first, because removing the handle from the multi
            // handle invalidates msg.
            CURL* easy = msg->easy_handle;
            int code = msg->data.result;
            auto it = std::find_if(active_.begin(), active_.end(), [&](auto& j) { return j->easy == easy; });
            curl_multi_remove_handle(multi, easy);
            if (it == active_.end()) continue;
            std::shared_ptr<WebJob> job = *it;
            active_.erase(it);
            Complete(job, code);
        }
        // Wakes for socket activity, a new request, an abort, or at least twice a second for the limits.
        curl_multi_poll(multi, nullptr, 0, 500, nullptr);
    }
    // Jobs still under way at shutdown end without Deliver. Their handles must leave the multi
    // handle before clearing active_ destroys the jobs and, with them, the handles.
    for (auto& job : active_) curl_multi_remove_handle(multi, job->easy);
    active_.clear();
    incoming_.clear();
}

// Each early exit delivers the job before it enters active_, so the loop does not meet it again.
void WebWorker::Begin(const std::shared_ptr<WebJob>& job) {
    if (job->isFile) {
        ReadFileUrl(job->url, job->filePath, job->outcome);
        Deliver(job);
        return;
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        job->outcome.error = "Cannot start a web request";
        Deliver(job);
        return;
    }
    job->easy = easy;
    if (!job->filePath.empty()) {
        job->tempPath = TempNameFor(job->filePath);
        // The "x" mode fails if the name already exists. The file pointer then stays null, so the
        // destructor does not remove a file this job did not create.
        job->file = std::fopen(job->tempPath.c_str(), "wbx");
        if (!job->file) {
            job->outcome.error = "Cannot write " + job->tempPath + ": " + std::strerror(errno);
            Deliver(job);
            return;
        }
    }
    // Curl copies string options, so temporaries such as the user agent text are fine here. The
    // error buffer and the POST body are not copied and live in the job.
    curl_easy_setopt(easy, CURLOPT_URL, job->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Limits redirects as well, so a web reply cannot lead the transfer to a local file or another
    // protocol.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    // Keeps curl from using signals, which do not mix with a program of several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, ("tessel-match/" + Application::version()).c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, job.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, job.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, job.get());
    // Progress reports are off by default; without this OnProgress would not run and an abort
    // would go unnoticed.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // The limits that keep every request finite, whatever the caller set.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(job->connectTimeout));
    // Together with the next option: a transfer slower than 1 byte per second for the whole stall
    // time is ended. Curl counts this in whole seconds, so 2.2 becomes 3.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(std::ceil(job->stallTimeout))));
    if (job->timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(job->timeout));

    for (auto& [name, value] : job->headers) job->headerList = curl_slist_append(job->headerList, (name + ": " + value).c_str());
    if (job->method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size is given explicitly because the body may contain zero bytes, at which curl
        // would otherwise stop.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job->body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job->body.data());
        // The whole body goes at once; no waiting for a 100 Continue.
        job->headerList = curl_slist_append(job->headerList, "Expect:");
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (job->headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job->headerList);

    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    active_.push_back(job);
}

// The order of the tests decides the message. An abort and a failed write both end in a curl error
// too, so they are checked before the general code. A status of 400 or above is a completed
// transfer for curl but an error here, with the status line as its text.
void WebWorker::Complete(const std::shared_ptr<WebJob>& job, int curlCode) {
    long status = 0;
    curl_easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &status);
    job->outcome.responseCode = status;
    auto code = static_cast<CURLcode>(curlCode);
    if (job->progress->aborted) {
        job->outcome.error = WebRequest::kAbortedError;
    } else if (job->writeFailed) {
        job->outcome.error = "Cannot write " + job->tempPath;
    } else if (code != CURLE_OK) {
        job->outcome.error = job->errorBuffer[0] ? std::string(job->errorBuffer) : curl_easy_strerror(code);
    } else if (status >= 400) {
        job->outcome.error = job->statusLine.empty() ? "HTTP error " + std::to_string(status) : job->statusLine;
    }
    if (job->file) {
        FILE* file = job->file;
        // Cleared first because both branches close the file, and the destructor would close it a
        // second time. An error reply is not committed, so a 404 page does not replace an existing
        // file.
        job->file = nullptr;
        if (job->outcome.error.empty()) {
            CommitFile(file, job->tempPath, job->filePath, job->outcome.error);
        } else {
            std::fclose(file);
            std::remove(job->tempPath.c_str());
        }
    }
    Deliver(job);
}

// Moves the request and the outcome out of the job, so it can run once per job.
void WebWorker::Deliver(const std::shared_ptr<WebJob>& job) {
    // The callback goes to the main thread even for an aborted request, so that it is released there.
    std::shared_ptr<WebRequest> request = std::move(job->request);
    job->gate->Post([request, outcome = std::move(job->outcome)]() mutable { request->Deliver(std::move(outcome)); },
                    {job->hold});
}

}  // namespace engine
