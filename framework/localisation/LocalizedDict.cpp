/*
 * Fills one key-to-text map from JSON tables and answers lookups from it. Load fetches a table
 * through LResources and hands its text to LoadJson, which merges the pairs; Localized then finds,
 * formats and restores line breaks, in that order. Localization::Init has to come before Load,
 * because the language folder is chosen during the load.
 */
#include "framework/localisation/LocalizedDict.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/json/Json.h"
#include "framework/localisation/CompositeFormat.h"
#include "framework/localisation/LResources.h"
#include "framework/localisation/LocalizedUtil.h"

namespace Tessel::Localization {

namespace Json = Tessel::Data::Json;
using engine::Debug;

LocalizedDict& LocalizedDict::Ins() {
    static LocalizedDict ins;
    return ins;
}

void LocalizedDict::Load(const std::string& dictionaryPath) {
    std::shared_ptr<engine::TextAsset> asset;
    try {
        asset = LResources::Load<engine::TextAsset>(dictionaryPath);
    } catch (const ResourceTypeException& e) {
        // A patch that put something else under the table's path must not stop the boot.
        Debug::LogError("本地化表不是文本资源,已跳过:" + dictionaryPath + " " + e.what());
        return;
    }
    if (!asset) {
        Debug::LogError("没有找到当前语言对应的资源" + dictionaryPath);
        return;
    }
    LoadJson(dictionaryPath, asset->text);
}

void LocalizedDict::LoadJson(const std::string& source, std::string_view json) {
    // Editors like to put a byte-order mark in front of a table; it is not part of the JSON.
    if (json.substr(0, 3) == "\xEF\xBB\xBF") json.remove_prefix(3);
    Json::JObject table(nullptr);
    try {
        table = Json::JObject::Parse(json);
    } catch (const Json::JsonException& e) {
        Debug::LogError("本地化表不是有效的JSON,已跳过:" + source + " " + e.what());
        return;
    }
    if (table == nullptr) {
        Debug::LogError("本地化表不是JSON对象,已跳过:" + source);
        return;
    }
    for (const std::string& key : table.Keys()) {
        Json::JToken value = table[key];
        if (!value.IsString()) {
            Debug::LogError("本地化表中的值不是字符串,已跳过:" + key + " (" + source + ")");
            continue;
        }
        // Tables merge in load order and the last one wins: if one gives "Ok" as "Yes" and a later
        // one as "Fine", the lookup yields "Fine" and the clash is logged.
        auto [it, added] = dict_.try_emplace(key, value.AsString());
        if (!added) {
            Debug::LogError("发现重复的key" + key + ",将替换该key对应的值");
            it->second = value.AsString();
        }
    }
}

void LocalizedDict::UnLoad() {
    dict_.clear();
}

std::string LocalizedDict::Localized(std::string_view key, const FormatArgs& args) const {
    std::string text;
    auto it = dict_.find(std::string(key));
    if (it != dict_.end()) {
        text = it->second;
        // Without arguments the text skips the formatter, so braces in it such as "{0}" are shown
        // literally.
        if (!args.empty()) {
            FormatResult r = CompositeFormat::Format(text, args);
            // text is overwritten only on success, so after a format error the raw table text is
            // still there to show.
            if (r.ok)
                text = std::move(r.text);
            else
                Debug::LogError("本地化字符串格式错误:" + std::string(key) + " " + r.error);
        }
    }
    // Line breaks are restored after formatting, so a "$$$" that came in through an argument
    // becomes a break too.
    if (!text.empty()) return LocalizedUtil::RecoverNewLine(text);
    Debug::LogError("没有找到相应的本地化字符串:" + std::string(key));
    return std::string(key);
}

}  // namespace Tessel::Localization
