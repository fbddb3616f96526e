/*
 * Keeps handlers in a two-level map, module then method, and finds them by an action text that
 * Split cuts in two; a bad action throws on registration but gives an empty handler on lookup.
 */
#include "client/rpc/RPCRouter.h"

#include <optional>
#include <stdexcept>

namespace Tessel::RPC {

namespace {
/// Module and method, or nothing when `action` does not split into exactly two parts at ".".
std::optional<std::pair<std::string, std::string>> Split(const std::string& action) {
    // "Shop.Buy" gives "Shop" and "Buy"; "Shop" and "Shop.Item.Buy" give nothing. Empty parts
    // pass, so ".Buy" has an empty module name.
    size_t dot = action.find('.');
    if (dot == std::string::npos || action.find('.', dot + 1) != std::string::npos) return std::nullopt;
    return std::make_pair(action.substr(0, dot), action.substr(dot + 1));
}
}  // namespace

void RPCRouter::Register(const std::string& module, const std::string& method, OnRPCReq cb) {
    rpcMap[module][method] = std::move(cb);
}

void RPCRouter::Register(const std::string& action, OnRPCReq cb) {
    auto parts = Split(action);
    if (!parts) throw std::invalid_argument(kBadAction);
    Register(parts->first, parts->second, std::move(cb));
}

OnRPCReq RPCRouter::Get(const std::string& action) const {
    auto parts = Split(action);
    if (!parts) return {};
    auto module = rpcMap.find(parts->first);
    if (module == rpcMap.end()) return {};
    auto method = module->second.find(parts->second);
    // Returned as a copy, so a running handler may remove or replace its own entry.
    return method == module->second.end() ? OnRPCReq{} : method->second;
}

void RPCRouter::Remove(const std::string& module) {
    rpcMap.erase(module);
}

void RPCRouter::Remove(const std::string& module, const std::string& method) {
    auto it = rpcMap.find(module);
    if (it != rpcMap.end()) it->second.erase(method);
}

}  // namespace Tessel::RPC
