#pragma once
// The physics module in one include.

#include "Engine/Physics/BodyDesc.h"
#include "Engine/Physics/BodyId.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Physics/ForceMode.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/QueryHits.h"
#include "Engine/Physics/ShapeDesc.h"
#include "Engine/Physics/TerrainData.h"
