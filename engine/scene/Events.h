#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The one finger on the screen. All points are world points.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Whether a node that claims a touch hides it from the nodes drawn beneath it.
enum class Swallow { No, Yes };

enum class KeyCode { None = 0, Back = 6 };

/// A released key on its way down through the listeners.
struct KeyEvent {
    KeyCode code = KeyCode::None;
    bool consumed = false;

    bool isBack() const { return code == KeyCode::Back; }
    /// Keeps the key from the listeners further down.
    void consume() { consumed = true; }
};

}  // namespace engine
