/*
 * Keeps a fragment shader's source and uniform values in memory, without any graphics call. The
 * `set` overloads end in `store`, which like `setSource` raises the version, so whoever reads the
 * uniforms can compare numbers to notice a change.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

Shader* Shader::fromFile(const std::string& file) {
    if (auto text = files::read(file)) return make<Shader>(std::move(*text), file);
    reportMissingAsset("shader", file);
    return nullptr;
}

Shader* Shader::grey() {
    return make<Shader>(R"(
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722))), color.a);
})");
}

void Shader::set(std::string_view name, Color color) {
    // Channels are scaled down by 255, so a red of 51 is stored as 0.2.
    store(name, {{color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f}, 4});
}

float Shader::get(std::string_view name) const {
    const auto found = uniforms.find(name);
    return found == uniforms.end() ? 0 : found->second.values[0];
}

void Shader::setSource(std::string fragmentSource) {
    source = std::move(fragmentSource);
    ++version;
}

void Shader::store(std::string_view name, const Uniform& uniform) {
    if (const auto found = uniforms.find(name); found != uniforms.end()) {
        found->second = uniform;
    } else {
        uniforms.emplace(name, uniform);
    }
    // Goes up even when the stored value equals the old one.
    ++version;
}

}  // namespace engine
