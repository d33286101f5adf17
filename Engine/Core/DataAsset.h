#pragma once
// A data asset: an object whose field values live in a data file under Assets/Resources
// (a JSON object naming its registered type in "$type"), loaded with Resources::Load.

#include "Engine/Core/Object.h"

namespace engine {

class FieldVisitor;

class DataAsset : public Object {
public:
    virtual void VisitFields(FieldVisitor&) {}
};

}  // namespace engine
