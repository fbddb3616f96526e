#pragma once
// Maps an incoming action "Module.Method" to the client's handler.
//
// A handler class marks the methods that Register(module, obj) takes by listing them in a static
// `MarkRPCInvoke(RPCInvokeAttribute<T>& mark)`: `mark("Echo", &T::Echo);` each such method takes one
// RPCReq and returns nothing.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/rpc/RPCReq.h"

namespace Tessel::RPC {

/// The list of a handler class's invokable methods, filled by its MarkRPCInvoke.
template <class T>
class RPCInvokeAttribute {
public:
    using Method = void (T::*)(const RPCReq& req);
    void operator()(std::string name, Method method) { methods.emplace_back(std::move(name), method); }
    std::vector<std::pair<std::string, Method>> methods;
};

class RPCRouter {
public:
    static constexpr const char* kBadAction = "RPC action should be Module.Method";

    /// Sets `cb` for `method` of `module`, replacing an earlier handler of that name.
    void Register(const std::string& module, const std::string& method, OnRPCReq cb);
    /// `action` must split at "." into exactly two parts; otherwise std::invalid_argument(kBadAction).
    void Register(const std::string& action, OnRPCReq cb);
    /// Every method T marks, under its own name; the router keeps `obj` alive.
    template <class T>
    void Register(const std::string& module, std::shared_ptr<T> obj) {
        RPCInvokeAttribute<T> mark;
        T::MarkRPCInvoke(mark);
        for (auto& [name, method] : mark.methods)
            Register(module, name, [obj, method = method](const RPCReq& req) { ((*obj).*method)(req); });
    }

    /// The handler of `action`, or an empty one when it is not two parts or not registered.
    OnRPCReq Get(const std::string& action) const;
    void Remove(const std::string& module);
    void Remove(const std::string& module, const std::string& method);
    void RemoveAll() { rpcMap.clear(); }

private:
    std::map<std::string, std::map<std::string, OnRPCReq>> rpcMap;
};

}  // namespace Tessel::RPC
