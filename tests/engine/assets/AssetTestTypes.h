/*
 * Defines the reflected types that asset tests fill from JSON documents and then inspect. A type's
 * Describe ties the names used in documents to its members, and RegisterAssetTestTypes enters the
 * types in the engine's registries, which has to happen before a document naming them is loaded.
 * Piece also records what happens to it: its bound methods append a line to its own list of calls,
 * while Awake appends to one log shared by all pieces. FixturePath finds the files the tests read.
 */
#pragma once
// Component and record types the asset tests read from and write to files.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/CallList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace assettest {

// The values have a gap and the underlying type is short, so code that takes a name's position for
// its value, or assumes the size of an int, shows up: Red is the fourth name but has the value 5.
enum class Colour : short { None = 0, Blue = 1, Green = 2, Red = 5 };

// A plain struct with its own Describe. Piece holds it both singly and in a vector, which covers
// nested fields and lists of them, including an object reference inside each.
struct Reward {
    int itemId = 0;
    int amount = 0;
    engine::Ref<engine::GameObject> icon;
    static void Describe(engine::Reflect<Reward>& r) {
        r.Field("itemId", &Reward::itemId).Field("amount", &Reward::amount).Field("icon", &Reward::icon);
    }
};

}  // namespace assettest

// The pairs repeat the enumerators by hand. A new enumerator needs a pair here too, or its name
// stays unknown to whatever reads this list.
template <>
struct engine::EnumNames<assettest::Colour> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "None"}, {1, "Blue"}, {2, "Green"}, {5, "Red"}};
    }
};

namespace assettest {

/// What every Piece saw when its Awake ran, in Awake order.
inline std::vector<std::string>& AwakeLog() {
    // One list serves the whole process and nothing here empties it, so a test that compares its
    // contents must clear it first.
    static std::vector<std::string> log;
    return log;
}

/// A component with a field of every kind the formats hold, and methods for bindings.
class Piece : public engine::Behaviour {
public:
    int moveLeft = 0;
    long long big = 0;
    float speed = 0;
    double precise = 0;
    bool special = false;
    std::string label;
    Colour colour = Colour::None;
    engine::Vector2 offset;
    engine::Vector3 target;
    // Starts white and not at zero, so a document that leaves the tint out can be told from one
    // that sets it to black.
    engine::Color tint = engine::Color::white();
    engine::Rect area;
    std::vector<int> counts;
    std::vector<Reward> rewards;
    Reward main;
    engine::Params table;
    engine::Ref<engine::GameObject> buddy;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<Piece> next;
    std::vector<engine::Ref<Piece>> chain;
    std::shared_ptr<engine::TextAsset> notes;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Template> spawn;
    engine::CallList onClick;

    // What the calls received.
    std::vector<std::string> calls;

    // Writes down the fields as they are at this moment, which shows whether values and references
    // were filled in before Awake ran. A piece on "Board" with 30 moves and no buddy gives "Board
    // moveLeft=30 buddy=none".
    void Awake() override {
        AwakeLog().push_back(name() + " moveLeft=" + std::to_string(moveLeft) +
                             " buddy=" + (buddy ? buddy->name : std::string("none")));
    }
    void Poke() { calls.push_back("Poke"); }
    void Hit(int n) { calls.push_back("Hit:" + std::to_string(n)); }
    // std::to_string prints a float with six decimals, so Scale(1.5f) is recorded as
    // "Scale:1.500000" and an expected text has to be written that way.
    void Scale(float f) { calls.push_back("Scale:" + std::to_string(f)); }
    void Say(std::string s) { calls.push_back("Say:" + s); }
    void Flag(bool b) { calls.push_back(std::string("Flag:") + (b ? "true" : "false")); }
    // A null argument is a valid call and is recorded as "Take:null", so a test can tell it from a
    // call that never came.
    void Take(engine::GameObject* go) { calls.push_back("Take:" + (go ? go->name : std::string("null"))); }
    void TakePiece(engine::Ref<Piece> p) {
        calls.push_back("TakePiece:" + (p ? p->name() : std::string("null")));
    }
    // Records just the number of entries: a table of two gives "Table:2", whatever it holds.
    void Table(const engine::Params& p) { calls.push_back("Table:" + std::to_string(p.size())); }

    // The strings are the field names that documents use, so renaming one breaks the fixtures that
    // mention it. The list of received calls is deliberately not described, being a record of the
    // run and no part of the saved data.
    static void Describe(engine::Reflect<Piece>& r) {
        r.Field("moveLeft", &Piece::moveLeft)
            .Field("big", &Piece::big)
            .Field("speed", &Piece::speed)
            .Field("precise", &Piece::precise)
            .Field("special", &Piece::special)
            .Field("label", &Piece::label)
            .Field("colour", &Piece::colour)
            .Field("offset", &Piece::offset)
            .Field("target", &Piece::target)
            .Field("tint", &Piece::tint)
            .Field("area", &Piece::area)
            .Field("counts", &Piece::counts)
            .Field("rewards", &Piece::rewards)
            .Field("main", &Piece::main)
            .Field("table", &Piece::table)
            .Field("buddy", &Piece::buddy)
            .Field("anchor", &Piece::anchor)
            .Field("next", &Piece::next)
            .Field("chain", &Piece::chain)
            .Field("notes", &Piece::notes)
            .Field("sprite", &Piece::sprite)
            .Field("spawn", &Piece::spawn)
            .Field("onClick", &Piece::onClick);
        // Methods are bound by name, with one parameter type each: none, int, float, string, bool,
        // object, component reference and table.
        r.Method("Poke", &Piece::Poke)
            .Method("Hit", &Piece::Hit)
            .Method("Scale", &Piece::Scale)
            .Method("Say", &Piece::Say)
            .Method("Flag", &Piece::Flag)
            .Method("Take", &Piece::Take)
            .Method("TakePiece", &Piece::TakePiece)
            .Method("Table", &Piece::Table);
    }
};

/// A second component type, for component references and type checks.
class Marker : public engine::Behaviour {
public:
    int value = 0;
    static void Describe(engine::Reflect<Marker>& r) { r.Field("value", &Marker::value); }
};

/// Stands in for the UI's rectangle transform: a transform kind with fields of its own.
class TestRect : public engine::Transform {
public:
    engine::Vector2 sizeDelta;
    engine::Vector2 pivot{0.5f, 0.5f};
    static void Describe(engine::Reflect<TestRect>& r) {
        r.Field("sizeDelta", &TestRect::sizeDelta).Field("pivot", &TestRect::pivot);
    }
};

/// A component type that is never registered.
class Unlisted : public engine::Behaviour {};

/// A settings record.
struct TestKeyRecord : engine::Asset {
    std::string key, iv;
    int rounds = 1;
    static void Describe(engine::Reflect<TestKeyRecord>& r) {
        r.Field("key", &TestKeyRecord::key)
            .Field("iv", &TestKeyRecord::iv)
            .Field("rounds", &TestKeyRecord::rounds);
    }
};

// A second settings type, so that a file holding a TestKeyRecord can be asked for as the wrong
// kind.
struct OtherRecord : engine::Asset {
    int n = 0;
    static void Describe(engine::Reflect<OtherRecord>& r) { r.Field("n", &OtherRecord::n); }
};

// Fixtures call this in SetUp, so it runs many times in one process, and registering a type again
// has to be harmless. The strings are the type names documents use. Unlisted is left out on
// purpose.
inline void RegisterAssetTestTypes() {
    engine::TypeRegistry::RegisterStruct<Reward>("Reward");
    engine::TypeRegistry::Register<Piece>("Piece");
    engine::TypeRegistry::Register<Marker>("Marker");
    engine::TypeRegistry::Register<TestRect>("TestRect");
    engine::SettingsAssets::Register<TestKeyRecord>("TestKeyRecord");
    engine::SettingsAssets::Register<OtherRecord>("OtherRecord");
}

/// The fixture folders, from the source tree the tests run in.
inline std::string FixturePath(const std::string& sub) {
    // getenv gives null when the variable isn't set, and a std::string must not be built from
    // null. The fallback "." works when the tests are started from the top of the source tree.
    const char* root = std::getenv("TESSEL_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/engine/assets/fixtures/" + sub;
}

}  // namespace assettest
