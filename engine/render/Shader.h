#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

/// A fragment shader with one node's values for its uniforms. Equal sources share one program, which is built when it
/// is first drawn with; one that does not compile is logged and draws like the standard shader.
///
/// The source is GLSL ES 1.00 and finds these declared, with a default precision:
///
///     uniform sampler2D u_texture;  // premultiplied
///     varying vec2 v_texCoord;
///     varying vec4 v_color;         // premultiplied tint and opacity
///     varying vec2 v_position;      // in world points
class Shader : public Ref {
public:
    struct Uniform {
        std::array<float, 4> values{};
        int count = 0;
    };

    /// The file, if it was read from one, names it in the log should it not compile.
    explicit Shader(std::string fragmentSource, std::string file = {})
        : source(std::move(fragmentSource)), file(std::move(file)) {}
    /// Null if the file is missing.
    static Shader* fromFile(const std::string& file);
    /// Draws in shades of grey.
    static Shader* grey();

    void set(std::string_view name, float x) { store(name, Uniform{{x}, 1}); }
    void set(std::string_view name, Vec2 point) { store(name, Uniform{{point.x, point.y}, 2}); }
    void set(std::string_view name, Vec3 value) { store(name, Uniform{{value.x, value.y, value.z}, 3}); }
    /// A `vec4` with channels from 0 to 1.
    void set(std::string_view name, Color color);
    /// The first component of a uniform; 0 if it was never set.
    float get(std::string_view name) const;

    void setSource(std::string fragmentSource);
    const std::string& getSource() const { return source; }
    /// Empty for a shader that was not read from a file.
    const std::string& getFile() const { return file; }
    const std::map<std::string, Uniform, std::less<>>& getUniforms() const { return uniforms; }
    /// Goes up with every change.
    unsigned getVersion() const { return version; }

private:
    void store(std::string_view name, const Uniform& uniform);

    std::string source;
    std::string file;
    std::map<std::string, Uniform, std::less<>> uniforms;
    unsigned version = 0;
};

}  // namespace engine
