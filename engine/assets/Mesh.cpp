/*
 * Turns the JSON text of a mesh into a Mesh, checking each list as it reads it. Parse takes the
 * vertices first, because their count bounds the triangle indices and fixes the length of the uv
 * and colour lists. The first problem ends the parse with null and a message that starts with the
 * JSON path of the bad element, so a caller gets a whole mesh or none.
 */
#include "engine/assets/Mesh.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

// Copies exactly `n` numbers to `out`, which must have room for them. The size limit is checked on
// the double, before the narrowing to float. On false, `out` may be partly written: [1, 2, "x"]
// fills two slots and then fails, so callers must drop it.
bool Numbers(const Json& j, size_t n, float* out) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        double d = j[i].get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 1e9) return false;
        out[i] = static_cast<float>(d);
    }
    return true;
}

}  // namespace

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    uv_.clear();
    colors_.clear();
}

std::shared_ptr<Mesh> Mesh::Parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string message) -> std::shared_ptr<Mesh> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return fail("/: bad JSON");
    if (!j.is_object()) return fail("/: expected an object");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "vertices" && it.key() != "triangles" && it.key() != "uv" && it.key() != "colors")
            return fail("/" + it.key() + ": unknown key");
    auto mesh = std::make_shared<Mesh>();
    if (!j.contains("vertices") || !j["vertices"].is_array())
        return fail("/vertices: expected a list of [x, y, z]");
    const Json& vs = j["vertices"];
    if (vs.size() > kMaxVertices) return fail("/vertices: more than " + std::to_string(kMaxVertices));
    for (size_t i = 0; i < vs.size(); ++i) {
        float p[3];
        if (!Numbers(vs[i], 3, p)) return fail("/vertices/" + std::to_string(i) + ": expected [x, y, z]");
        mesh->vertices_.push_back({p[0], p[1], p[2]});
    }
    size_t n = mesh->vertices_.size();
    if (j.contains("triangles")) {
        const Json& ts = j["triangles"];
        if (!ts.is_array() || ts.size() % 3 != 0)
            return fail("/triangles: expected indices, three a triangle");
        for (size_t i = 0; i < ts.size(); ++i) {
            // The type test comes first so that get() runs on integers alone, and the range is
            // checked as long long before the narrowing to int. With 3 vertices, index 2 passes
            // and 3 is refused; with no vertices every index is refused.
            if (!ts[i].is_number_integer() || ts[i].get<long long>() < 0 ||
                ts[i].get<long long>() >= static_cast<long long>(n))
                return fail("/triangles/" + std::to_string(i) + ": expected a vertex index below " +
                            std::to_string(n));
            mesh->triangles_.push_back(ts[i].get<int>());
        }
    }
    if (j.contains("uv")) {
        const Json& us = j["uv"];
        if (!us.is_array() || us.size() != n) return fail("/uv: expected one [u, v] per vertex");
        for (size_t i = 0; i < n; ++i) {
            float p[2];
            if (!Numbers(us[i], 2, p)) return fail("/uv/" + std::to_string(i) + ": expected [u, v]");
            mesh->uv_.push_back({p[0], p[1]});
        }
    }
    if (j.contains("colors")) {
        const Json& cs = j["colors"];
        if (!cs.is_array() || cs.size() != n) return fail("/colors: expected one colour per vertex");
        for (size_t i = 0; i < n; ++i) {
            Color c;
            if (!cs[i].is_string() || !Color::TryParseHtml(cs[i].get_ref<const std::string&>().c_str(), c))
                return fail("/colors/" + std::to_string(i) + ": expected \"#RRGGBB\" or \"#RRGGBBAA\"");
            mesh->colors_.push_back(c);
        }
    }
    return mesh;
}

}  // namespace engine
