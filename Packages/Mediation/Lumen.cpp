/*
 * Keeps the process-wide Sdk in a function-local static pointer that the class's calls share. Get
 * throws while it is empty, so Install has to come first.
 */
#include "Packages/Mediation/Lumen.h"

#include "Engine/Core/Exceptions.h"

namespace lumen {
namespace {

std::unique_ptr<Sdk>& Installed() {
    static std::unique_ptr<Sdk> sdk;
    return sdk;
}

}  // namespace

void Lumen::Install(std::unique_ptr<Sdk> sdk) { Installed() = std::move(sdk); }
void Lumen::Uninstall() { Installed().reset(); }
bool Lumen::IsInstalled() { return Installed() != nullptr; }

Sdk& Lumen::Get() {
    if (!Installed()) throw engine::InvalidOperationException("Lumen must be installed before use.");
    return *Installed();
}

}  // namespace lumen
