#pragma once
// The frame's draw commands in drawing order (first drawn lowest). Clear keeps the commands'
// storage, texts included, so steady frames allocate nothing.

#include <cstddef>
#include <span>
#include <vector>

#include "Engine/UI/UIDrawCommand.h"

namespace engine {

class UIDrawList {
public:
    // A command reset to its defaults apart from the kind and layer; valid until the next Add.
    UIDrawCommand& Add(UIDrawKind kind, UIDrawLayer layer);
    void Clear() { count_ = 0; }

    std::size_t Size() const { return count_; }
    bool Empty() const { return count_ == 0; }
    const UIDrawCommand& operator[](std::size_t i) const { return commands_[i]; }
    std::span<const UIDrawCommand> Commands() const { return {commands_.data(), count_}; }

private:
    std::vector<UIDrawCommand> commands_;
    std::size_t count_ = 0;
};

}  // namespace engine
