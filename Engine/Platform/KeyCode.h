#pragma once
// The platform layer reports keys with the engine's own key names.
#include "Engine/Input/KeyCode.h"
