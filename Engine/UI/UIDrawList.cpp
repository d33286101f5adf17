/*
 * Hands out draw commands from a vector that grows only when a frame needs more than any before
 * it.
 */
#include "Engine/UI/UIDrawList.h"

#include <utility>

namespace engine {

UIDrawCommand& UIDrawList::Add(UIDrawKind kind, UIDrawLayer layer) {
    if (count_ == commands_.size()) commands_.emplace_back();
    UIDrawCommand& command = commands_[count_++];
    // The string is moved out around the reset, which would otherwise discard its buffer.
    std::string text = std::move(command.text);
    text.clear();
    command = UIDrawCommand{};
    command.text = std::move(text);
    command.kind = kind;
    command.layer = layer;
    return command;
}

}  // namespace engine
