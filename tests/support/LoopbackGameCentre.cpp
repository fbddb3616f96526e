#include "tests/support/LoopbackGameCentre.h"

#include <sys/socket.h>
#include <zlib.h>

#include <algorithm>
#include <asio.hpp>
#include <cctype>
#include <sstream>

#include "framework/json/JToken.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

namespace testsupport {

namespace {

constexpr size_t kMaxBody = size_t{16} << 20;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    const size_t a = text.find_first_not_of(" \t");
    const size_t b = text.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
}

/// Inflates one whole stream; windowBits -15 reads raw DEFLATE, 15 the zlib form.
bool Inflate(const std::string& in, int windowBits, std::string* out) {
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK && out->size() <= kMaxBody) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc == Z_OK || rc == Z_STREAM_END) out->append(chunk, sizeof chunk - z.avail_out);
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) rc = Z_BUF_ERROR;
    }
    const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return whole;
}

std::string StatusLine(int status) {
    switch (status) {
        case 200:
            return "200 OK";
        case 400:
            return "400 Bad Request";
        case 404:
            return "404 Not Found";
        case 411:
            return "411 Length Required";
        default:
            return std::to_string(status) + " Internal Server Error";
    }
}

}  // namespace

struct LoopbackGameCentre::Impl {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io};
    std::vector<std::shared_ptr<Connection>> open;
};

struct LoopbackGameCentre::Connection {
    explicit Connection(asio::io_context& io) : socket(io) {}
    asio::ip::tcp::socket socket;
};

LoopbackGameCentre::LoopbackGameCentre() : impl_(std::make_unique<Impl>()) {}

LoopbackGameCentre::~LoopbackGameCentre() {
    Stop();
}

bool LoopbackGameCentre::Start() {
    asio::error_code ec;
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol(), ec);
    if (!ec) impl_->acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) impl_->acceptor.bind(endpoint, ec);
    if (!ec) impl_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return false;
    port_ = impl_->acceptor.local_endpoint().port();
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    return true;
}

void LoopbackGameCentre::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || !acceptThread_.joinable()) {
            stopping_ = true;
            return;
        }
        stopping_ = true;
        // Blocked reads and the blocked accept end when their sockets shut down.
        ::shutdown(impl_->acceptor.native_handle(), SHUT_RDWR);
        for (auto& c : impl_->open) ::shutdown(c->socket.native_handle(), SHUT_RDWR);
    }
    released_.notify_all();
    acceptThread_.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& w : workers) w.join();
    asio::error_code ec;
    impl_->acceptor.close(ec);
}

std::string LoopbackGameCentre::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LoopbackGameCentre::AcceptLoop() {
    for (;;) {
        auto connection = std::make_shared<Connection>(impl_->io);
        asio::error_code ec;
        impl_->acceptor.accept(connection->socket, ec);
        std::lock_guard lock(mutex_);
        if (ec || stopping_) return;
        impl_->open.push_back(connection);
        workers_.emplace_back([this, connection] { Serve(connection); });
    }
}

void LoopbackGameCentre::Serve(std::shared_ptr<Connection> connection) {
    asio::ip::tcp::socket& socket = connection->socket;
    asio::error_code ec;
    asio::streambuf buffer;
    const size_t headEnd = asio::read_until(socket, buffer, "\r\n\r\n", ec);
    if (ec) return;
    std::string head(asio::buffers_begin(buffer.data()), asio::buffers_begin(buffer.data()) + headEnd);
    buffer.consume(headEnd);

    std::istringstream lines(head);
    std::string requestLine;
    std::getline(lines, requestLine);
    std::istringstream parts(requestLine);
    std::string method, target;
    parts >> method >> target;
    std::map<std::string, std::string> headers;
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos)
            headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
    }

    int status = 200;
    std::string reply;
    bool close = false, stall = false;
    GameCentreRequest request;
    const std::string path = target.substr(0, target.find('?'));
    request.action = path.rfind("/api/", 0) == 0 ? path.substr(5) : path;
    request.contentType = headers["content-type"];
    request.contentEncoding = headers["content-encoding"];

    // The body exactly as sent: a declared length, no chunks.
    std::string raw;
    const auto length = headers.find("content-length");
    const bool chunked = Lower(headers["transfer-encoding"]).find("chunked") != std::string::npos;
    if (length == headers.end() || chunked) {
        status = 411;
        reply = "a Content-Length body is required";
    } else {
        const size_t want = std::min<size_t>(std::stoull(length->second), kMaxBody);
        raw.assign(asio::buffers_begin(buffer.data()), asio::buffers_end(buffer.data()));
        if (raw.size() < want) {
            std::string rest(want - raw.size(), '\0');
            asio::read(socket, asio::buffer(rest), ec);
            if (ec) return;
            raw += rest;
        }
        raw.resize(want);
        request.compressedBytes = raw.size();
    }

    if (status == 200 && request.action == "update/check") {
        request.body = raw;  // the update check is a plain form post
    } else if (status == 200) {
        std::string zlibForm;
        if (request.contentType != "application/json" || Lower(request.contentEncoding) != "deflate") {
            status = 400;
            reply = "want application/json, deflate";
        } else if (Inflate(raw, 15, &zlibForm)) {
            status = 400;
            reply = "zlib-wrapped body: deflate here is the raw stream";
        } else if (!Inflate(raw, -15, &request.body)) {
            status = 400;
            reply = "body is not a raw deflate stream";
        } else {
            JObject body = JObject::OptParse(request.body, JObject(nullptr));
            if (body == nullptr || body["P"].IsNone()) {
                status = 400;
                reply = "body is not {\"P\": ...}";
            } else {
                JArray wrapped;
                wrapped.Add(body["P"].Copy());
                const std::string text = wrapped.ToString();
                request.p = text.substr(1, text.size() - 2);
            }
        }
    }
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    if (status == 200) reply = Answer(request, &status, &close, &stall);

    if (close) {
        ::shutdown(socket.native_handle(), SHUT_RDWR);
        return;
    }
    // A stalled reply promises a body that never comes.
    const size_t promised = stall ? 64 : reply.size();
    std::string head200 =
        "HTTP/1.1 " + StatusLine(status) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(promised) +
        "\r\nConnection: close\r\n\r\n";
    if (stall) {
        std::unique_lock lock(mutex_);
        const uint64_t seen = releases_;
        lock.unlock();
        asio::write(socket, asio::buffer(head200), ec);
        lock.lock();
        released_.wait(lock, [&] { return stopping_ || releases_ != seen; });
        return;  // the promised body never comes
    }
    asio::write(socket, asio::buffer(head200 + reply), ec);
    socket.shutdown(asio::socket_base::shutdown_send, ec);
}

std::string LoopbackGameCentre::Answer(const GameCentreRequest& request, int* status, bool* close,
                                       bool* stall) {
    std::unique_lock lock(mutex_);
    auto [fault, text] =
        faults_.count(request.action) ? faults_[request.action] : std::pair<GameCentreFault, std::string>{};
    switch (fault) {
        case GameCentreFault::Reply:
            return "{\"P\":" + text + "}";
        case GameCentreFault::Raw:
            return text;
        case GameCentreFault::Error:
            return JObject{{"E", text}}.ToString();
        case GameCentreFault::NotJson:
            return "<html>busy</html>";
        case GameCentreFault::Array:
            return "[1,2]";
        case GameCentreFault::Http500:
            *status = 500;
            return "{}";
        case GameCentreFault::Close:
            *close = true;
            return {};
        case GameCentreFault::Stall:
            *stall = true;
            return {};
        case GameCentreFault::Hold: {
            ++held_;
            const uint64_t seen = releases_;
            released_.wait(lock, [&] { return stopping_ || releases_ != seen; });
            --held_;
            if (stopping_) {
                *close = true;
                return {};
            }
            // Released: answered as the action is set up now (a test may have chosen a fault meanwhile).
            auto now = faults_.find(request.action);
            if (now != faults_.end() && now->second.first != GameCentreFault::Hold &&
                now->second.first != GameCentreFault::Serve) {
                lock.unlock();
                return Answer(request, status, close, stall);
            }
            break;
        }
        case GameCentreFault::Serve:
            break;
    }
    const JToken p = JToken::OptParse(request.p, JToken());
    if (request.action == "report/upload") {
        if (p.IsObject() && p["logs"].IsArray())
            for (const JToken& event : p["logs"].AsArray()) uploaded_.push_back(event.ToString());
        return "{\"P\":" + uploadReply_ + "}";
    }
    if (request.action == "report/alive") return R"({"P":{}})";
    if (request.action == "feedback/redpoint")
        return std::string("{\"P\":") + (redPoint_ ? "true" : "false") + "}";
    if (request.action == "order/getlist") return "{\"P\":" + orders_ + "}";
    if (request.action == "order/createorder") {
        const int n = ++nextOrder_;
        return JObject{{"P", JObject{{"usPrice", 0.99f},
                                     {"cnPrice", 6.0f},
                                     {"orderId", "order-" + std::to_string(n)},
                                     {"ext", JObject{{"n", n}}}}}}
            .ToString();
    }
    if (request.action == "order/getpayresult") {
        std::string results = payResults_;
        payResults_ = "[]";  // each pay result is handed out once
        return "{\"P\":" + results + "}";
    }
    if (request.action == "client/useredeemcode") return R"({"P":[]})";
    if (request.action == "update/check") return R"({"P":{"Type":0}})";
    *status = 404;
    return "not served";
}

void LoopbackGameCentre::SetFault(const std::string& action, GameCentreFault fault, const std::string& text) {
    std::lock_guard lock(mutex_);
    faults_[action] = {fault, text};
}

void LoopbackGameCentre::Release() {
    {
        std::lock_guard lock(mutex_);
        ++releases_;
    }
    released_.notify_all();
}

int LoopbackGameCentre::HeldCount() const {
    std::lock_guard lock(mutex_);
    return held_;
}

void LoopbackGameCentre::SetUploadReply(const std::string& pJson) {
    std::lock_guard lock(mutex_);
    uploadReply_ = pJson;
}

void LoopbackGameCentre::SetOrders(const std::string& arrayJson) {
    std::lock_guard lock(mutex_);
    orders_ = arrayJson;
}

void LoopbackGameCentre::SetPayResults(const std::string& arrayJson) {
    std::lock_guard lock(mutex_);
    payResults_ = arrayJson;
}

void LoopbackGameCentre::SetRedPoint(bool red) {
    std::lock_guard lock(mutex_);
    redPoint_ = red;
}

std::vector<GameCentreRequest> LoopbackGameCentre::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<GameCentreRequest> LoopbackGameCentre::Requests(const std::string& action) const {
    std::vector<GameCentreRequest> out;
    for (const GameCentreRequest& r : Requests())
        if (r.action == action) out.push_back(r);
    return out;
}

size_t LoopbackGameCentre::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

std::vector<std::string> LoopbackGameCentre::UploadedEvents() const {
    std::lock_guard lock(mutex_);
    return uploaded_;
}

}  // namespace testsupport
