/*
 * Wraps the GL objects that drawing needs: textures, offscreen layers and shader programs.
 * GlPrograms finds a program by its fragment source, builds it on first use, makes it current and
 * sets its uniforms; the programs share one vertex stage and its attribute slots. A texture holds
 * a weak token of its context, so that it can outlive it without touching GL. Constructors leave
 * their objects bound, so callers cannot count on earlier bindings.
 */
#include "engine/render/GlObjects.h"

#include <array>
#include <bit>
#include <cstring>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/core/Log.h"
#include "engine/render/Pixels.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// World coordinates run from 0 to the world size, and u_worldToClip is 2 divided by that size: in
// a world 720 wide, x = 180 becomes 180 * 2 / 720 - 1 = -0.5.
constexpr std::string_view kVertexSource = R"(
uniform vec2 u_worldToClip;
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec2 v_position;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_worldToClip - 1.0, 0.0, 1.0);
    v_position = a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Half floats are too coarse for the texels of a large sheet, and a software renderer has to convert them.
constexpr std::string_view kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_position;
varying vec4 v_color;
varying vec2 v_texCoord;
#line 1
)";

constexpr std::string_view kSolidSource = "void main() { gl_FragColor = v_color; }";
constexpr std::string_view kTexturedSource =
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }";
// A texel alpha of 0.8 under a vertex alpha of 0.5 gives 0.4, which a threshold of 0.5 discards. A
// discarded pixel leaves the stencil buffer alone too, which a merely transparent one would not.
constexpr std::string_view kAlphaTestSource = R"(
uniform float u_threshold;
void main() {
    if (texture2D(u_texture, v_texCoord).a * v_color.a <= u_threshold) discard;
    gl_FragColor = v_color;
})";

/// Returns what the compiler had to say.
std::string attachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 512> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // GL only marks the shader for deletion here; it lives on while attached and goes with the
    // program.
    glDeleteShader(shader);
    return message.data();
}

/// 0 if it does not compile; the log names the file that it came from, if any, and the first thing wrong with it.
GLuint buildProgram(std::string_view fragmentSource, std::string_view file) {
    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, std::string(kVertexSource));
    std::string message =
        attachStage(program, GL_FRAGMENT_SHADER, std::string(kFragmentPreamble).append(fragmentSource));
    // Locations bound by hand take effect only at the next link, so this has to come first. Fixed
    // slots let the programs share one vertex layout.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    // A source that compiles but lacks its main function is refused only by the linker.
    if (message.find_first_not_of(" \n") == std::string::npos) {
        std::array<char, 512> linkMessage{};
        glGetProgramInfoLog(program, linkMessage.size(), nullptr, linkMessage.data());
        message = linkMessage.data();
    }
    message = message.substr(0, message.find('\n'));
    reportMissingAsset("shader", format("%s: %s", file.empty() ? "(not from a file)" : std::string(file).c_str(),
                                        message.empty() ? "does not compile" : message.c_str()));
    glDeleteProgram(program);
    return 0;
}

/// Puts blue first where GL allows it: Mesa's software renderer draws such textures three times as fast.
GLenum arrangeChannels(Pixels& pixels) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions || !std::strstr(extensions, "GL_EXT_texture_format_BGRA8888")) return GL_RGBA;
    // On a little-endian machine the bytes R G B A load as 0xAABBGGRR; the swap gives 0xRRGGBBAA
    // and the rotation 0xAARRGGBB, which is stored as B G R A. Pixels without bytes skip the loop
    // but still get the BGRA format.
    for (uint8_t *pixel = pixels.bytes.data(), *end = pixel + pixels.bytes.size(); pixel != end; pixel += 4) {
        uint32_t word;
        std::memcpy(&word, pixel, sizeof word);
        word = std::rotr(__builtin_bswap32(word), 8);
        std::memcpy(pixel, &word, sizeof word);
    }
    return GL_BGRA_EXT;
}

}  // namespace

GlTexture::GlTexture(Pixels pixels, std::weak_ptr<void> contextToken) : context(std::move(contextToken)) {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLenum order = arrangeChannels(pixels);
    // OpenGL ES 2 wants the internal format to match the format, hence the order twice. A null
    // pointer reserves storage without uploading, which is how a layer gets its sheet.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(order), pixels.width, pixels.height, 0, order, GL_UNSIGNED_BYTE,
                 pixels.bytes.empty() ? nullptr : pixels.bytes.data());
}

GlTexture::~GlTexture() {
    // A lost context takes its textures along, and the same name could by now belong to a texture
    // of another context.
    if (!context.expired()) glDeleteTextures(1, &name);
}

GlLayer::GlLayer(int columns, int rows, const std::weak_ptr<void>& contextToken)
    : width(columns), height(rows), texture(Pixels{columns, rows}, contextToken) {
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &framebuffer);
    // The attachments below go to whichever framebuffer is bound.
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getName(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        logLine("This GL cannot draw through masks");
}

GlLayer::~GlLayer() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
}

void GlLayer::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

int GlPrograms::Program::locate(std::string_view uniform) {
    // A uniform that the program lacks is cached as well, as -1, which the glUniform calls ignore.
    if (const auto known = locations.find(uniform); known != locations.end()) return known->second;
    const std::string key(uniform);
    return locations[key] = glGetUniformLocation(name, key.c_str());
}

GlPrograms::Program& GlPrograms::activate(std::string_view fragmentSource, std::string_view file) {
    auto entry = bySource.find(fragmentSource);
    if (entry == bySource.end()) {
        const GLuint built = buildProgram(fragmentSource, file);
        // A source that fails is stored with the textured program in its place, so it still draws
        // and its error is reported only once.
        entry = bySource.emplace(fragmentSource, Program{built ? built : buildProgram(kTexturedSource, {})}).first;
    }
    Program& program = entry->second;
    glUseProgram(program.name);
    // Uniforms belong to a program, so a new world size reaches each one only when it is next
    // activated.
    glUniform2f(program.locate("u_worldToClip"), 2 / worldSize.width, 2 / worldSize.height);
    return program;
}

void GlPrograms::useSolid() { activate(kSolidSource); }

void GlPrograms::useTextured() { activate(kTexturedSource); }

void GlPrograms::useAlphaTest(float threshold) {
    Program& program = activate(kAlphaTestSource);
    glUniform1f(program.locate("u_threshold"), threshold);
}

void GlPrograms::use(const Shader& shader) {
    constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    Program& program = activate(shader.getSource(), shader.getFile());
    for (const auto& [name, uniform] : shader.getUniforms()) {
        // The count, from 1 to 4, picks the setter: 3 uses index 2, glUniform3fv. The setters act
        // on the program that activate has just made current.
        kSetters[uniform.count - 1](program.locate(name), 1, uniform.values.data());
    }
}

}  // namespace engine
