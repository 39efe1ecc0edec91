/*
 * Builds shader variants on demand and feeds them their uniforms. Use looks up the program for a
 * shader and a set of feature bits and compiles it if there is none yet. SetUniforms refills the
 * one buffer that the programs read, so its values hold until the next call.
 */
#include "platform/render/gl/shaders.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/render/gl/shader_sources.h"

namespace Platform::Gl {
namespace {

/// In the order of their bits.
constexpr std::string_view FEATURE_NAMES[] = {"LIT",        "SHADOWED", "SOFT_SHADOWS", "POINT_LIGHTS", "TEXTURED",
                                              "REFLECTIVE", "PROBED",   "TRANSPARENT",  "ADDITIVE"};

// GLSL wants #version on the first line, so it leads. Features of 17 have bits 0 and 4 set and
// define LIT and TEXTURED.
std::string Preamble(GLenum stage, unsigned features) {
    std::string text = fmt::format("#version 300 es\n#define MOST_POINT_LIGHTS {}\n", QualityLevel::MOST_POINT_LIGHTS);
    if (stage == GL_VERTEX_SHADER) text += "#define VERTEX\n";
    for (std::size_t bit = 0; bit < std::size(FEATURE_NAMES); ++bit) {
        if (features >> bit & 1) text += fmt::format("#define {}\n", FEATURE_NAMES[bit]);
    }
    return text;
}

std::string ReadLog(GLuint object, decltype(glGetShaderInfoLog) get) {
    char log[1024] = "";
    get(object, sizeof log, nullptr, log);
    return log;
}

GLuint Compile(Shader shader, unsigned features) {
    const GLuint program = glCreateProgram();
    std::string log;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::string source = fmt::format("{}{}{}", Preamble(stage, features), COMMON_SOURCE, SourceOf(shader));
        const char* text = source.c_str();
        const GLuint compiled = glCreateShader(stage);
        glShaderSource(compiled, 1, &text, nullptr);
        glCompileShader(compiled);
        log += ReadLog(compiled, glGetShaderInfoLog);
        glAttachShader(program, compiled);
        glDeleteShader(compiled);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also fails the link, so one check covers both, and the log
    // already holds their messages.
    if (!linked) throw Error("The graphics device refuses a shader: " + log + ReadLog(program, glGetProgramInfoLog));

    // glUniform1i writes to the program in use. A variant without one of these samplers gives
    // location -1, which GL ignores.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "image"), IMAGE_UNIT);
    glUniform1i(glGetUniformLocation(program, "shadowMap"), SHADOW_UNIT);
    glUniform1i(glGetUniformLocation(program, "probe"), PROBE_UNIT);
    return program;
}

}  // namespace

Shaders::~Shaders() {
    for (const auto& [variant, program] : programs) glDeleteProgram(program);
}

void Shaders::Use(Shader shader, unsigned features) {
    // A new entry starts at 0, which is no program's name; if Compile throws, it stays 0 and the
    // next call tries again.
    GLuint& program = programs[{shader, features}];
    if (!program) program = Compile(shader, features);
    glUseProgram(program);
}

void Shaders::SetUniforms(const ViewUniforms& uniforms) {
    Fill(GL_UNIFORM_BUFFER, uniformBuffer, std::span(&uniforms, 1), GL_STREAM_DRAW);
    // A uniform block reads from binding 0 unless told otherwise, so the programs need no setup
    // for this.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniformBuffer);
}

}  // namespace Platform::Gl
