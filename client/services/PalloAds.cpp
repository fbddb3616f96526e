/*
 * Sends form posts to the account host and reduces each outcome to a success flag, a data token
 * and an error text. RequestAPI finds the address and posts, and ReadReply interprets what came
 * back. GetAd builds on them to replace the current ad, while reward claims use the static
 * functions directly and need no instance.
 */
#include "client/services/PalloAds.h"

#include "client/Client.h"
#include "client/bridge/NativeModule.h"
#include "client/services/ServiceAddresses.h"
#include "engine/core/Log.h"
#include "framework/http/HttpManager.h"

namespace GameClient {

namespace {
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

constexpr const char* kNoAddress = "no house-ad service address";
}  // namespace

engine::WebForm PalloAds::BaseForm() {
    Client* c = Client::Ins();
    // Without a client the form still carries "app_id", as an empty string.
    return {{"app_id", c ? c->Config().PalloAppID : std::string()}, {"udid", NativeModule::GetDeviceID()}};
}

void PalloAds::GetAd(OnAd onDone) {
    // A reply after the service is gone (the host restarted) reaches nobody.
    std::weak_ptr<PalloAds> weak = weak_from_this();
    RequestAPI(BaseForm(), kAdPath,
               [weak, onDone = std::move(onDone)](bool ok, const JToken& data, const std::string& error) {
                   std::shared_ptr<PalloAds> self = weak.lock();
                   if (!self) return;
                   if (!ok) {
                       if (onDone) onDone(false, nullptr, error);
                       return;
                   }
                   // A new object is made instead of changing the old one, so a dialog still
                   // showing the previous ad keeps its data. It is stored before `onDone` runs, so
                   // the callback already finds it in AdInfo.
                   self->AdInfo = std::make_shared<PalloAdInfo>(data.OptObject());
                   if (onDone) onDone(true, self->AdInfo, "");
               });
}

bool PalloAds::IsShow() {
    Client* c = Client::Ins();
    if (!c || c->Config().AdHideTime == nullptr) return true;
    // Rebuilt on each query, so a changed configuration takes effect at the next call.
    ShowTime = std::make_unique<AdShowTime>(c->Config().AdHideTime);
    return ShowTime->IsShow();
}

void PalloAds::RequestAPI(const engine::WebForm& form, const std::string& path, OnReply onDone) {
    // This failure is reported before RequestAPI returns, so a caller must have its state ready
    // before calling.
    if (!ServiceAddresses::IsAvailable(ServiceAddresses::Service::Account)) {
        if (onDone) onDone(false, JToken(), kNoAddress);
        return;
    }
    const std::string url = ServiceAddresses::Get(ServiceAddresses::Service::Account) + path;
    Tessel::Http::HttpManager::SimplePost(
        url, form,
        [onDone = std::move(onDone)](const std::optional<std::string>& error,
                                     const engine::WebRequest::Ptr& www) {
            // A null request is read as empty text.
            ReadReply(error, www ? www->downloadHandler().text() : std::string(), onDone);
        });
}

void PalloAds::ReadReply(const std::optional<std::string>& error, const std::string& text,
                         const OnReply& onDone) {
    try {
        if (error && !error->empty()) {
            engine::Debug::LogError(*error);
            if (onDone) onDone(false, JToken(), *error);
            return;
        }
        // The null default lets text that cannot be parsed be told apart from a real reply object.
        const JObject reply = JObject::OptParse(text, JObject(nullptr));
        if (reply == nullptr) {
            if (onDone) onDone(false, JToken(), kEmptyReply);
            return;
        }
        // A missing "code" counts as 0 and so as a failure. {"code": 1, "data": {"reward": true}}
        // passes on the inner object, while {"code": 0, "msg": "used"} gives false, an empty token
        // and "used".
        if (reply["code"].OptInt(0) == 1) {
            if (onDone) onDone(true, reply["data"], "");
        } else if (onDone) {
            onDone(false, JToken(), reply["msg"].OptString());
        }
    } catch (const std::exception& e) {
        engine::Debug::LogException("PalloAds.RequestAPI", e);
        if (onDone) onDone(false, JToken(), e.what());
    }
}

}  // namespace GameClient
