// Instancing cost of a 100-object template (a root, 9 rows, 90 cells, each with a component holding a
// number, a vector, a text and a reference to its neighbour), against the same tree built by code in the
// same run. Each iteration makes one instance and destroys it at once; "per_instance" is the time of one.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/testing/Harness.h"

namespace {

struct BenchCell : engine::Behaviour {
    int value = 0;
    engine::Vector3 offset;
    std::string label;
    engine::Ref<engine::GameObject> neighbour;
    // The names given here are the keys TemplateText writes under "fields", so renaming one means
    // changing both.
    static void Describe(engine::Reflect<BenchCell>& r) {
        r.Field("value", &BenchCell::value)
            .Field("offset", &BenchCell::offset)
            .Field("label", &BenchCell::label);
        r.Field("neighbour", &BenchCell::neighbour);
    }
};

// One root, 9 rows and 9 * 10 cells make the 100 objects that BM_InstantiateTemplate checks for.
constexpr int kRows = 9, kColumns = 10;

std::string CellName(int row, int column) {
    return "Cell " + std::to_string(row) + "-" + std::to_string(column);
}

// Writes the tree as a flat list in which "parent" is the position of an earlier entry. The root
// is 0, row 0 is 1 and its cells are 2 to 11, so row 1 is 12. The index must go up once for each
// object written, or cells would land under the wrong parent.
std::string TemplateText() {
    std::string s = R"({"objects": [{"name": "Board", "components": [{"type": "BenchCell"}]})";
    int index = 1;
    for (int r = 0; r < kRows; ++r) {
        int rowIndex = index++;
        s += R"(, {"name": "Row )" + std::to_string(r) + R"(", "parent": 0})";
        for (int c = 0; c < kColumns; ++c, ++index) {
            // The path starts below the root, and the last column wraps round to the first: cell
            // 0-9 refers to "Row 0/Cell 0-0".
            std::string neighbour = "Row " + std::to_string(r) + "/" + CellName(r, (c + 1) % kColumns);
            s += R"(, {"name": ")" + CellName(r, c) + R"(", "parent": )" + std::to_string(rowIndex) +
                 R"(, "transform": {"position": [)" + std::to_string(c) + ", " + std::to_string(r) +
                 R"(]}, "components": [{"type": "BenchCell", "fields": {"value": )" + std::to_string(index) +
                 R"(, "offset": [1, 2, 3], "label": "cookie", "neighbour": {"ref": ")" + neighbour +
                 R"("}}}]})";
        }
    }
    return s + "]}";
}

std::shared_ptr<engine::Template> MakeTemplate() {
    // The name must match the "type" in the template text, and it is registered before the text is
    // parsed.
    engine::TypeRegistry::Register<BenchCell>("BenchCell");
    return engine::Template::Parse(TemplateText(), "bench.prefab.json", {});
}

void SetPerInstance(benchmark::State& state) {
    // kIsRate divides the iterations by the measured time and kInvert turns that over into seconds
    // per instance: 1000 iterations in 0.05 s are 20000 per second, shown as 50u.
    state.counters["per_instance"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_InstantiateTemplate(benchmark::State& state) {
    engine::testing::Harness h;
    auto tmpl = MakeTemplate();
    // A tree of another size would make the comparison with BM_BuildByCode meaningless, so the run
    // is given up instead.
    if (!tmpl || tmpl->objectCount() != 100) {
        state.SkipWithError("the bench template did not load");
        return;
    }
    for (auto _ : state) {
        engine::GameObject* go = engine::Instantiate(tmpl);
        benchmark::DoNotOptimize(go);
        engine::DestroyImmediate(go);
    }
    SetPerInstance(state);
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

// The peer: the same tree and values written by hand.
void BM_BuildByCode(benchmark::State& state) {
    engine::testing::Harness h;
    engine::TypeRegistry::Register<BenchCell>("BenchCell");
    for (auto _ : state) {
        engine::GameObject* root;
        {
            // The deferral lasts only for this inner block: the tree is built and its values set
            // inside it, and AwakeTree is called on the root after it has ended.
            engine::World::DeferAwake defer;
            root = engine::GameObject::Create("Board");
            root->AddComponent<BenchCell>();
            int index = 1;
            for (int r = 0; r < kRows; ++r) {
                engine::GameObject* row =
                    engine::GameObject::Create("Row " + std::to_string(r), root->transform());
                // Counts the row just made, so that cell values match those in the template text:
                // the first cell gets 2 in both.
                ++index;
                std::vector<BenchCell*> cells;
                for (int c = 0; c < kColumns; ++c, ++index) {
                    engine::GameObject* cell = engine::GameObject::Create(CellName(r, c), row->transform());
                    cell->transform()->SetLocalPosition({static_cast<float>(c), static_cast<float>(r), 0});
                    auto* b = cell->AddComponent<BenchCell>();
                    b->value = index;
                    b->offset = {1, 2, 3};
                    b->label = "cookie";
                    cells.push_back(b);
                }
                // Neighbours are linked in a second pass because a cell's right-hand neighbour
                // does not exist yet while the cell is being made.
                for (int c = 0; c < kColumns; ++c)
                    cells[c]->neighbour = cells[(c + 1) % kColumns]->gameObject();
            }
        }
        engine::World::Current().AwakeTree(root);
        benchmark::DoNotOptimize(root);
        engine::DestroyImmediate(root);
    }
    SetPerInstance(state);
}
BENCHMARK(BM_BuildByCode)->Unit(benchmark::kMicrosecond);

void BM_InstantiateLiveObject(benchmark::State& state) {
    engine::testing::Harness h;
    auto tmpl = MakeTemplate();
    if (!tmpl) {
        state.SkipWithError("the bench template did not load");
        return;
    }
    // The copies are made from this live object instead of the template. It is built once, outside
    // the timed loop, and stays alive throughout.
    engine::GameObject* original = engine::Instantiate(tmpl);
    for (auto _ : state) {
        engine::GameObject* go = engine::Instantiate(original);
        benchmark::DoNotOptimize(go);
        engine::DestroyImmediate(go);
    }
    SetPerInstance(state);
}
BENCHMARK(BM_InstantiateLiveObject)->Unit(benchmark::kMicrosecond);

void BM_ParseTemplate(benchmark::State& state) {
    engine::testing::Harness h;
    engine::TypeRegistry::Register<BenchCell>("BenchCell");
    // The text is built once, outside the loop, so the time covers parsing it and freeing the
    // result, not putting the string together.
    std::string text = TemplateText();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Template::Parse(text, "bench.prefab.json", {}));
}
BENCHMARK(BM_ParseTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
