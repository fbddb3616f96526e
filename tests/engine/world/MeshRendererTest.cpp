// Meshes in the world and on the canvas: the mesh file reader's refusals, what a mesh renderer puts on the
// queue (indices, texture coordinates, colours, blending), own copies of shared meshes and materials, the
// material file, and the UI's mesh modifier hook with a simple image's vertex order.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Mesh.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/VertexHelper.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldRenderPass.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Follows meshes from JSON text to the draw commands. Parsing is checked on its own against a
// table of texts, while the MeshWorld tests build objects in a harness world, run the render pass
// into a queue and read back its vertices. The last tests turn to the UI side, where a vertex
// stream passes through a modifier before it is drawn. Positions are chosen so that expected
// pixels follow from a scale of 100 pixels a unit.
TEST(MeshFile, ReadsWhatItHoldsAndRefusesWhatWouldSpoilADraw) {
    // The error is only the start of the expected message, and the two counts matter only for
    // texts that read.
    struct Case {
        const char* text;
        const char* error;  // empty: reads
        int vertices, indices;
    };
    // Only the vertices key is required, and it may be an empty list. Indices must come in threes
    // and stay below the vertex count, so with one vertex 0 is the only valid index. Texture
    // coordinates must match the vertices in number. 1e300 is valid JSON but far beyond what a
    // float can hold, so it is refused like a non-number.
    const Case cases[] = {
        {R"({"vertices": [[0,0,0],[0,1,0],[1,1,0]], "triangles": [0,1,2]})", "", 3, 3},
        {R"({"vertices": [[0,0,0]], "uv": [[0.5, 1]], "colors": ["#FF000080"]})", "", 1, 0},
        {R"({"vertices": []})", "", 0, 0},
        {R"([1, 2])", "/: expected an object", 0, 0},
        {R"({"vertices": [[0,0,0]], "triangles": [0, 0]})", "/triangles: expected indices", 0, 0},
        {R"({"vertices": [[0,0,0]], "triangles": [0, 0, 1]})",
         "/triangles/2: expected a vertex index below 1", 0, 0},
        {R"({"vertices": [[0,0,0]], "triangles": [0, 0, -1]})", "/triangles/2", 0, 0},
        {R"({"vertices": [[0,0]]})", "/vertices/0: expected [x, y, z]", 0, 0},
        {R"({"vertices": [[0,0,"a"]]})", "/vertices/0", 0, 0},
        {R"({"vertices": [[0,0,1e300]]})", "/vertices/0", 0, 0},
        {R"({"vertices": [[0,0,0],[1,0,0]], "uv": [[0,0]]})", "/uv: expected one [u, v] per vertex", 0, 0},
        {R"({"vertices": [[0,0,0]], "colors": ["red"]})", "/colors/0", 0, 0},
        {R"({"vertices": [[0,0,0]], "normals": []})", "/normals: unknown key", 0, 0},
        {R"({"triangles": []})", "/vertices", 0, 0},
        {R"({"vertices": [[0,0,0]])", "/: bad JSON", 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        auto mesh = Mesh::Parse(c.text, &error);
        if (!*c.error) {
            ASSERT_TRUE(mesh) << c.text << ": " << error;
            EXPECT_EQ(mesh->vertexCount(), c.vertices) << c.text;
            EXPECT_EQ(static_cast<int>(mesh->triangles().size()), c.indices) << c.text;
        } else {
            EXPECT_FALSE(mesh) << c.text;
            // rfind from position 0 can match only at the start, so this is a "starts with" test;
            // a case may give just the path and leave the rest of the message open.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave " << error;
        }
    }
    std::string many = R"({"vertices": [)";
    // The <= makes one vertex more than the limit allows.
    for (size_t i = 0; i <= Mesh::kMaxVertices; ++i) many += (i ? ",[0,0,0]" : "[0,0,0]");
    many += "]}";
    std::string error;
    EXPECT_FALSE(Mesh::Parse(many, &error)) << "one vertex past the limit";
}

// The harness is a member, so it is built before the constructor body creates the camera and is
// still alive while the destructor body resets the screen. That reset matters because the size is
// static and would otherwise carry over into later tests.
struct MeshWorld : ::testing::Test {
    engine::testing::Harness h;
    MeshWorld() {
        Screen::SetSize(1000, 1000);
        auto* cam = GameObject::Create("Camera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 5;  // 100 pixels a unit
    }
    ~MeshWorld() override { Screen::Reset(); }
    // Takes the queue's size from Screen before building, so both agree on the 1000x1000 pixels
    // the expected positions rest on.
    static RenderQueue Render() {
        RenderQueue q;
        q.width = Screen::width();
        q.height = Screen::height();
        WorldRenderPass::Build(q);
        return q;
    }
    // Returns a new mesh on each call, so a test may change it freely. Each texture coordinate
    // equals its vertex's x and y, which makes a flip on the way to the queue easy to see.
    static std::shared_ptr<Mesh> Triangle() {
        auto m = std::make_shared<Mesh>();
        m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
        m->SetTriangles({0, 1, 2});
        m->SetUVs({{0, 0}, {0, 1}, {1, 1}});
        m->SetColors({Color::red(), Color::green(), Color::blue()});
        return m;
    }
};

TEST_F(MeshWorld, DrawsEachTriangleThroughTheCameraWithTheQueueTextureOrigin) {
    auto* go = GameObject::Create("Mesh");
    go->AddComponent<MeshFilter>()->sharedMesh = Triangle();
    auto* r = go->AddComponent<MeshRenderer>();
    auto mat = std::make_shared<Material>(Shader::Find("Unlit/Sprite/Transparent"));
    mat->SetColor("_Color", Color{1, 1, 1, 0.5f});
    r->sharedMaterial = mat;
    RenderQueue q = Render();
    ASSERT_EQ(q.commands.size(), 1u);
    const auto& v = q.commands[0].triangles->vertices;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].position, (Vector2{500, 500})) << "the origin at the view centre";
    // Queue y runs downwards: one unit up from the centre is 500 - 100 = 400.
    EXPECT_EQ(v[2].position, (Vector2{600, 400})) << "one unit right and up is 100 px right and up";
    EXPECT_EQ(v[0].uv, (Vector2{0, 1})) << "a mesh's bottom-left texture corner is the queue's bottom left";
    // The v coordinate is turned over as 1 - v, so the mesh's 1 at the top becomes 0.
    EXPECT_EQ(v[1].uv, (Vector2{0, 0}));
    EXPECT_EQ(v[1].color, (Color{0, 1, 0, 0.5f})) << "vertex colour times the material colour";
    EXPECT_TRUE(q.commands[0].triangles->blend);
}

TEST_F(MeshWorld, TheOpaqueShaderDrawsWithoutBlendingAndBadIndicesDropTheirTriangle) {
    auto* go = GameObject::Create("Mesh");
    auto mesh = Triangle();
    // SetTriangles takes the bad list as it is, unlike the file reader, so the dropping happens
    // when drawing. Of eight indices only the first three survive: 7 is past the last vertex, 2,
    // and the final pair lacks a third index.
    mesh->SetTriangles({0, 1, 2, 0, 1, 7, 2, 1});  // the second names no vertex, the last is not whole
    mesh->SetColors({});
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    go->AddComponent<MeshRenderer>()->sharedMaterial =
        std::make_shared<Material>(Shader::Find("Unlit/Sprite/Opaque"));
    RenderQueue q = Render();
    ASSERT_EQ(q.commands.size(), 1u);
    EXPECT_EQ(q.commands[0].triangles->vertices.size(), 3u);
    EXPECT_FALSE(q.commands[0].triangles->blend);
    EXPECT_EQ(q.commands[0].triangles->vertices[0].color, Color::white()) << "no colours: white";
}

TEST_F(MeshWorld, OwnCopiesLeaveTheSharedMeshAndMaterialAlone) {
    auto shared = Triangle();
    auto mat = std::make_shared<Material>(Shader::Find("Unlit/Sprite/Transparent"));
    auto* a = GameObject::Create("A");
    auto* fa = a->AddComponent<MeshFilter>();
    fa->sharedMesh = shared;
    auto* ra = a->AddComponent<MeshRenderer>();
    ra->sharedMaterial = mat;
    // The first call to mesh() makes the filter's own copy and later calls return that same one,
    // so emptying it leaves the shared mesh with its three vertices.
    Mesh* own = fa->mesh();
    own->SetVertices({});
    EXPECT_EQ(shared->vertexCount(), 3) << "the asset is untouched";
    EXPECT_EQ(fa->mesh(), own) << "one copy, kept";
    ra->material()->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(mat->GetTextureOffset("_MainTex"), (Vector2{0, 0}));
    // After material() the renderer's sharedMaterial is the copy, no longer the object assigned
    // above. Code that needs the original must keep its own pointer, as mat does here.
    EXPECT_EQ(ra->sharedMaterial->GetTextureOffset("_MainTex"), (Vector2{0.5f, 0}));
}

TEST_F(MeshWorld, MeshAndMaterialFilesLoadByPath) {
    namespace fs = std::filesystem;
    fs::path dir = h.dataDir() / "res";
    fs::create_directories(dir / "Meshes");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // anything loads it.
    std::ofstream(dir / "Meshes" / "Tri.mesh.json")
        << R"({"vertices": [[0,0,0],[0,1,0],[1,1,0]], "triangles": [0,1,2]})";
    std::ofstream(dir / "Meshes" / "Dark.mat.json")
        << R"({"shader": "Unlit/Sprite/Opaque", "color": "#00000080"})";
    std::ofstream(dir / "Meshes" / "Bad.mat.json") << R"({"shader": "No/Such"})";
    Material::RegisterLoader();
    // The resources path is static and outlives the test, so it is kept here and put back at the
    // end.
    std::string saved = Application::resourcesPath();
    Application::SetResourcesPath(dir.string());
    // Paths leave out the ending; the requested type decides it, .mesh.json for a Mesh and
    // .mat.json for a Material.
    auto mesh = Resources::Load<Mesh>("Meshes/Tri");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->triangles().size(), 3u);
    auto mat = Resources::Load<Material>("Meshes/Dark");
    ASSERT_TRUE(mat);
    EXPECT_FALSE(mat->blend());
    // The last hex pair is the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_EQ(mat->color(), (Color{0, 0, 0, 128.0f / 255}));
    // An unknown shader name fails the whole load and logs an error that names it, instead of
    // giving a material with some default.
    EXPECT_FALSE(Resources::Load<Material>("Meshes/Bad"));
    EXPECT_TRUE(h.log().Contains("no shader named 'No/Such'", LogLevel::Error)) << h.log().Dump();
    Application::SetResourcesPath(saved);
}

TEST(GlobalShaderColors, AreStoredByNameAndUnsetOnesAreClear) {
    Shader::SetGlobalColor("_TestWind", Color{0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(Shader::GetGlobalColor("_TestWind"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(Shader::GetGlobalColor("_NeverSet"), Color::clear());
}

TEST(VertexHelperTest, AStreamGoesInAndComesOutWholeTrianglesOnly) {
    std::vector<UiVertex> stream;
    // Each vertex carries its index as x, so the last one out shows which were kept: 7 / 3 leaves
    // two triangles, ending with vertex 5.
    for (int i = 0; i < 7; ++i) stream.push_back({{static_cast<float>(i), 0}, {}, Color::white()});
    VertexHelper vh(stream);
    EXPECT_EQ(vh.currentVertCount(), 6) << "the seventh vertex is no triangle";
    vh.AddTriangle(0, 1, 9);  // names no vertex: dropped from the stream
    std::vector<UiVertex> out;
    vh.GetUIVertexStream(out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[5].position.x, 5);
}

// Records the stream it is handed and moves every vertex.
class Recorder : public Behaviour, public IMeshModifier {
public:
    // Holds the stream as it arrived; the shift is applied to a copy so that tests can compare the
    // original positions.
    std::vector<UiVertex> seen;
    void ModifyMesh(VertexHelper& vh) override {
        vh.GetUIVertexStream(seen);
        std::vector<UiVertex> moved = seen;
        for (auto& v : moved) v.position = v.position + Vector2{1000, 0};
        // The stream must be read before this, and the clearing must come before the add, or the
        // unmoved triangles would be drawn along with the moved ones.
        vh.Clear();
        vh.AddUIVertexTriangleStream(moved);
    }
};

struct ModifierHook : uitest::UiFixture {};

TEST_F(ModifierHook, ASimpleImageHandsItsModifiersBlTlTrTrBrBlAndDrawsWhatTheyLeave) {
    Image* img = ImageAt("Img", {540, 960}, {100, 40});
    auto* rec = img->gameObject()->AddComponent<Recorder>();
    RenderQueue q = Draw();
    ASSERT_EQ(rec->seen.size(), 6u);
    // Modifiers see positions relative to the image's centre, so a 100x40 image spans -50 to 50
    // and -20 to 20. The two triangles share the diagonal from bottom left to top right, whose
    // corners therefore appear twice.
    const Vector2 want[6] = {{-50, -20}, {-50, 20}, {50, 20}, {50, 20}, {50, -20}, {-50, -20}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rec->seen[i].position, want[i]) << "vertex " << i;
    bool moved = false;
    // Looks through all commands, skipping those without triangles. The bottom-left vertex comes
    // first, and its x is 540 - 50 + 1000 = 1490 once the recorder has moved it.
    for (auto& c : q.commands)
        if (c.triangles && c.triangles->vertices.size() == 6)
            moved = moved || std::fabs(c.triangles->vertices[0].position.x - 1490) < 0.01f;
    EXPECT_TRUE(moved) << "the modified stream is what is drawn";
}

}  // namespace
