// The patch index is read from update replies and from its enciphered file, both outside input: any text
// reads as an index or is refused without throwing, the reader's sums and filters hold, and whatever it
// read survives its own file unchanged.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "framework/json/JToken.h"
#include "framework/security/DESUtil.h"
#include "framework/update/MainPakIndex.h"
#include "framework/update/PatchIndex.h"
#include "tests/framework/TestKeys.h"

using namespace Tessel::Update;
using Tessel::Data::Json::JToken;

namespace {

void Check(const PatchIndex& index) {
    float total = 0;
    for (auto& [name, patch] : index.Patches) {
        if (!patch.NeedDelete()) total += patch.Size;
        // A name that could leave the download folder is never a plain file name.
        if ((name.find('/') != std::string::npos || name == ".." || name.empty()) &&
            Patch::IsPlainFileName(name))
            std::abort();
    }
    if (total != index.TotalPatchSize && !std::isnan(total)) std::abort();
    for (auto& [name, patch] : PatchIndex::FilterUpdatePatch(index, index))
        if (!patch.NeedDelete()) std::abort();  // nothing is newer than itself

    auto back = PatchIndex::FromFileText(index.Version, index.ToFileText());
    if (!back || back->Version != index.Version || back->PatchVersion != index.PatchVersion ||
        back->Patches.Names() != index.Patches.Names())
        std::abort();
    for (auto& [name, patch] : index.Patches) {
        const Patch* read = back->Patches.Find(name);
        if (!read || read->Version != patch.Version || read->MD5 != patch.MD5) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static frameworktest::TestKeys keys;  // the default DES key the index file uses
    static bool quiet = [] {
        engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);

    // The text as a reply's "P" object (or a whole reply).
    JToken root;
    try {
        root = JToken::Parse(text);
    } catch (const std::exception&) {
        root = nullptr;
    }
    if (root != nullptr) {
        PatchIndex reply(100, root);
        Check(reply);
        if (root.IsObject()) {
            Check(PatchIndex(100, root["P"].OptObject()));
            MainPakIndex main(100, root);
            (void)main;
        }
    }

    // The text as an index file, and as the clear text of one.
    (void)PatchIndex::FromFileText(100, text);
    if (auto index = PatchIndex::FromFileText(100, Tessel::Security::DESUtil::DefaultEncrypt(text)))
        Check(*index);
    return 0;
}
