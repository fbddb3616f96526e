#pragma once
// One patch file of a patch index: its version, size and MD5 digest; an empty digest means the file is to
// be deleted. PatchList keeps entries by name in the order they were added.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/json/JToken.h"

namespace Tessel::Update {

class PatchList;

struct Patch {
    int32_t Version = 0;
    float Size = 0;   // in the service's unit; only summed
    std::string MD5;  // 32 hex digits; empty: delete the file

    Patch() = default;
    Patch(int32_t version, float size, std::string md5) : Version(version), Size(size), MD5(std::move(md5)) {}
    /// {"Version", "Size", "MD5"}; a missing member reads 0 or empty, a node that is not an object an
    /// empty entry (a deletion).
    explicit Patch(const Data::Json::JToken& jobj);

    bool NeedDelete() const { return MD5.empty(); }
    Data::Json::JObject ToJObject() const;

    /// A patch name from outside is a plain file name of the download folder: not empty, ".", "..", nor the
    /// index's own name, and without "/", "\" or NUL.
    static bool IsPlainFileName(std::string_view name);

    /// The patch-list object: member names are patch names, values patch entries.
    static Data::Json::JObject DicToJObj(const PatchList& dic);
    /// Reads a patch-list object; anything but an object gives an empty list.
    static PatchList CreateDicFromJObj(const Data::Json::JToken& jobj);

    friend bool operator==(const Patch& a, const Patch& b) {
        return a.Version == b.Version && a.Size == b.Size && a.MD5 == b.MD5;
    }
};

/// Patches by name, in the order the names were first added.
class PatchList {
public:
    using Entry = std::pair<std::string, Patch>;

    const Patch* Find(const std::string& name) const;
    /// Replaces the entry of that name in place, or adds it at the end.
    void Set(const std::string& name, const Patch& patch);
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    const Entry& operator[](size_t i) const { return entries_[i]; }
    std::vector<std::string> Names() const;
    friend bool operator==(const PatchList& a, const PatchList& b) { return a.entries_ == b.entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace Tessel::Update
