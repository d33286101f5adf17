/*
 * Keeps one bit mask per layer, where bit b of masks_[a] says whether layers a and b collide.
 * Layer numbers are checked before they index the array or shift a bit.
 */
#include "Engine/Physics/CollisionMatrix.h"

#include <string>

#include "Engine/Core/Exceptions.h"

namespace engine {

namespace {

void CheckLayer(int layer) {
    if (!IsValidLayer(layer))
        throw ArgumentOutOfRangeException("Layer " + std::to_string(layer) + " is outside 0..31.");
}

}  // namespace

CollisionMatrix::CollisionMatrix() { masks_.fill(AllLayers); }

void CollisionMatrix::SetCollision(int layerA, int layerB, bool collide) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    if (collide) {
        // Both masks change together, so Collides() needs to read just one: layers 3 and 5 set bit
        // 5 of mask 3 and bit 3 of mask 5.
        masks_[layerA] |= LayerBit(layerB);
        masks_[layerB] |= LayerBit(layerA);
    } else {
        masks_[layerA] &= ~LayerBit(layerB);
        masks_[layerB] &= ~LayerBit(layerA);
    }
}

bool CollisionMatrix::Collides(int layerA, int layerB) const {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return (masks_[layerA] & LayerBit(layerB)) != 0;
}

LayerBits CollisionMatrix::MaskOf(int layer) const {
    CheckLayer(layer);
    return masks_[layer];
}

}  // namespace engine
