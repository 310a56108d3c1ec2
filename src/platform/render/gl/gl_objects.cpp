/*
 * Wraps the GL calls shared by the render passes: making and deleting objects, building programs,
 * describing vertex attributes, choosing blend modes and streaming data. The functions act on the
 * current GL context and leave their bindings and blend state set, so callers must bind what they
 * need and undo what they do not want to keep.
 */
#include "platform/render/gl/gl_objects.h"

#include <vector>

namespace engine::gl {
namespace {

// The compiler's or linker's message for a shader or a program.
template <void (*GetLength)(GLuint, GLenum, GLint*),
          void (*GetLog)(GLuint, GLsizei, GLsizei*, GLchar*)>
std::string InfoLog(GLuint object) {
  GLint length = 0;
  GetLength(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the terminating zero, but is 0 when there is no log. The extra zeroed char
  // makes that case an empty string.
  std::vector<char> log(static_cast<std::size_t>(length) + 1);
  GetLog(object, length, nullptr, log.data());
  return log.data();
}

std::string ShaderLog(GLuint shader) {
  return InfoLog<glGetShaderiv, glGetShaderInfoLog>(shader);
}
std::string ProgramLog(GLuint program) {
  return InfoLog<glGetProgramiv, glGetProgramInfoLog>(program);
}

// Returns 0 on failure, which GL never uses as a shader name, and deletes the failed shader.
// `error` is written only then and must not be null.
GLuint Compile(GLenum stage, const char* source, std::string* error) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  *error =
      (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + ShaderLog(shader);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

void DeleteBuffer(GLuint name) {
  glDeleteBuffers(1, &name);
}
void DeleteVertexArray(GLuint name) {
  glDeleteVertexArrays(1, &name);
}
void DeleteTexture(GLuint name) {
  glDeleteTextures(1, &name);
}
void DeleteProgram(GLuint name) {
  glDeleteProgram(name);
}

Buffer MakeBuffer() {
  GLuint name = 0;
  glGenBuffers(1, &name);
  return Buffer(name);
}

VertexArray MakeVertexArray() {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  return VertexArray(name);
}

Program LinkProgram(const char* vertexSource, const char* fragmentSource, std::string* error) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (vertex == 0) return {};
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (fragment == 0) {
    // The vertex shader did compile, so it has to be deleted here or it would leak.
    glDeleteShader(vertex);
    return {};
  }
  Program program(glCreateProgram());
  glAttachShader(program.get(), vertex);
  glAttachShader(program.get(), fragment);
  glLinkProgram(program.get());
  // A shader attached to a program is only marked for deletion and goes when the program does, so
  // this is fine before the link result is read.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program.get(), GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return program;
  *error = "link: " + ProgramLog(program.get());
  return {};
}

// Reads from the buffer bound to GL_ARRAY_BUFFER and stores the setting in the bound vertex array,
// so both must be bound. The offset is in bytes; divisor 0 advances per vertex, 1 per instance.
void FloatAttribute(GLuint location, GLint components, GLsizei stride, std::size_t offset,
                    GLuint divisor) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, divisor);
}

void BlendStraightAlpha() {
  glEnable(GL_BLEND);
  // Alpha gets its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void BlendAdditive() {
  glEnable(GL_BLEND);
  // The last two factors leave the target's alpha as it was.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void BlendPremultipliedAlpha() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UploadStream(GLenum target, GLuint buffer, const void* data, std::size_t bytes,
                  std::size_t& capacity) {
  glBindBuffer(target, buffer);
  if (bytes > capacity) {
    // Doubling leaves room for growth: 100 bytes allocate 200, a later 150 fits, and 250 allocates
    // 500. `capacity` must stay with the same buffer between calls.
    capacity = bytes * 2;
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  }
  if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine::gl
