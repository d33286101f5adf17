/*
 * Turns scene JSON into live objects in two stages. ParseScene parses the text and has CheckObject
 * walk the object tree, so a wrong shape or an unknown component type throws before the engine is
 * touched. SceneBuilder then creates the objects depth first, reads their fields, and resolves
 * object references in a last pass. Prepare returns the second stage as a closure for the engine
 * to run later, while BuildFromText runs both stages at once inside a begin/end pair. Install
 * makes Prepare the engine's way of loading a scene by name.
 */
#include "Engine/Core/SceneFile.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/FileRead.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/TypeRegistry.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Structural checks done before anything is unloaded: the shape of every object and that every
// component type exists. Field values are checked while building.
void CheckObject(const json& object, const std::string& file, const std::string& parentPath) {
    if (!object.is_object()) throw DataFileError(file + ": under " + parentPath + ": expected an object.");
    auto nameIt = object.find("name");
    if (nameIt == object.end() || !nameIt->is_string())
        throw DataFileError(file + ": under " + parentPath + ": an object needs a \"name\" text.");
    // The first call passes "/", so "House" becomes "/House" and its child "Door" becomes
    // "/House/Door". Without the special case a root would read "//House".
    std::string path =
        parentPath == "/" ? "/" + nameIt->get<std::string>() : parentPath + "/" + nameIt->get<std::string>();
    static const char* const allowed[] = {"name",     "tag",   "layer",      "active",  "position",
                                          "rotation", "scale", "components", "children"};
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A key that begins with "$" skips this check: "$note" passes here where "note" is
        // refused.
        if (it.key().starts_with("$")) continue;
        if (std::find(std::begin(allowed), std::end(allowed), it.key()) == std::end(allowed))
            throw DataFileError(file + ": object " + path + ": unknown field \"" + it.key() + "\".");
    }
    if (auto components = object.find("components"); components != object.end()) {
        if (!components->is_array())
            throw DataFileError(file + ": object " + path + ": \"components\" must be a list.");
        for (const json& component : *components) {
            // For an entry that is not an object, typeIt is only a placeholder: the test below
            // stops at its first condition and never dereferences it.
            auto typeIt = component.is_object() ? component.find("type") : component.end();
            if (!component.is_object() || typeIt == component.end() || !typeIt->is_string())
                throw DataFileError(file + ": object " + path + ": each component needs a \"type\" text.");
            // BuildObject uses the result of this same lookup without a null test, so it relies on
            // this check having passed.
            if (!TypeRegistry::Instance().FindComponent(typeIt->get<std::string>()))
                throw DataFileError(file + ": object " + path + ": unknown component type \"" +
                                    typeIt->get<std::string>() + "\".");
        }
    }
    if (auto children = object.find("children"); children != object.end()) {
        if (!children->is_array()) throw DataFileError(file + ": object " + path + ": \"children\" must be a list.");
        for (const json& child : *children) CheckObject(child, file, path);
    }
}

// Serves one build of one file. The field readers share context_, and its references are resolved
// only after the last object exists, so a field may name an object that comes later in the file.
class SceneBuilder {
public:
    SceneBuilder(Engine& engine, std::string file) : engine_(engine), context_{std::move(file), true, {}} {}

    // The scene must have passed ParseScene: "objects", "name" and "type" are read below with no
    // test that they are there.
    void Build(const json& scene) {
        for (const json& object : scene["objects"]) BuildObject(object, nullptr);
        ResolveReferences();
    }

private:
    // Builds one object and then its children, parent first. The order inside matters: parent, own
    // fields, components, children, and the active state last.
    GameObject* BuildObject(const json& value, GameObject* parent) {
        std::string name = value["name"].get<std::string>();
        GameObject* object = engine_.CreateGameObject(name);
        // Parented before Path() is read, so error messages carry the full path. Passing false
        // skips the world pose conversion; the local values are set from the file below anyway.
        if (parent) object->transform().SetParent(&parent->transform(), false);
        std::string where = "object " + object->Path();
        JsonFieldReader reader(value, context_, where);
        // Starts from the tag the new object already has, so setting it back changes nothing when
        // the file gives none.
        std::string tag = object->Tag();
        reader.Field("tag", tag);
        object->SetTag(tag);
        ReadLayer(reader, value, *object);
        glm::vec3 position(0.0f), rotation(0.0f), scale(1.0f);
        reader.Field("position", position);
        reader.Field("rotation", rotation);
        reader.Field("scale", scale);
        object->transform().SetLocalPosition(position);
        object->transform().SetLocalEulerAngles(rotation);
        object->transform().SetLocalScale(scale);
        bool active = true;
        reader.Field("active", active);

        if (auto components = value.find("components"); components != value.end()) {
            for (const json& entry : *components) {
                const std::string typeName = entry["type"].get<std::string>();
                const ComponentType* type = TypeRegistry::Instance().FindComponent(typeName);
                Component* component = type->add(*object);
                JsonFieldReader fields(entry, context_, where + ", component " + typeName);
                component->VisitFields(fields);
                // "type" was read straight from the entry and not through the reader, so it has to
                // be named here as known.
                fields.RejectUnknown({"type"});
            }
        }
        if (auto children = value.find("children"); children != value.end())
            for (const json& child : *children) BuildObject(child, object);
        // These four are read without reader.Field, so they are listed by hand. A new object field
        // must also go into the list in CheckObject, or the file is refused before building
        // starts.
        reader.RejectUnknown({"name", "layer", "components", "children"});
        // Set once the components, their fields and the children are in place, so that whatever
        // this triggers meets a complete subtree. Object references are still unresolved at this
        // point.
        object->SetActive(active);
        return object;
    }

    void ReadLayer(JsonFieldReader& reader, const json& value, GameObject& object) {
        auto it = value.find("layer");
        if (it == value.end()) return;
        // The layer may be given as a number or as a name; without the field the object keeps the
        // layer it was created with.
        if (long long number = 0; JsonInteger(*it, 0, 31, number)) {
            object.SetLayer(static_cast<int>(number));
            return;
        }
        if (it->is_string()) {
            int layer = LayerMask::NameToLayer(it->get<std::string>());
            if (layer >= 0) {
                object.SetLayer(layer);
                return;
            }
        }
        // Reached by a number out of range such as 32, by a name with no layer, and by other kinds
        // of value such as true.
        reader.Fail("layer", "a layer number 0-31 or a known layer name", &*it);
    }

    // Splits the path at its first slash: "/House/Door" looks for a root named "House" and then
    // for "Door" below it. For "/House" the rest is empty, and Transform::Find returns the root
    // itself. When several roots share the name, the search moves on to the next one if the rest
    // is not found under the first. Returns null when none fits.
    GameObject* FindByPath(const std::string& path) const {
        std::string_view rest(path);
        while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
        std::size_t slash = rest.find('/');
        std::string_view rootName = rest.substr(0, slash);
        std::string_view below = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        for (const auto& object : engine_.Objects()) {
            if (object->transform().Parent() || object->Name() != rootName || object->IsDestroying()) continue;
            if (Transform* found = object->transform().Find(below)) return &found->gameObject();
        }
        return nullptr;
    }

    void ResolveReferences() {
        for (const PendingReference& reference : context_.references) {
            GameObject* target = FindByPath(reference.path);
            if (!target)
                throw DataFileError(context_.file + ": " + reference.where + ": no object at \"" + reference.path +
                                    "\".");
            // The slot picks what its field can hold from the target. Null here means that the
            // object exists but lacks the wanted component, hence a different message from the one
            // above.
            Object* picked = reference.slot.pick(*target);
            if (!picked)
                throw DataFileError(context_.file + ": " + reference.where + ": the object \"" + reference.path +
                                    "\" has no component of the field's type.");
            reference.slot.set(picked);
        }
    }

    Engine& engine_;
    JsonReadContext context_;
};

// Parser errors are rethrown as DataFileError so that they name the scene. An empty "objects" list
// is valid and gives a scene with no objects.
json ParseScene(const std::string& text, const std::string& displayName) {
    json scene;
    try {
        scene = engine::ParseJson(text);
    } catch (const json::exception& error) {
        throw DataFileError(displayName + ": not valid JSON: " + error.what());
    }
    // The order of the tests matters: "objects" is looked up only once the value is known to be an
    // object that contains it.
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        throw DataFileError(displayName + ": a scene is an object with an \"objects\" list.");
    for (const json& object : scene["objects"]) CheckObject(object, displayName, "/");
    return scene;
}

}  // namespace

// Reading and checking happen now, building when the returned function is called. The closure
// shares ownership of the parsed JSON, so copies of it use one document that lives as long as they
// do. It does not call BeginSceneBuild or EndSceneBuild itself.
Engine::SceneBuild SceneFile::Prepare(const fs::path& file, const std::string& displayName) {
    const FileReadResult read = ReadRegularFile(file, kMaxDataFileBytes);
    if (!read.Ok()) throw DataFileError("Scene file " + displayName + " " + read.Reason() + ".");
    auto scene = std::make_shared<json>(ParseScene(read.bytes, displayName));
    return [scene, displayName](Engine& engine) { SceneBuilder(engine, displayName).Build(*scene); };
}

void SceneFile::BuildFromText(Engine& engine, const std::string& text, const std::string& displayName) {
    // Parsed before BeginSceneBuild, so text that fails the checks leaves the engine as it was.
    json scene = ParseScene(text, displayName);
    engine.BeginSceneBuild();
    try {
        SceneBuilder(engine, displayName).Build(scene);
    } catch (...) {
        // Field values and references are checked only while building, so a build can fail
        // halfway. Each begun build is closed by exactly one of Abandon and End.
        engine.AbandonSceneBuild();
        throw;
    }
    engine.EndSceneBuild();
}

void SceneFile::Install(Engine& engine, fs::path scenesFolder) {
    engine.SetSceneLoader([folder = std::move(scenesFolder)](const std::string& name) {
        // The default folder is worked out at each load, not when the loader is installed.
        fs::path dir = folder.empty() ? Resources::AssetsRoot() / "Scenes" : folder;
        // A scene name is a single path element: "Intro" is accepted, while "Sub/Intro", ".." and
        // an empty name throw before a path is put together.
        bool safe = !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
                    name != "." && name != "..";
        if (!safe) throw DataFileError("Scene '" + name + "' cannot be loaded: not a scene name.");
        fs::path file = dir / (name + ".json");
        std::error_code ec;
        // With the error code overload a failed query returns false instead of throwing, so it is
        // reported as a missing scene.
        if (!fs::is_regular_file(file, ec))
            throw DataFileError("Scene '" + name + "' cannot be loaded: there is no " +
                                (fs::path("Assets/Scenes") / (name + ".json")).string() + ".");
        // Messages show the Assets/Scenes path even when another folder was installed.
        return Prepare(file, (fs::path("Assets/Scenes") / (name + ".json")).string());
    });
}

}  // namespace engine
