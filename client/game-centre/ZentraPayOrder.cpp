/*
 * Turns the game centre's order records into order objects and takes a chosen one through payment.
 * GetOrderList sets isOffine on each order, and StartPay branches on it: an offline order goes
 * straight to Pay, while a server order goes through "Order.CreateOrder" and reaches Pay from the
 * reply handler. Pay wraps the caller's callback so that only the first answer gets through.
 * GetPayResult works without an order object and joins the goods of finished payments. Failures
 * reach the callbacks as JObject(nullptr), JArray(nullptr) or an empty order list.
 */
#include "client/game-centre/ZentraPayOrder.h"

#include <exception>

#include "client/Client.h"
#include "client/game-centre/ZentraCenter.h"
#include "engine/core/Log.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JNull;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

namespace GameClient {

namespace {

constexpr const char* kTag = "[ZentraCenter] ";

// Keeps the member present with a JSON null when there is no text, so the pay data has the same
// set of keys for each order.
JToken TextOrNull(const std::optional<std::string>& text) {
    return text ? JToken(*text) : JToken(JNull());
}

// CurUid is read at each call, so the pay data of a server order carries the user who is current
// when the reply arrives.
JToken Uid() {
    return ZentraCenter::CurUid.empty() ? JToken(JNull()) : JToken(ZentraCenter::CurUid);
}

// Throws the same exception type as the strict reads, so the catch blocks in Read and StartPay
// treat a bad text member like any other bad member.
std::string Required(const Tessel::Data::Json::JObject& data, const char* name) {
    JToken member = data[name];
    if (!member.IsString()) throw Tessel::Data::Json::JInvalidTypeException(member, "AsString");
    return member.AsString();
}

/// `done` runs at most once, whatever the pay function does.
ZentraPayOrder::PayCallback Once(ZentraPayOrder::PayCallback done) {
    // The flag lives on the heap because std::function copies its closure: each copy of the
    // returned callback has to see the same flag.
    auto called = std::make_shared<bool>(false);
    return [called, done = std::move(done)](const Tessel::Data::Json::JObject& answer) {
        if (*called) {
            engine::Debug::LogWarning(std::string(kTag) + "pay answer after the first one ignored");
            return;
        }
        *called = true;
        // The flag is already set here, so a `done` that throws or leads to a second answer cannot
        // be run again.
        if (done) done(answer);
    };
}

void Pay(const ZentraPayOrder::NativePayFunc& pay, const Tessel::Data::Json::JObject& data,
         const ZentraPayOrder::PayCallback& cb) {
    // Wrapped before the first use, so the missing-function, normal and exception paths all share
    // one flag.
    auto once = Once(cb);
    if (!pay) {
        once(Tessel::Data::Json::JObject(nullptr));
        return;
    }
    try {
        // The pay function may keep its copy of `once` and answer long after Pay has returned.
        pay(data, once);
    } catch (const std::exception& e) {
        engine::Debug::LogException(std::string(kTag) + "pay function", e);
        // Has an effect only if the pay function threw before answering; after an answer, this
        // call just logs the ignored second one.
        once(Tessel::Data::Json::JObject(nullptr));
    }
}

}  // namespace

// Only "googlePlayID" is optional: any other kind than a string leaves StoreID empty, while a bad
// "id", for example, throws out of the constructor. isOffine stays false until GetOrderList sets
// it.
ZentraPayOrder::ZentraPayOrder(const JObject& data)
    : ID(data["id"].AsInt()),
      Name(Required(data, "name")),
      Payload(data["payload"].AsArray()),
      Info(data["info"].AsObject()),
      UsPrice(data["usPrice"].AsFloat()),
      CnPrice(data["cnPrice"].AsFloat()),
      OrderIndex(data["order"].AsInt()),
      StoreID(data["googlePlayID"].IsString() ? std::optional<std::string>(data["googlePlayID"].AsString())
                                              : std::nullopt) {}

ZentraPayOrder::Ptr ZentraPayOrder::Read(const JToken& record) {
    try {
        // Thrown inside the try so that a record that is no object takes the same log-and-null
        // path as one with a bad member.
        if (!record.IsObject()) throw Tessel::Data::Json::JInvalidTypeException(record, "AsObject");
        return std::make_shared<ZentraPayOrder>(record.AsObject());
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(kTag) + "pay order skipped: " + e.what());
        return nullptr;
    }
}

void ZentraPayOrder::GetOrderList(std::function<void(const std::vector<Ptr>& orders)> cb,
                                  const std::string& offineIAP) {
    // One bad record does not cost the rest: of three records with one lacking "name", two orders
    // come back, in list order. A null token or one that is no array gives an empty list.
    auto read = [](const JToken& list, bool offline) {
        std::vector<Ptr> orders;
        if (list == nullptr || !list.IsArray()) return orders;
        for (const JToken& record : list.AsArray())
            if (Ptr order = Read(record)) {
                order->isOffine = offline;
                orders.push_back(order);
            }
        return orders;
    };
    if (!offineIAP.empty()) {
        const std::vector<Ptr> orders = read(JToken::OptParse(offineIAP, JToken()), true);
        if (cb) cb(orders);
        return;
    }
    JObject p = ZentraCenter::CommonFields();
    // The reply handler holds its own copies of `cb` and `read`, and `read` captures nothing, so
    // neither depends on this call's stack when the reply comes.
    ZentraCenter::RequestAPI(
        "Order.GetList", p,
        [cb = std::move(cb), read](const std::optional<std::string>& netErr,
                                   const std::optional<std::string>& err, const JToken& ret) {
            const std::vector<Ptr> orders = netErr || err ? std::vector<Ptr>() : read(ret, false);
            if (cb) cb(orders);
        });
}

void ZentraPayOrder::StartPay(int count, const JObject& otherInfo, NativePayFunc nativePayFunc,
                              PayCallback cb) const {
    // A null otherInfo becomes an empty object, so the lookups below find nothing and fall back to
    // their defaults: null for desc and 0 for type.
    const JObject extra = otherInfo == nullptr ? JObject() : otherInfo;
    const JToken desc = extra["desc"].IsString() ? JToken(extra["desc"].AsString()) : JToken(JNull());
    const int type = extra["productType"].IsNumber() ? extra["productType"].OptInt(0) : 0;
    // No game-centre order exists on this path, so the data has no "orderId" or "ext", and the
    // prices are the ones stored in this object.
    if (isOffine) {
        JObject data{{"id", ID},       {"name", Name},       {"storeID", TextOrNull(StoreID)},
                     {"uid", Uid()},   {"usPrice", UsPrice}, {"cnPrice", CnPrice},
                     {"count", count}, {"desc", desc},       {"type", type}};
        Pay(nativePayFunc, data, cb);
        return;
    }
    JObject p = ZentraCenter::CommonFields();
    p.Add("id", ID);
    p.Add("count", count);
    if (extra["payType"].IsString()) p.Add("payType", extra["payType"].AsString());
    // The handler captures these values instead of `this`, so the order object may be destroyed
    // before the reply arrives.
    const JObject order{{"id", ID}, {"name", Name}, {"storeID", TextOrNull(StoreID)}};
    ZentraCenter::RequestAPI(
        "Order.CreateOrder", p,
        [order, count, desc, type, pay = std::move(nativePayFunc), cb = std::move(cb)](
            const std::optional<std::string>& netErr, const std::optional<std::string>& err,
            const JToken& ret) {
            if (netErr || err || !ret.IsObject()) {
                if (cb) cb(JObject(nullptr));
                return;
            }
            // Declared outside the try so that Pay runs after it: an exception during payment is
            // then not taken for an unusable reply, which would call `cb` from here as well.
            JObject data;
            try {
                const JObject reply = ret.AsObject();
                // The prices come from the reply, not from the listed order. Prices and order id
                // are required, so a reply without one of them ends in the catch below and no
                // payment starts.
                const float usPrice = reply["usPrice"].AsFloat();
                const float cnPrice = reply["cnPrice"].AsFloat();
                const std::string orderId = Required(reply, "orderId");
                data = JObject{{"id", order["id"]},
                               {"name", order["name"]},
                               {"storeID", order["storeID"]},
                               {"uid", Uid()},
                               {"usPrice", usPrice},
                               {"cnPrice", cnPrice},
                               {"orderId", orderId},
                               {"count", count},
                               {"desc", desc},
                               {"type", type},
                               {"ext", reply["ext"].IsObject() ? JToken(reply["ext"]) : JToken(JObject())}};
            } catch (const std::exception& e) {
                engine::Debug::LogWarning(std::string(kTag) + "create-order reply not usable: " + e.what());
                if (cb) cb(JObject(nullptr));
                return;
            }
            Pay(pay, data, cb);
        });
}

void ZentraPayOrder::GetPayResult(std::function<void(const JArray& goods)> cb) {
    ZentraCenter::RequestAPI(
        "Order.GetPayResult", ZentraCenter::CommonFields(),
        [cb = std::move(cb)](const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                             const JToken& ret) {
            // An absent array tells the caller that the query failed; an empty one means it worked
            // but gave no goods.
            if (netErr || err || !ret.IsArray()) {
                if (cb) cb(JArray(nullptr));
                return;
            }
            JArray goods;
            try {
                int64_t entries = 0;
                for (const JToken& result : ret.AsArray()) {
                    // A malformed result is passed over alone, and the results after it are still
                    // joined.
                    if (!result.IsObject() || !result["payload"].IsArray() || !result["count"].IsNumber()) {
                        engine::Debug::LogWarning(std::string(kTag) +
                                                  "pay result skipped: " + result.ToString());
                        continue;
                    }
                    const JArray payload = result["payload"].AsArray();
                    const int64_t count =
                        result["count"].AsInt();  // 32 bits: the product below cannot overflow
                    // A negative count must not get past this line, because it would lower
                    // `entries` and loosen the limit below.
                    if (count < 1) continue;
                    // Tested before anything is added, so a result is taken whole or not at all.
                    // With 9000 entries so far, 3 times 400 goods would make 10200 and is skipped,
                    // while a later 2 times 500 makes exactly 10000 and is taken.
                    if (entries + count * payload.Count() > kMaxPayResultEntries) {
                        engine::Debug::LogWarning(
                            std::string(kTag) + "pay result skipped: " + std::to_string(count) + " times " +
                            std::to_string(payload.Count()) + " goods pass the limit of " +
                            std::to_string(kMaxPayResultEntries));
                        continue;
                    }
                    entries += count * payload.Count();
                    // A payload [a, b] with count 2 gives a, b, a, b; each repetition adds its own
                    // copy of the item.
                    for (int64_t i = 0; i < count; ++i)
                        for (const JToken& item : payload) goods.Add(item.Copy());
                }
            } catch (const std::exception& e) {
                engine::Debug::LogWarning(std::string(kTag) + "pay results not usable: " + e.what());
                // Drops the goods joined so far, so the caller gets no partial list that looks
                // complete.
                goods = JArray(nullptr);
            }
            if (cb) cb(goods);
        });
}

// These are the members of StartPay's offline pay data without "count", "desc" and "type".
JObject ZentraPayOrder::ToJson() const {
    return JObject{{"id", ID},     {"name", Name},       {"storeID", TextOrNull(StoreID)},
                   {"uid", Uid()}, {"usPrice", UsPrice}, {"cnPrice", CnPrice}};
}

ZentraPayOrder::NativePayFunc ZentraPayOrder::HostPay() {
    // The client is looked up when the payment runs, not when this function is made, so the result
    // can be created before the client exists.
    return [](const JObject& data, PayCallback done) {
        Client* c = Client::Ins();
        if (!c) {
            done(JObject(nullptr));
            return;
        }
        c->Native().Order(data, [done](const JObject& answer) { done(answer); });
    };
}

}  // namespace GameClient
