#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "vantrel2d/value/VLNumber.h"
#include "vantrel2d/value/VLString.h"

namespace vantrel2d {

/// How the warnings of the per-resolution and per-definition values speak of what they hold.
struct LayoutKind {
    const char* classSuffix;
    const char* noun;
};

constexpr LayoutKind kindOf(const VLNumber&) { return {"Number", "number"}; }
constexpr LayoutKind kindOf(const engine::Vec2&) { return {"Vec2", "point"}; }
constexpr LayoutKind kindOf(const engine::Size&) { return {"Size", "size"}; }
constexpr LayoutKind kindOf(const engine::Rect&) { return {"Rect", "rect"}; }
constexpr LayoutKind kindOf(const engine::RefPtr<VLString>&) { return {"String", "string"}; }

}  // namespace vantrel2d
