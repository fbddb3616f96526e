// Any text either parses or fails with a JsonException; a parsed document prints, reads back to the same
// text, and survives copies, merges and paths.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/json/JToken.h"

using namespace Tessel::Data::Json;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    JToken root;
    try {
        root = JToken::Parse(text);
    } catch (const JsonException&) {
        return 0;
    }
    if (root == nullptr) return 0;
    std::string once = root.IsObject() || root.IsArray() ? root.ToString() : JArray{root}.ToString();
    JToken again = JToken::Parse(once);
    if (again == nullptr || again.ToString() != once) std::abort();
    if (root.IsObject() || root.IsArray()) {
        if (JToken::Parse(root.ToFormatString()).ToString() != once) std::abort();
        if (root.Copy().ToString() != once) std::abort();
        try {
            root.Get("a.0.b");  // a step by name on an array may fail, as a JsonException only
        } catch (const JsonException&) {
        }
    }
    if (root.IsObject()) {
        JObject merged = root.AsObject().Copy();
        merged.Merge(again.AsObject());
        if (merged.ToString() != once) std::abort();
    }
    return 0;
}
