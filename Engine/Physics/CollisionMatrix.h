#pragma once
// Which layers collide with which. Symmetric: a pair either collides both ways or not at all.
// All pairs collide by default. Queries (ray casts, sphere checks) do not consult it.

#include <array>

#include "Engine/Core/Layers.h"

namespace engine {

class CollisionMatrix {
public:
    CollisionMatrix();

    // Throws ArgumentOutOfRangeException for a layer outside 0..31.
    void SetCollision(int layerA, int layerB, bool collide);
    bool Collides(int layerA, int layerB) const;

    // The layers that bodies on `layer` collide with.
    LayerBits MaskOf(int layer) const;

private:
    std::array<LayerBits, LayerCount> masks_;
};

}  // namespace engine
