#pragma once
// Marks the pause control that the composition root registers (BasePauseTemplate and its
// derivations). It has no operations of its own.

namespace dorvane::VantorGames::CoreInterfaces {

class IPauseTemplate {
public:
    virtual ~IPauseTemplate() = default;

protected:
    IPauseTemplate() = default;
};

}  // namespace dorvane::VantorGames::CoreInterfaces
