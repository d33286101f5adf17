#include "Engine/Render/GpuResource.h"

namespace engine {
namespace {

std::uint64_t nextId = 1;

// Never destroyed: resources held by other statics (the white texture) retire during exit.
std::vector<std::uint64_t>& Retired() {
    static auto* retired = new std::vector<std::uint64_t>();
    return *retired;
}

}  // namespace

GpuResource::GpuResource() : id_(nextId++) {}

// A copy is a different resource with its own GPU copy.
GpuResource::GpuResource(const GpuResource&) : id_(nextId++) {}

GpuResource& GpuResource::operator=(const GpuResource&) {
    MarkChanged();
    return *this;
}

GpuResource::~GpuResource() { Retired().push_back(id_); }

void GpuResource::TakeRetiredIds(std::vector<std::uint64_t>& out) {
    out.insert(out.end(), Retired().begin(), Retired().end());
    Retired().clear();
}

}  // namespace engine
