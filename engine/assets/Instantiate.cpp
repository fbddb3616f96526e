/*
 * Creates live object trees from template or scene data, or by cloning a tree that already exists.
 * Both routes work in two passes under World::DeferAwake: first the objects, their transforms and
 * their components, then the field values, which may refer to any object of the new tree. Template
 * data gives references as indices into the object list, while a clone uses a Remap from each
 * source object to its copy. A root that must keep its world pose is attached to its parent only
 * after both passes. Once the defer scope has closed, AwakeTree runs on each root, and results are
 * read back through Ref.
 */
#include "engine/assets/Instantiate.h"

#include <unordered_map>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Field addresses are computed from a Component* turned into void*. The parameter type makes a
// Transform* or other derived pointer convert to Component* first, which can change the address
// under multiple inheritance.
void* Self(Component* c) {
    return static_cast<void*>(c);
}

// A null type means a plain Transform.
std::unique_ptr<Transform> MakeTransform(const TypeInfo* type) {
    if (!type) return std::make_unique<Transform>();
    std::unique_ptr<Component> c = type->create();
    auto* t = dynamic_cast<Transform*>(c.get());
    if (!t) return std::make_unique<Transform>();  // the reader checked the kind; kept safe regardless
    // Ownership passes over only after the cast has succeeded; on the fallback path above, c still
    // owns the object and destroys it.
    c.release();
    return std::unique_ptr<Transform>(t);
}

void Place(Transform* t, Vector3 position, Vector3 euler, Vector3 scale) {
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(euler);
    t->SetLocalScale(scale);
}

// Creates the objects of a file (under DeferAwake held by the caller) and sets every value.
std::vector<GameObject*> Build(const detail::TemplateData& data, Transform* parent, bool worldPositionStays) {
    std::vector<GameObject*> objects(data.objects.size(), nullptr);
    std::vector<size_t> rootsToMove;
    // A parent must come before its children in data.objects: the lookup below reads a slot that
    // this loop has already filled. With parent = 2, object 2 must exist before this one is made.
    for (size_t i = 0; i < data.objects.size(); ++i) {
        const detail::ObjectData& o = data.objects[i];
        // Three cases: a child goes under its object from the file, a root goes straight under the
        // given parent and keeps its stored values as local ones, and a root that keeps its world
        // pose starts unparented and is moved at the end.
        Transform* under = nullptr;
        if (o.parent >= 0)
            under = objects[static_cast<size_t>(o.parent)]->transform();
        else if (parent && !worldPositionStays)
            under = parent;
        else if (parent)
            rootsToMove.push_back(i);
        GameObject* go = GameObject::CreateWithTransform(o.name, under, MakeTransform(o.transformType));
        go->tag = o.tag;
        go->layer = o.layer;
        if (!o.active) go->SetActive(false);
        Place(go->transform(), o.position, o.euler, o.scale);
        for (const detail::ComponentData& c : o.components) {
            Component* added = go->AddComponent(*c.type);
            // The enabled state is set before the caller runs AwakeTree, so waking already sees
            // it.
            if (added && added->IsBehaviour() && !c.enabled)
                static_cast<Behaviour*>(added)->SetEnabled(false);
        }
        objects[i] = go;
    }
    // Values after every object exists, so that references can point forwards.
    for (size_t i = 0; i < data.objects.size(); ++i) {
        const detail::ObjectData& o = data.objects[i];
        GameObject* go = objects[i];
        // Slot 0 holds the transform, whose fields are stored apart, so stored component n lives
        // in slot n + 1.
        detail::ApplyFields(o.transformFields, Self(go->transform()), objects);
        for (size_t n = 0; n < o.components.size(); ++n)
            detail::ApplyFields(o.components[n].fields, Self(go->ComponentAt(n + 1)), objects);
    }
    // Moving comes last because SetParent(parent, true) keeps the world pose the root has at that
    // moment, including anything the fields have just set.
    for (size_t i : rootsToMove) objects[i]->transform()->SetParent(parent, true);
    return objects;
}

// ---- live objects
// --------------------------------------------------------------------------------------------

class Remap {
public:
    // Pairs must be of the same kind, since callers cast the result of Map back to the type they
    // passed in.
    void Add(const Object* from, Object* to) { map_[from->GetInstanceID().Packed()] = to; }
    Object* Map(Object* o) const {
        if (!o) return nullptr;
        auto it = map_.find(o->GetInstanceID().Packed());
        // An object outside the copied tree maps to itself, so a clone goes on referring to the
        // same outside object as its original.
        return it == map_.end() ? o : it->second;
    }

private:
    std::unordered_map<uint64_t, Object*> map_;
};

// Tells whether a list has to be copied element by element. A struct counts as true without a look
// at its members, which costs some speed but can't miss a nested reference.
bool NeedsRemap(const FieldType& t) {
    switch (t.kind) {
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
        case FieldKind::Calls:
        case FieldKind::Struct:
            return true;
        case FieldKind::List:
            return NeedsRemap(*t.element);
        default:
            return false;
    }
}

Value RemapValue(const Value& v, const Remap& m) {
    if (!v.IsObject()) return v;
    return Value(static_cast<const Object*>(m.Map(v.AsObject())));
}

// Copies one field, swapping references into the source tree for their copies. If a button and the
// panel it refers to are cloned together, the new button refers to the new panel.
void CopyValue(const FieldType& t, void* dst, void* src, const Remap& m) {
    switch (t.kind) {
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            t.setRef(dst, m.Map(t.getRef(src)));
            return;
        case FieldKind::List:
            // A list such as one of plain numbers leaves the switch and is copied whole by t.copy
            // below.
            if (!NeedsRemap(*t.element)) break;
            // The target list gets its full size first, so that listAt(dst, i) has an element to
            // write to for each i.
            t.listResize(dst, t.listSize(src));
            for (size_t i = 0; i < t.listSize(src); ++i)
                CopyValue(*t.element, t.listAt(dst, i), t.listAt(src, i), m);
            return;
        case FieldKind::Struct:
            if (t.structFields)
                for (const FieldInfo& f : *t.structFields)
                    CopyValue(*f.type, f.address(dst), f.address(src), m);
            return;
        case FieldKind::Calls: {
            // Bindings are data and come along; listeners were added by code and stay with the original.
            const auto& from = *static_cast<const CallList*>(src);
            auto& to = *static_cast<CallList*>(dst);
            to.bindings = from.bindings;
            for (CallBinding& b : to.bindings) {
                b.target = Ref<GameObject>(static_cast<GameObject*>(m.Map(b.target.Get())));
                b.argument = RemapValue(b.argument, m);
            }
            return;
        }
        default:
            break;
    }
    if (t.copy) t.copy(dst, src);
}

void CopyFields(const TypeInfo& type, Component* to, Component* from, const Remap& m) {
    for (const FieldInfo* f : type.AllFields())
        CopyValue(*f->type, f->address(Self(to)), f->address(Self(from)), m);
}

// Pre-order walk: out[0] is the root, and a parent stands before its children. The clone loop
// relies on both.
void Collect(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) Collect(child->gameObject(), out);
}

// Falls back to the C++ type, so error messages can name an unregistered component too.
std::string TypeNameOf(const Component& c) {
    const TypeInfo* t = TypeRegistry::OfObject(c);
    return t ? t->name : AssetLoaders::TypeName(std::type_index(typeid(c)));
}

}  // namespace

GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent,
                        bool worldPositionStays) {
    if (!original) {
        Debug::LogError("Instantiate: the template is null");
        return nullptr;
    }
    std::vector<GameObject*> objects;
    {
        // The inner scope ends the deferral before AwakeTree is called.
        World::DeferAwake defer;
        objects = Build(original->data(), parent, worldPositionStays);
    }
    if (objects.empty()) return nullptr;
    // Awake code may destroy the object, so the root is held by Ref and read again afterwards;
    // callers should be ready for null.
    Ref<GameObject> root(objects[0]);
    World::Current().AwakeTree(objects[0]);
    return root.Get();
}

std::vector<GameObject*> InstantiateScene(const Template& scene) {
    std::vector<GameObject*> objects;
    {
        World::DeferAwake defer;
        objects = Build(scene.data(), nullptr, false);
    }
    std::vector<Ref<GameObject>> roots;
    for (size_t i = 0; i < objects.size(); ++i)
        if (scene.data().objects[i].parent < 0) roots.emplace_back(objects[i]);
    std::vector<GameObject*> out;
    // Two passes, because waking one root may destroy another. If the third root destroys the
    // first, a single pass would already have put the first in the result.
    for (auto& r : roots)
        if (GameObject* go = r.Get()) World::Current().AwakeTree(go);
    for (auto& r : roots)
        if (GameObject* go = r.Get()) out.push_back(go);
    return out;
}

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Debug::LogError("Instantiate: the original object is null");
        return nullptr;
    }
    std::vector<GameObject*> source;
    Collect(original, source);
    // Check every type first: nothing is created for an object that cannot be copied whole.
    std::vector<const TypeInfo*> transformTypes(source.size(), nullptr);
    for (size_t i = 0; i < source.size(); ++i) {
        GameObject* go = source[i];
        Transform* t = go->transform();
        // The exact type is compared, so a derived transform is caught and must be registered and
        // creatable. A plain one leaves its entry null, which MakeTransform understands.
        if (typeid(*t) != typeid(Transform)) {
            transformTypes[i] = TypeRegistry::OfObject(*t);
            if (!transformTypes[i] || !transformTypes[i]->create) {
                Debug::LogError("Instantiate: '" + go->name + "' has a transform of unregistered type " +
                                TypeNameOf(*t));
                return nullptr;
            }
        }
        for (size_t n = 1; n < go->ComponentCount(); ++n) {
            const TypeInfo* type = TypeRegistry::OfObject(*go->ComponentAt(n));
            if (!type || !type->create) {
                Debug::LogError("Instantiate: '" + go->name + "' has a component of unregistered type " +
                                TypeNameOf(*go->ComponentAt(n)));
                return nullptr;
            }
        }
    }
    std::vector<GameObject*> clones(source.size(), nullptr);
    Remap remap;
    {
        World::DeferAwake defer;
        for (size_t i = 0; i < source.size(); ++i) {
            GameObject* from = source[i];
            Transform* under = nullptr;
            if (i > 0) {
                // The parent was copied earlier (pre-order walk); find it by identity.
                under = static_cast<GameObject*>(remap.Map(from->transform()->parent()->gameObject()))
                            ->transform();
            } else if (!worldPositionStays) {
                // With worldPositionStays the root stays unparented for now, even when a parent
                // was given.
                under = parent;
            }
            GameObject* to =
                GameObject::CreateWithTransform(from->name, under, MakeTransform(transformTypes[i]));
            to->tag = from->tag;
            to->layer = from->layer;
            if (!from->activeSelf()) to->SetActive(false);
            Transform* ft = from->transform();
            if (i == 0 && worldPositionStays) {
                // Without a parent, local and world values are the same, so the source's world
                // pose is written as local. A source at local x = 1 under an unrotated, unscaled
                // parent at x = 10 gives a clone at x = 11.
                to->transform()->SetLocalPosition(ft->position());
                to->transform()->SetLocalRotation(ft->rotation());
                to->transform()->SetLocalScale(ft->lossyScale());
            } else {
                Place(to->transform(), ft->localPosition(), ft->localEulerAngles(), ft->localScale());
            }
            // Object, transform and components are each entered, as a field may refer to any of
            // them. The object entry also serves the parent lookup for later children.
            remap.Add(from, to);
            remap.Add(ft, to->transform());
            for (size_t n = 1; n < from->ComponentCount(); ++n) {
                Component* c = from->ComponentAt(n);
                Component* added = to->AddComponent(*TypeRegistry::OfObject(*c));
                // The copy was made from c's own registered type, so the check on added also
                // covers the cast of c.
                if (added && added->IsBehaviour() && !static_cast<Behaviour*>(c)->enabled())
                    static_cast<Behaviour*>(added)->SetEnabled(false);
                if (added) remap.Add(c, added);
            }
            clones[i] = to;
        }
        // Fields wait until the map is complete; otherwise a reference to an object later in the
        // walk would still lead to the original.
        for (size_t i = 0; i < source.size(); ++i) {
            if (transformTypes[i])
                CopyFields(*transformTypes[i], clones[i]->transform(), source[i]->transform(), remap);
            for (size_t n = 1; n < source[i]->ComponentCount() && n < clones[i]->ComponentCount(); ++n) {
                Component* from = source[i]->ComponentAt(n);
                CopyFields(*TypeRegistry::OfObject(*from), clones[i]->ComponentAt(n), from, remap);
            }
        }
        if (worldPositionStays && parent) clones[0]->transform()->SetParent(parent, true);
    }
    Ref<GameObject> root(clones[0]);
    World::Current().AwakeTree(clones[0]);
    return root.Get();
}

// Clones the whole object that owns the component, children included, then returns the component
// in the same slot of the clone. A component in slot 2 gives the clone's slot 2, and a transform
// is found in slot 0.
Component* InstantiateComponent(Component* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Debug::LogError("Instantiate: the original component is null");
        return nullptr;
    }
    GameObject* from = original->gameObject();
    size_t slot = 0;
    while (slot < from->ComponentCount() && from->ComponentAt(slot) != original) ++slot;
    GameObject* clone = Instantiate(from, parent, worldPositionStays);
    return clone ? clone->ComponentAt(slot) : nullptr;
}

}  // namespace engine
