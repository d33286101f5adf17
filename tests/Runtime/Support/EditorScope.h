#pragma once
// Test helper: runs a scope as if inside the authoring host (engine::Application's editor
// flag), restoring the previous configuration afterwards.

#include "Engine/Core/Application.h"

namespace grell::test {

class EditorScope {
public:
    explicit EditorScope(bool editor = true) : saved_(engine::Application::Config()) {
        engine::ApplicationConfig config = saved_;
        config.isEditor = editor;
        engine::Application::Configure(config);
    }
    ~EditorScope() { engine::Application::Configure(saved_); }
    EditorScope(const EditorScope&) = delete;
    EditorScope& operator=(const EditorScope&) = delete;

private:
    engine::ApplicationConfig saved_;
};

}  // namespace grell::test
