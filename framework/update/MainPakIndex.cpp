#include "framework/update/MainPakIndex.h"

namespace Tessel::Update {

MainPakIndex::MainPakIndex(int32_t versionCode, const Data::Json::JToken& jobj) {
    Version = versionCode;
    URL.clear();
    Info.clear();
    if (!jobj.IsObject()) return;
    Version = jobj["Version"].OptInt(versionCode);
    Info = jobj["Info"].OptString("");
    URL = jobj["URL"].OptString("");
}

}  // namespace Tessel::Update
