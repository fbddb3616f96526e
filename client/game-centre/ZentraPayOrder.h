#pragma once
// One purchasable product as the game centre describes it, and the three game-centre operations around a
// purchase: the list of orders, starting a payment (the game centre's order, then the pay function) and
// the results of completed payments. Orders of an offline list skip the game centre.
//
// A record with a required member missing or of the wrong kind is skipped with a log line; every
// operation calls its callback exactly once. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/json/JToken.h"

namespace GameClient {

class ZentraPayOrder {
public:
    using JObject = Tessel::Data::Json::JObject;
    using JArray = Tessel::Data::Json::JArray;
    using Ptr = std::shared_ptr<ZentraPayOrder>;
    using PayCallback = std::function<void(const JObject& answer)>;
    /// Runs the store purchase for the pay data and calls the completion once (absent on failure).
    using NativePayFunc = std::function<void(const JObject& data, PayCallback done)>;

    /// The joined pay results never grow past this many entries.
    static constexpr int kMaxPayResultEntries = 10000;

    int ID = 0;
    std::string Name;
    JArray Payload;
    JObject Info;
    float UsPrice = 0;
    float CnPrice = 0;
    int OrderIndex = 0;
    std::optional<std::string> StoreID;
    bool isOffine = false;

    /// Reads an order record with the strict reads: JInvalidTypeException for a required member that is
    /// missing or of the wrong kind.
    explicit ZentraPayOrder(const JObject& data);
    /// The order, or null (logged) for a record that is not a well-formed order.
    static Ptr Read(const Tessel::Data::Json::JToken& record);

    /// Offline text not empty: its orders, before this returns. Otherwise "Order.GetList" and its reply's
    /// orders (empty on any failure).
    static void GetOrderList(std::function<void(const std::vector<Ptr>& orders)> cb,
                             const std::string& offineIAP);
    /// Pays `count` units: an offline order goes to the pay function at once; a server order first gets
    /// the game centre's order. `cb` gets the pay function's answer, or absent when no order was made.
    void StartPay(int count, const JObject& otherInfo, NativePayFunc nativePayFunc, PayCallback cb) const;
    /// The goods of the completed payments, each result's payload repeated "count" times; absent on failure.
    static void GetPayResult(std::function<void(const JArray& goods)> cb);
    /// {"id", "name", "storeID", "uid", "usPrice", "cnPrice"}.
    JObject ToJson() const;

    /// The pay function of the host: its "order" function.
    static NativePayFunc HostPay();
};

}  // namespace GameClient
