/*
 * Maintains the process-wide list of enabled renderers and gives each renderer private copies of
 * its shared materials. Replacing the shared materials only marks the copies stale, and the next
 * Materials call rebuilds them, which drops edits made to the old ones. Bounds are built from the
 * virtual mesh and matrix, so they follow whatever a derived class draws.
 */
#include "Engine/Render/Renderer.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Transform.h"

namespace engine {
namespace {
std::vector<Renderer*>& EnabledList() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

Renderer::Renderer() = default;

// Erasing here as well as in OnDisable keeps a dangling pointer out of the list; erasing an absent
// entry does nothing.
Renderer::~Renderer() { std::erase(EnabledList(), this); }

const std::vector<Renderer*>& Renderer::AllEnabled() { return EnabledList(); }

void Renderer::OnEnable() {
    // The search keeps entries unique, since a renderer listed twice would be drawn twice per
    // frame.
    if (std::find(EnabledList().begin(), EnabledList().end(), this) == EnabledList().end())
        EnabledList().push_back(this);
}

void Renderer::OnDisable() { std::erase(EnabledList(), this); }

std::vector<engine::Material>& Renderer::Materials() {
    if (!instancesMade_) {
        instances_.clear();
        instances_.reserve(sharedMaterials_.size());
        // A null shared slot still yields a default material, so that later materials keep their
        // index and thus their submesh.
        for (const auto& shared : sharedMaterials_) instances_.push_back(shared ? *shared : engine::Material());
        instancesMade_ = true;
    }
    return instances_;
}

engine::Material& Renderer::Material(int index) {
    auto& materials = Materials();
    if (index < 0 || static_cast<std::size_t>(index) >= materials.size())
        throw ArgumentOutOfRangeException("Material index " + std::to_string(index) + " is outside the " +
                                          std::to_string(materials.size()) + " materials of renderer \"" +
                                          gameObject().Name() + "\".");
    return materials[static_cast<std::size_t>(index)];
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
    sharedMaterials_ = std::move(materials);
    // References obtained earlier from Materials or Material hold only until the next call of
    // either, which clears the instances and copies again.
    instancesMade_ = false;
}

glm::mat4 Renderer::DrawMatrix() const { return transform().LocalToWorldMatrix(); }

Bounds Renderer::WorldBounds() const {
    const Mesh* mesh = DrawMesh();
    if (!mesh || mesh->LocalBounds().empty) return {};
    return mesh->LocalBounds().Transformed(DrawMatrix());
}

void Renderer::SetOutline(std::optional<glm::vec4> colour, float width) {
    if (!colour) {
        outline_.reset();
        return;
    }
    // An existing outline material is updated in place, so changing colour or width does not
    // create a new one.
    if (!outline_) outline_.emplace(ShaderKind::Outline);
    outline_->SetColor("_OutlineColor", *colour);
    outline_->SetFloat("_OutlineWidth", width);
}

}  // namespace engine
