#pragma once
// Base of the components that draw something (MeshRenderer, Terrain). The render subsystem
// collects every enabled renderer of an active object each frame.
//
// Materials: SharedMaterials() are the assets named in the scene; Materials() are this
// renderer's own copies, made the first time they are needed, so editing them (a lamp's
// glow, a highlight) never changes another renderer that uses the same asset.

#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // This renderer's own instances, one per shared material.
    std::vector<engine::Material>& Materials();
    // Instance `index`; throws ArgumentOutOfRangeException outside Materials().
    engine::Material& Material(int index);
    const std::vector<std::shared_ptr<engine::Material>>& SharedMaterials() const { return sharedMaterials_; }
    // Replaces the shared materials; the own instances are copied again from them.
    void SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials);

    bool CastShadows() const { return castShadows_; }
    void SetCastShadows(bool cast) { castShadows_ = cast; }

    // World-space box around what this renderer draws; empty when it draws nothing.
    Bounds WorldBounds() const;

    // The highlight drawn around this renderer: a colour turns it on (width in output
    // pixels), nullopt turns it off.
    void SetOutline(std::optional<glm::vec4> colour, float width = 2.0f);
    const engine::Material* OutlineMaterial() const { return outline_ ? &*outline_ : nullptr; }

    // What the render subsystem draws: null draws nothing this frame.
    virtual const Mesh* DrawMesh() const = 0;
    virtual glm::mat4 DrawMatrix() const;

    // Enabled renderers of active objects, in the order they were enabled.
    static const std::vector<Renderer*>& AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Derived renderers whose materials come from elsewhere (Terrain) set them here.
    std::vector<std::shared_ptr<engine::Material>>& SharedMaterialSlots() { return sharedMaterials_; }
    bool castShadows_ = true;

private:
    std::vector<std::shared_ptr<engine::Material>> sharedMaterials_;
    std::vector<engine::Material> instances_;
    bool instancesMade_ = false;
    std::optional<engine::Material> outline_;
};

}  // namespace engine
