// Templates as data: reading every field kind, inner references into the clone, bindings, placement,
// bad files (one error with the JSON path, nothing created) and instancing of live objects.

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "tests/engine/assets/AssetTestTypes.h"

using namespace engine;
using namespace assettest;

namespace {

// Root "Board" with a grid of two cells and a label. Board's fields point forwards and into children.
const char* kBoard = R"({
  "format": 1,
  "objects": [
    {"name": "Board", "transform": {"position": [1, 2, 0], "rotation": [0, 0, 90], "scale": [2, 2]},
     "components": [{"type": "Piece", "fields": {
        "moveLeft": 7,
        "buddy": {"ref": "Grid/Cell B"},
        "next": {"ref": "Grid/Cell A"},
        "anchor": {"ref": "Grid"},
        "chain": [{"ref": "Grid/Cell A"}, {"ref": "Grid/Cell B"}, null],
        "rewards": [{"itemId": 3, "amount": 2, "icon": {"ref": "Grid/Cell A"}}],
        "onClick": [
          {"target": "Grid/Cell A", "component": "Piece", "method": "Hit", "arg": 4},
          {"target": "Grid/Cell B", "component": "Piece", "method": "Say", "arg": "hi"},
          {"target": "", "component": "Piece", "method": "Take", "arg": {"ref": "Label"}},
          {"target": "", "component": "Piece", "method": "TakePiece", "arg": {"ref": "Grid/Cell B", "component": "Piece"}},
          {"target": "Grid/Cell A", "component": "Piece", "method": "Poke"},
          {"target": "Grid/Cell B", "component": "Piece", "method": "Hit", "dynamic": true}
        ]}}]},
    {"name": "Grid", "parent": 0},
    {"name": "Cell A", "parent": 1, "components": [{"type": "Piece", "fields": {"moveLeft": 1}}]},
    {"name": "Cell B", "parent": 1, "components": [{"type": "Marker"}, {"type": "Piece", "fields": {"moveLeft": 2, "buddy": {"ref": "Label"}}}]},
    {"name": "Label", "parent": 0, "tag": "Hud", "layer": 5, "active": false}
  ]
})";

// Tests here build a template from JSON text in memory, instantiate it into the harness's world
// and inspect the clone. The resources path is process-wide and the Awake log is shared, so SetUp
// redirects the first to the fixtures and clears the second, and TearDown restores the path. Asset
// fields such as a sprite are therefore read from the fixture folder, while the template text
// never comes from disk.
class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAssetTestTypes();
        savedResources_ = Application::resourcesPath();
        Application::SetResourcesPath(FixturePath("Resources"));
        AwakeLog().clear();
    }
    void TearDown() override { Application::SetResourcesPath(savedResources_); }

    // The file name is made up and serves as the label in error messages, which the bad-file tests
    // match. Asset fields are resolved through the callback, which passes the path and the wanted
    // type to Resources.
    static std::shared_ptr<Template> Parse(const std::string& json,
                                           Template::Kind kind = Template::Kind::Template) {
        return Template::Parse(
            json, "Prefabs/Test.prefab.json",
            [](const std::string& p, std::type_index t) { return Resources::Load(p, t); }, kind);
    }

    engine::testing::Harness h;
    std::string savedResources_;
};

// An empty path means the root itself. The result is null both when the path leads nowhere and
// when the object has no Piece, so a test that dereferences it directly relies on the layout of
// its JSON.
Piece* PieceAt(GameObject* root, const std::string& path) {
    Transform* t = path.empty() ? root->transform() : root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<Piece>() : nullptr;
}

TEST_F(Templates, CloneKeepsNamesAndOrderAndItsReferencesPointIntoTheClone) {
    auto tmpl = Parse(kBoard);
    ASSERT_TRUE(tmpl) << h.log().Dump();
    // Two clones of one template are needed to show that references are resolved per clone and not
    // shared through the template.
    GameObject* a = Instantiate(tmpl);
    GameObject* b = Instantiate(tmpl);
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);
    for (GameObject* root : {a, b}) {
        EXPECT_EQ(root->name, "Board");
        ASSERT_EQ(root->transform()->childCount(), 2);
        EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name, "Grid");
        EXPECT_EQ(root->transform()->GetChild(1)->gameObject()->name, "Label");
        Transform* grid = root->transform()->GetChild(0);
        ASSERT_EQ(grid->childCount(), 2);
        EXPECT_EQ(grid->GetChild(0)->gameObject()->name, "Cell A");
        EXPECT_EQ(grid->GetChild(1)->gameObject()->name, "Cell B");

        Piece* board = PieceAt(root, "");
        Piece* cellA = PieceAt(root, "Grid/Cell A");
        Piece* cellB = PieceAt(root, "Grid/Cell B");
        ASSERT_TRUE(board && cellA && cellB);
        // Cell B comes later in the file than Board, so this reference can be resolved only once
        // the later object is known.
        EXPECT_EQ(board->buddy.Get(), cellB->gameObject());
        EXPECT_EQ(board->next.Get(), cellA);
        EXPECT_EQ(board->anchor.Get(), grid);
        // The null at the end of the list keeps its slot: two references and one null give a size
        // of 3, with an empty last element.
        ASSERT_EQ(board->chain.size(), 3u);
        EXPECT_EQ(board->chain[0].Get(), cellA);
        EXPECT_EQ(board->chain[1].Get(), cellB);
        EXPECT_FALSE(board->chain[2]);
        ASSERT_EQ(board->rewards.size(), 1u);
        EXPECT_EQ(board->rewards[0].itemId, 3);
        EXPECT_EQ(board->rewards[0].amount, 2);
        // References inside a record in a list are pointed into the clone in the same way as
        // direct fields.
        EXPECT_EQ(board->rewards[0].icon.Get(), cellA->gameObject());
        // Cell B's component list keeps file order: transform, Marker, Piece.
        EXPECT_NE(dynamic_cast<Marker*>(cellB->gameObject()->ComponentAt(1)), nullptr);
        // Label is not below Cell B. Reference paths in a file start at the template's root, not
        // at the object that holds the field.
        EXPECT_EQ(cellB->buddy.Get(), root->transform()->Find("Label")->gameObject());

        GameObject* label = root->transform()->Find("Label")->gameObject();
        EXPECT_EQ(label->tag, "Hud");
        EXPECT_EQ(label->layer, 5);
        // Find still reaches Label although it is inactive, which is what lets the test read its
        // state.
        EXPECT_FALSE(label->activeSelf());
        EXPECT_EQ(root->transform()->localPosition(), (Vector3{1, 2, 0}));
        EXPECT_EQ(root->transform()->localEulerAngles(), (Vector3{0, 0, 90}));
        // The file gives two scale numbers, [2, 2]; the missing z becomes 1, not 0, which would
        // flatten the object.
        EXPECT_EQ(root->transform()->localScale(), (Vector3{2, 2, 1}));
    }
    EXPECT_NE(PieceAt(a, "")->buddy.Get(), PieceAt(b, "")->buddy.Get())
        << "each clone refers to its own objects";
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

// Piece writes its log entry in Awake, so the values in an entry show what was already set at that
// moment. The order is parent before child and then file order among siblings: Board, Cell A, Cell
// B.
TEST_F(Templates, EveryFieldIsSetBeforeAwakeAndAwakeRunsInTreeOrder) {
    auto tmpl = Parse(kBoard);
    ASSERT_TRUE(tmpl);
    Instantiate(tmpl);
    // Board's buddy is a later object: it was already set when Board woke.
    EXPECT_EQ(AwakeLog(),
              (std::vector<std::string>{"Board moveLeft=7 buddy=Cell B", "Cell A moveLeft=1 buddy=none",
                                        "Cell B moveLeft=2 buddy=Label"}));
}

TEST_F(Templates, BindingsCallTheNamedMethodsOfTheCloneWithTheirArguments) {
    auto tmpl = Parse(kBoard);
    ASSERT_TRUE(tmpl);
    Instantiate(tmpl);  // a first instance that must not receive the second one's calls
    GameObject* root = Instantiate(tmpl);
    Piece* board = PieceAt(root, "");
    // The 9 reaches only the binding marked dynamic, so Cell B gets Hit:9. The others use the
    // argument fixed in the file: Cell A gets Hit:4 although 9 was passed. Calls on one object
    // keep the order of the bindings in the list.
    board->onClick.Invoke(Value(9));
    EXPECT_EQ(PieceAt(root, "Grid/Cell A")->calls, (std::vector<std::string>{"Hit:4", "Poke"}));
    EXPECT_EQ(PieceAt(root, "Grid/Cell B")->calls, (std::vector<std::string>{"Say:hi", "Hit:9"}));
    EXPECT_EQ(board->calls, (std::vector<std::string>{"Take:Label", "TakePiece:Cell B"}));
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(Templates, ValuesOfEveryKindAreReadAsWritten) {
    // The custom raw string delimiter is required: a label such as "Cookie (Blue)" contains a
    // closing bracket followed by a quote, which would end a plain raw string early.
    auto tmpl = Parse(R"json({"objects": [{"name": "P", "components": [{"type": "Piece", "fields": {
        "moveLeft": -3, "big": 9000000000, "speed": 1.5, "precise": 0.125, "special": true, "label": "Cookie (Blue)",
        "colour": "Red", "offset": [1, -1], "target": [4, 5], "tint": "#FF000080", "area": [1, 2, 3, 4],
        "counts": [3, 1, 2], "main": {"itemId": 8, "amount": 100},
        "table": {"time": 0.5, "loops": 2, "path": [1, 2, 3], "name": "x", "inner": {"on": true}},
        "notes": "Texts/hello", "sprite": "Prefabs/Cookies/blue", "spawn": "Effects/Cookie Explosion (Blue)"}}]}]})json");
    ASSERT_TRUE(tmpl) << h.log().Dump();
    // The typed form returns the Piece on the clone's root instead of the GameObject.
    Piece* p = Instantiate<Piece>(tmpl);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->moveLeft, -3);
    // 9000000000 does not fit in 32 bits, so this fails if the value passes through an int on the
    // way.
    EXPECT_EQ(p->big, 9000000000LL);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_DOUBLE_EQ(p->precise, 0.125);
    EXPECT_TRUE(p->special);
    EXPECT_EQ(p->label, "Cookie (Blue)");
    EXPECT_EQ(p->colour, Colour::Red);
    EXPECT_EQ(p->offset, (Vector2{1, -1}));
    // Two numbers are enough for a three-part vector; [4, 5] is read with z = 0.
    EXPECT_EQ(p->target, (Vector3{4, 5, 0}));
    EXPECT_FLOAT_EQ(p->tint.r, 1);
    EXPECT_FLOAT_EQ(p->tint.g, 0);
    // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502. The tolerance
    // leaves room for rounding.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-3);
    EXPECT_EQ(p->area, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(p->counts, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(p->main.itemId, 8);
    EXPECT_EQ(p->main.amount, 100);
    // The table has no declared field types, so the kind follows from the JSON value: a list of
    // three numbers reads back as a vector and a nested object as another set of params.
    EXPECT_FLOAT_EQ(p->table["time"].AsFloat(), 0.5f);
    EXPECT_EQ(p->table["loops"].AsInt(), 2);
    EXPECT_EQ(p->table["path"].AsVector(), (Vector3{1, 2, 3}));
    EXPECT_EQ(p->table["name"].AsString(), "x");
    EXPECT_TRUE(p->table["inner"].AsParams()["on"].AsBool());
    // The three asset fields hold plain paths, and the field's own type decides what is loaded: a
    // text, a sprite with its texture, or another template. The pointers are asserted first
    // because the next lines dereference them.
    ASSERT_TRUE(p->notes);
    EXPECT_EQ(p->notes->text, "Hello, tessel!\n");
    ASSERT_TRUE(p->sprite);
    EXPECT_EQ(p->sprite->texture->width, 8);
    ASSERT_TRUE(p->spawn);
    EXPECT_EQ(p->spawn->rootName(), "Cookie Explosion (Blue)");

    // Enums also by number, colours also as lists.
    auto numeric = Parse(R"({"objects": [{"name": "P", "components": [{"type": "Piece", "fields": {
        "colour": 2, "tint": [0.25, 0.5, 0.75]}}]}]})");
    ASSERT_TRUE(numeric) << h.log().Dump();
    Piece* q = Instantiate<Piece>(numeric);
    EXPECT_EQ(q->colour, Colour::Green);
    // A colour list with three numbers gets an alpha of 1, so it comes out opaque.
    EXPECT_EQ(q->tint, (Color{0.25f, 0.5f, 0.75f, 1}));
}

// The parent is moved and scaled on purpose: with an identity parent, local and world values would
// be equal and the two modes could not be told apart.
TEST_F(Templates, PlacementUnderAParentKeepsLocalOrWorldValues) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto tmpl = Parse(R"({"objects": [{"name": "R", "transform": {"position": [1, 2, 0]}}]})");
    ASSERT_TRUE(tmpl);
    // With false the file's position stays local: world x is 10 + 2 * 1 = 12 and y is 2 * 2 = 4.
    // With true it is the world position, so local x is (1 - 10) / 2 = -4.5 and y is 2 / 2 = 1.
    struct Case {
        bool worldPositionStays;
        Vector3 local, world;
    } cases[] = {{false, {1, 2, 0}, {12, 4, 0}}, {true, {-4.5f, 1, 0}, {1, 2, 0}}};
    for (const Case& c : cases) {
        GameObject* go = Instantiate(tmpl, parent->transform(), c.worldPositionStays);
        ASSERT_TRUE(go);
        EXPECT_EQ(go->transform()->parent(), parent->transform());
        EXPECT_TRUE(Vector3::Approximately(go->transform()->localPosition(), c.local))
            << c.worldPositionStays;
        EXPECT_TRUE(Vector3::Approximately(go->transform()->position(), c.world)) << c.worldPositionStays;
    }
    // Both loop passes leave their instance under the same parent, hence two children.
    EXPECT_EQ(parent->transform()->childCount(), 2);
}

TEST_F(Templates, TransformKindAndItsFieldsComeFromTheFile) {
    auto tmpl = Parse(R"({"objects": [
        {"name": "Panel", "transform": {"type": "TestRect", "position": [3, 4], "fields": {"sizeDelta": [200, 80]}}},
        {"name": "Icon", "parent": 0, "components": [{"type": "Piece", "fields": {"anchor": {"ref": ""}}}]}]})");
    ASSERT_TRUE(tmpl) << h.log().Dump();
    GameObject* root = Instantiate(tmpl);
    // The cast fails unless the root was created with the transform kind named in the file; a
    // plain Transform has no sizeDelta.
    auto* rect = dynamic_cast<TestRect*>(root->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta, (Vector2{200, 80}));
    // The file does not mention pivot, so the type's default must survive the reading of the other
    // fields.
    EXPECT_EQ(rect->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect->localPosition(), (Vector3{3, 4, 0}));
    // The Icon's anchor refers to the root, and a reference to a transform must yield the special
    // kind that the root really has.
    EXPECT_EQ(PieceAt(root, "Icon")->anchor.Get(), rect);
}

// Two switches behave differently here: a disabled component on an active object still wakes,
// while an enabled component on an inactive object does not.
TEST_F(Templates, InactiveObjectsAndDisabledComponentsWakeOnlyWhenActivated) {
    auto tmpl = Parse(R"({"objects": [
        {"name": "Root", "components": [{"type": "Piece", "enabled": false}]},
        {"name": "Hidden", "parent": 0, "active": false, "components": [{"type": "Piece"}]}]})");
    ASSERT_TRUE(tmpl);
    GameObject* root = Instantiate(tmpl);
    Piece* top = root->GetComponent<Piece>();
    Piece* hidden = PieceAt(root, "Hidden");
    EXPECT_TRUE(top->awakened());
    EXPECT_FALSE(top->enabled());
    EXPECT_FALSE(hidden->awakened());
    // Activation wakes the component within this call; no Step is needed before the check below.
    hidden->gameObject()->SetActive(true);
    EXPECT_TRUE(hidden->awakened());

    // A whole instance under an inactive parent waits as well.
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    // Root is active in its own right, so it is the inactive parent that holds back its Awake. The
    // parent must be passed to Instantiate: if it were set afterwards, Root would already have
    // woken.
    GameObject* waiting = Instantiate(tmpl, off->transform());
    EXPECT_FALSE(waiting->GetComponent<Piece>()->awakened());
}

// One broken document and the error it must give. The where part is a JSON path that has to match
// up to its end, while what may be any piece of the message.
struct BadCase {
    // Used as the suffix of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* name;
    std::string json;
    std::string where;  // expected "<file>: <where>" prefix of the error
    std::string what;   // expected part of the message
};

// The argument is pasted between the braces of the fields object, so it holds bare key and value
// pairs without braces of its own. Passing nothing gives a valid document, which a case can then
// damage elsewhere.
std::string WithCells(const std::string& cellBFields) {
    // Objects 0..3; object 3 has components Marker (0) and Piece (1).
    return R"({"objects": [{"name": "Board", "components": [{"type": "Piece"}]}, {"name": "Grid", "parent": 0},
        {"name": "Cell A", "parent": 1, "components": [{"type": "Piece"}]},
        {"name": "Cell B", "parent": 1, "components": [{"type": "Marker"}, {"type": "Piece", "fields": {)" +
           cellBFields + "}}]}]}";
}

// Templates already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadTemplates : public Templates, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadTemplates, GiveOneErrorWithTheJsonPathAndCreateNothing) {
    const BadCase& c = GetParam();
    // Counted before parsing, so that the comparison below catches objects left behind by a
    // template that failed halfway.
    size_t objectsBefore = h.world().ObjectCount();
    auto tmpl = Parse(c.json);
    EXPECT_FALSE(tmpl);
    EXPECT_EQ(h.log().ErrorCount(), 1) << h.log().Dump();
    // The closing colon makes the path exact at its end: an error reported at /counts/1 does not
    // pass for one expected at /counts.
    std::string expected = "Prefabs/Test.prefab.json: " + c.where + ": ";
    EXPECT_TRUE(h.log().Contains(expected, LogLevel::Error)) << "wanted " << expected << "\n"
                                                             << h.log().Dump();
    EXPECT_TRUE(h.log().Contains(c.what, LogLevel::Error)) << "wanted " << c.what << "\n" << h.log().Dump();
    EXPECT_EQ(h.world().ObjectCount(), objectsBefore);
    // A failed parse gives a null template, and instantiating that must return null instead of
    // crashing.
    EXPECT_EQ(Instantiate(tmpl), nullptr);
}

// Path to the fields of the Piece on Cell B in the document from WithCells: object 3, component 1,
// because Marker takes index 0. It must change together with that layout.
const std::string kB = "/objects/3/components/1/fields";

// Cases go from the document as a whole to objects, transforms, fields, references, assets and
// bindings. Each holds one mistake, since exactly one error is expected. Limits are tested just
// outside the range: layer 32 where 31 is the highest, and 4294967296, which is 2 to the power 32,
// for an int. UnknownComponent takes the offset of "Marker" from a second, identical document and
// replaces those six letters. The closing lambda turns the name field into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplates,
    ::testing::Values(
        BadCase{"BadJson", R"({"objects": [)", "/", "bad JSON"},
        BadCase{"NotAnObject", "[1, 2]", "/", "expected an object"},
        BadCase{"UnknownTopKey", R"({"objects": [{"name": "A"}], "extra": 1})", "/extra", "unknown key"},
        BadCase{"NewerFormat", R"({"format": 2, "objects": [{"name": "A"}]})", "/format",
                "unsupported format"},
        BadCase{"NoObjects", R"({"objects": []})", "/objects", "at least its root"},
        BadCase{"UnknownObjectKey", R"({"objects": [{"name": "A", "colour": 1}]})", "/objects/0/colour",
                "unknown key"},
        BadCase{"MissingName", R"({"objects": [{"parent": 0}]})", "/objects/0/name", "expected a string"},
        BadCase{"ParentLater",
                R"({"objects": [{"name": "A"}, {"name": "B", "parent": 2}, {"name": "C", "parent": 0}]})",
                "/objects/1/parent", "earlier object"},
        BadCase{"TwoRoots", R"({"objects": [{"name": "A"}, {"name": "B"}]})", "/objects/1", "one root"},
        BadCase{"LayerOutOfRange", R"({"objects": [{"name": "A", "layer": 32}]})", "/objects/0/layer",
                "0 to 31"},
        BadCase{"UnknownComponent", WithCells("").replace(WithCells("").find("Marker"), 6, "Markr"),
                "/objects/3/components/0/type", "unknown component type 'Markr'"},
        BadCase{"UnregisteredTransformKind",
                R"({"objects": [{"name": "A", "transform": {"type": "Rectangle"}}]})",
                "/objects/0/transform/type", "unknown transform type"},
        BadCase{"TransformAsComponent",
                R"({"objects": [{"name": "A", "components": [{"type": "TestRect"}]}]})",
                "/objects/0/components/0/type", "is a transform"},
        BadCase{"FieldOfPlainTransform",
                R"({"objects": [{"name": "A", "transform": {"fields": {"sizeDelta": [1, 1]}}}]})",
                "/objects/0/transform/fields/sizeDelta", "unknown field"},
        BadCase{"BadPosition", R"({"objects": [{"name": "A", "transform": {"position": [1]}}]})",
                "/objects/0/transform/position", "expected [x, y, z]"},
        BadCase{"UnknownField", WithCells(R"("moveLft": 3)"), kB + "/moveLft",
                "unknown field 'moveLft' of Piece"},
        BadCase{"StringForNumber", WithCells(R"("moveLeft": "seven")"), kB + "/moveLeft",
                "expected an integer"},
        BadCase{"FractionForInteger", WithCells(R"("moveLeft": 1.5)"), kB + "/moveLeft",
                "expected an integer"},
        BadCase{"IntegerOutOfRange", WithCells(R"("moveLeft": 4294967296)"), kB + "/moveLeft",
                "out of range"},
        BadCase{"NumberForBool", WithCells(R"("special": 1)"), kB + "/special", "expected true or false"},
        BadCase{"UnknownEnumName", WithCells(R"("colour": "Purple")"), kB + "/colour",
                "unknown member 'Purple'"},
        BadCase{"EnumOutOfRange", WithCells(R"("colour": 70000)"), kB + "/colour", "out of range"},
        BadCase{"BadColour", WithCells(R"("tint": "#12")"), kB + "/tint", "expected a colour"},
        BadCase{"ShortRect", WithCells(R"("area": [1, 2, 3])"), kB + "/area",
                "expected [x, y, width, height]"},
        BadCase{"BadListElement", WithCells(R"("counts": [1, "two"])"), kB + "/counts/1",
                "expected an integer"},
        BadCase{"UnknownRecordField", WithCells(R"("rewards": [{"itemId": 1, "count": 2}])"),
                kB + "/rewards/0/count", "unknown field 'count' of Reward"},
        BadCase{"BrokenObjectReference", WithCells(R"("buddy": {"ref": "Grid/Cell C"})"), kB + "/buddy/ref",
                "no object at 'Grid/Cell C'"},
        BadCase{"ReferenceShape", WithCells(R"("buddy": "Grid")"), kB + "/buddy", "expected {\"ref\""},
        BadCase{"ComponentMissingOnTarget", WithCells(R"("next": {"ref": "Grid"})"), kB + "/next/ref",
                "'Grid' has no Piece"},
        BadCase{"BrokenNestedReference", WithCells(R"("rewards": [{"icon": {"ref": "Nowhere"}}])"),
                kB + "/rewards/0/icon/ref", "no object at 'Nowhere'"},
        BadCase{"MissingAsset", WithCells(R"("notes": "Texts/missing")"), kB + "/notes",
                "no TextAsset at 'Texts/missing'"},
        BadCase{"AssetOfAnotherKind", WithCells(R"("sprite": "Texts/hello")"), kB + "/sprite",
                "no Sprite at 'Texts/hello'"},
        BadCase{"AssetPathLeavesTheFolder", WithCells(R"("notes": "../Resources/Texts/hello")"),
                kB + "/notes", "bad resource path"},
        BadCase{
            "BindingUnknownMethod",
            WithCells(R"("onClick": [{"target": "Grid/Cell A", "component": "Piece", "method": "Explode"}])"),
            kB + "/onClick/0/method", "Piece has no method 'Explode'"},
        BadCase{
            "BindingWrongArgumentKind",
            WithCells(
                R"("onClick": [{"target": "Grid/Cell A", "component": "Piece", "method": "Hit", "arg": "four"}])"),
            kB + "/onClick/0/arg", "Piece.Hit takes an int"},
        BadCase{"BindingMissingArgument",
                WithCells(R"("onClick": [{"target": "Grid/Cell A", "component": "Piece", "method": "Say"}])"),
                kB + "/onClick/0/arg", "Piece.Say takes a string"},
        BadCase{
            "BindingArgumentForNoArgumentMethod",
            WithCells(
                R"("onClick": [{"target": "Grid/Cell A", "component": "Piece", "method": "Poke", "arg": 1}])"),
            kB + "/onClick/0/arg", "takes no argument"},
        BadCase{"BindingComponentNotOnTarget",
                WithCells(R"("onClick": [{"target": "Grid", "component": "Piece", "method": "Poke"}])"),
                kB + "/onClick/0/component", "'Grid' has no Piece"},
        BadCase{
            "BindingUnknownTarget",
            WithCells(R"("onClick": [{"target": "Grid/Cell Z", "component": "Piece", "method": "Poke"}])"),
            kB + "/onClick/0/target", "no object at"},
        BadCase{
            "BindingPassesValueToNoArgumentMethod",
            WithCells(
                R"("onClick": [{"target": "Grid/Cell A", "component": "Piece", "method": "Poke", "dynamic": true}])"),
            kB + "/onClick/0/dynamic", "takes no argument to pass on"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// ---- live objects
// --------------------------------------------------------------------------------------------

TEST_F(Templates, LiveCopyTakesCurrentValuesAndRemapsReferencesInsideOnly) {
    auto tmpl = Parse(kBoard);
    ASSERT_TRUE(tmpl);
    GameObject* outside = GameObject::Create("Outside");
    GameObject* original = Instantiate(tmpl);
    Piece* board = PieceAt(original, "");
    // Changed after the clone was made, so a copy that went back to the template's data would show
    // 7 instead of 99.
    board->moveLeft = 99;
    board->main.icon = outside;  // a reference out of the tree stays as it is
    board->onClick.AddListener([] {});
    GameObject* parent = GameObject::Create("Holder");
    // Emptied after the original has woken, so that the first entry below belongs to the copy.
    AwakeLog().clear();

    GameObject* copy = Instantiate(original, parent->transform());
    ASSERT_TRUE(copy) << h.log().Dump();
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    Piece* cb = PieceAt(copy, "");
    EXPECT_EQ(cb->moveLeft, 99);
    EXPECT_EQ(cb->buddy.Get(), copy->transform()->Find("Grid/Cell B")->gameObject());
    EXPECT_EQ(cb->next.Get(), PieceAt(copy, "Grid/Cell A"));
    EXPECT_EQ(cb->rewards[0].icon.Get(), copy->transform()->Find("Grid/Cell A")->gameObject());
    EXPECT_EQ(cb->main.icon.Get(), outside);
    EXPECT_FALSE(copy->transform()->Find("Label")->gameObject()->activeSelf());
    EXPECT_EQ(cb->onClick.ListenerCount(), 0u) << "listeners added by code stay with the original";
    // The entry already shows 99 and Cell B, so copied values and remapped references are in place
    // before the copy's Awake.
    EXPECT_EQ(AwakeLog().front(), "Board moveLeft=99 buddy=Cell B");

    // The copy has no listeners by count, yet this call still reaches its targets: bindings from
    // the file are copied and are not part of ListenerCount.
    cb->onClick.Invoke(Value(1));
    EXPECT_EQ(PieceAt(copy, "Grid/Cell A")->calls, (std::vector<std::string>{"Hit:4", "Poke"}));
    // An empty list on the original's cell proves that the copied bindings were redirected and do
    // not call back into the source tree.
    EXPECT_TRUE(PieceAt(original, "Grid/Cell A")->calls.empty());
    EXPECT_EQ(cb->calls, (std::vector<std::string>{"Take:Label", "TakePiece:Cell B"}));
}

TEST_F(Templates, TypedLiveCopyReturnsTheMatchingComponent) {
    auto tmpl = Parse(kBoard);
    GameObject* original = Instantiate(tmpl);
    Piece* cellB = PieceAt(original, "Grid/Cell B");
    // Passing a component copies the whole object it sits on, and the result is the component in
    // the copy that corresponds to it.
    Piece* copy = Instantiate(cellB);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, cellB);
    EXPECT_EQ(copy->gameObject()->name, "Cell B");
    EXPECT_EQ(copy->moveLeft, 2);
    // Without a parent argument the copy becomes a root, although the original Cell B sits under
    // Grid.
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    // Label lies outside the copied subtree: the reference keeps the original's object.
    EXPECT_EQ(copy->buddy.Get(), original->transform()->Find("Label")->gameObject());
}

// The unregistered component sits on the child, so a check of the root alone would not find it.
// The refusal must cover the whole tree and leave no partly built copy.
TEST_F(Templates, LiveCopyWithAnUnregisteredComponentIsRefusedWhole) {
    GameObject* original = GameObject::Create("Root");
    GameObject::Create("Child", original->transform())->AddComponent<Unlisted>();
    // Taken after the original and its child exist, so an equal count afterwards means that the
    // refused copy added nothing.
    size_t before = h.world().ObjectCount();
    EXPECT_EQ(Instantiate(original), nullptr);
    EXPECT_EQ(h.world().ObjectCount(), before);
    EXPECT_EQ(h.log().ErrorCount(), 1);
    EXPECT_TRUE(h.log().Contains("'Child' has a component of unregistered type", LogLevel::Error))
        << h.log().Dump();
}

}  // namespace
