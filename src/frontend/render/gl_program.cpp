/*
 * Makes a linked vertex and fragment program, either from a binary kept earlier or from source.
 * The constructor asks the cache first; on a miss or a refused binary it compiles, links, and then
 * stores the result under the same key. The steps share the one program handle, which is 0 until a
 * step creates a program. A GL context has to be current for construction and destruction alike.
 */
#include "frontend/render/gl_program.hpp"

#include <stdexcept>
#include <string>

#include "frontend/render/program_cache.hpp"

namespace mg {
namespace {

std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing NUL. It is 0 when there is no log, and the string
    // then stays a single NUL.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log;
}

GLuint compile(GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The view need not end in a NUL, so its length is passed with the pointer.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log goes away with the shader, so it is read before the delete.
        const std::string log = shaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

bool linked(GLuint program) {
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    return ok == GL_TRUE;
}

// The driver a binary belongs to: another driver, or another version of it, reads none.
std::string driverIdentity() {
    std::string identity;
    for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        if (const auto* text = glGetString(name)) identity += reinterpret_cast<const char*>(text);
        identity += '\n';
    }
    return identity;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
                     const ProgramCache& cache) {
    if (!cache.keeps()) {
        build(vertexSource, fragmentSource);
        return;
    }
    const std::string key = ProgramCache::keyFor(driverIdentity(), vertexSource, fragmentSource);
    if (restore(cache, key)) return;
    build(vertexSource, fragmentSource);
    // Reached only after a successful link, since build throws otherwise; a broken program is
    // never stored.
    keep(cache, key);
}

GlProgram::~GlProgram() {
    if (program) glDeleteProgram(program);
}

bool GlProgram::restore(const ProgramCache& cache, std::string_view key) {
    const auto binary = cache.find(key);
    if (!binary) return false;
    program = glCreateProgram();
    glProgramBinary(program, binary->format, binary->bytes.data(),
                    static_cast<GLsizei>(binary->bytes.size()));
    // A driver refuses a binary it cannot use (updated since, or the file damaged): the
    // program is built from source again and the kept one replaced.
    if (linked(program)) return true;
    // Back to no program, the state build starts from.
    glDeleteProgram(program);
    program = 0;
    return false;
}

void GlProgram::build(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    // The vertex shader is a bare GL name without an owner, so a failing fragment shader must not
    // leave it behind.
    try {
        fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program = glCreateProgram();
    // Set before linking, because the hint takes effect at the next link.
    glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only flagged here; GL frees them once the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (!linked(program)) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        // The destructor does not run when the constructor throws, so the program is deleted here,
        // after its log is read.
        glDeleteProgram(program);
        throw std::runtime_error("shader program does not link: " + log);
    }
}

void GlProgram::keep(const ProgramCache& cache, std::string_view key) const {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // A driver may offer no binary format at all; nothing is stored then and the program still
    // works.
    if (formats <= 0 || length <= 0) return;
    ProgramBinary binary{0, std::vector<std::uint8_t>(static_cast<std::size_t>(length))};
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &binary.format, binary.bytes.data());
    if (written <= 0) return;
    binary.bytes.resize(static_cast<std::size_t>(written));
    cache.store(key, binary);
}

}  // namespace mg
