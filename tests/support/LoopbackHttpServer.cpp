#include "tests/support/LoopbackHttpServer.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <random>

namespace testsupport {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
            out += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

std::string RecordedRequest::Header(const std::string& name) const {
    std::string want = Lower(name);
    for (auto& [n, v] : headers)
        if (Lower(n) == want) return v;
    return {};
}

std::map<std::string, std::string> RecordedRequest::Form() const {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(start, end - start);
        size_t eq = pair.find('=');
        if (eq == std::string::npos)
            out[Decode(pair)] = "";
        else
            out[Decode(pair.substr(0, eq))] = Decode(pair.substr(eq + 1));
        start = end + 1;
    }
    return out;
}

LoopbackHttpServer::LoopbackHttpServer() : server_(std::make_unique<httplib::Server>()) {}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

bool LoopbackHttpServer::Start() {
    // One request per connection: no idle connection keeps Stop waiting.
    server_->set_keep_alive_max_count(1);
    server_->set_read_timeout(5, 0);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest r;
        r.method = req.method;
        r.path = req.path;
        size_t q = req.target.find('?');
        if (q != std::string::npos) r.query = req.target.substr(q + 1);
        for (auto& [n, v] : req.headers) r.headers.emplace_back(n, v);
        r.body = req.body;
        Responder responder;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(r);
            auto it = replies_.find(r.path);
            if (it != replies_.end()) responder = it->second;
        }
        ScriptedReply reply;
        if (responder) {
            reply = responder(r);
        } else {
            reply.status = 404;
            reply.body = "not scripted";
        }
        Serve(r, std::move(reply), &res);
    };
    httplib::Server::Handler h = handler;
    server_->Get("/.*", h);
    server_->Post("/.*", h);
    server_->Put("/.*", h);
    server_->Delete("/.*", h);
    server_->Options("/.*", h);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return server_->is_running();
}

void LoopbackHttpServer::Serve(const RecordedRequest&, ScriptedReply reply, void* response) {
    auto& res = *static_cast<httplib::Response*>(response);
    if (reply.fault == HttpFault::Stall) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(reply.stallSeconds);
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    res.status = reply.status;
    for (auto& [n, v] : reply.headers) res.set_header(n, v);
    switch (reply.fault) {
        case HttpFault::GarbageBody: {
            std::mt19937 rng(static_cast<unsigned>(reply.body.size() + 7));
            std::string garbage(reply.body.empty() ? 512 : reply.body.size(), '\0');
            for (char& c : garbage) c = static_cast<char>(rng());
            res.set_content(garbage, reply.contentType);
            break;
        }
        case HttpFault::CloseConnection:
            // The length promises a body that never comes: the provider fails and the connection closes.
            res.set_content_provider(
                reply.body.size() + 100, reply.contentType,
                [](size_t, size_t, httplib::DataSink&) { return false; });
            break;
        default:
            res.set_content(reply.body, reply.contentType);
            break;
    }
}

void LoopbackHttpServer::Stop() {
    stopping_ = true;
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::Reply(const std::string& path, ScriptedReply reply) {
    Reply(path, Responder([reply](const RecordedRequest&) { return reply; }));
}

void LoopbackHttpServer::Reply(const std::string& path, Responder responder) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(responder);
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t LoopbackHttpServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void LoopbackHttpServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

}  // namespace testsupport
