#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace vantrel2d {

/// A point that can be kept in a container.
class VLVec2 final : public engine::Ref {
public:
    VLVec2() = default;
    explicit VLVec2(const engine::Vec2& point) : value(point) {}
    VLVec2(float x, float y) : value{x, y} {}
    /// Reads "x,y"; a missing coordinate is 0.
    explicit VLVec2(const std::string& text);

    const engine::Vec2& getVec2() const { return value; }
    const engine::Vec2& getPoint() const { return value; }
    void setVec2(const engine::Vec2& point) { value = point; }
    void setVec2(float x, float y) { value = {x, y}; }
    void setPoint(const engine::Vec2& point) { setVec2(point); }
    void setPoint(float x, float y) { setVec2(x, y); }

private:
    engine::Vec2 value;
};

/// A point in space that can be kept in a container.
class VLVec3 final : public engine::Ref {
public:
    VLVec3() = default;
    explicit VLVec3(const engine::Vec3& point) : value(point) {}
    VLVec3(float x, float y, float z) : value{x, y, z} {}

    const engine::Vec3& getVec3() const { return value; }
    const engine::Vec3& getPoint3D() const { return value; }
    void setVec3(const engine::Vec3& point) { value = point; }
    void setVec3(float x, float y, float z) { value = {x, y, z}; }
    void setPoint3D(const engine::Vec3& point) { setVec3(point); }
    void setPoint3D(float x, float y, float z) { setVec3(x, y, z); }

private:
    engine::Vec3 value;
};

/// A size that can be kept in a container.
class VLSize final : public engine::Ref {
public:
    VLSize() = default;
    explicit VLSize(const engine::Size& size) : value(size) {}
    VLSize(float width, float height) : value{width, height} {}

    const engine::Size& getSize() const { return value; }
    void setSize(const engine::Size& size) { value = size; }
    void setSize(float width, float height) { value = {width, height}; }

private:
    engine::Size value;
};

/// A rectangle that can be kept in a container.
class VLRect final : public engine::Ref {
public:
    VLRect() = default;
    explicit VLRect(const engine::Rect& rect) : value(rect) {}

    const engine::Rect& getRect() const { return value; }
    void setRect(const engine::Rect& rect) { value = rect; }
    void setRect(float x, float y, float width, float height) { value = {x, y, width, height}; }

private:
    engine::Rect value;
};

}  // namespace vantrel2d
