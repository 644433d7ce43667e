#pragma once
#include <GLES3/gl3.h>

#include <string_view>

namespace mg {

class ProgramCache;

// A linked GLSL ES program; owns the GL object. Taken from the cache when the driver accepts
// the binary kept there, else compiled, linked and kept. Compile and link errors throw
// std::runtime_error with the driver's log.
class GlProgram {
public:
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
              const ProgramCache& cache);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return program; }
    void use() const { glUseProgram(program); }
    // -1 when the uniform is absent or optimised away.
    GLint uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    bool restore(const ProgramCache& cache, std::string_view key);
    void build(std::string_view vertexSource, std::string_view fragmentSource);
    void keep(const ProgramCache& cache, std::string_view key) const;

    GLuint program = 0;
};

}  // namespace mg
