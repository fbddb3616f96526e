/*
 * Turns a reward into its JSON object, the kind written as its number.
 */
#include "game-data/data/ItemInfo.h"

using Tessel::Data::Json::JObject;

JObject ItemInfo::ToJson() const {
    return JObject{{"itemId", static_cast<int32_t>(type)}, {"amount", static_cast<int32_t>(count)}};
}
