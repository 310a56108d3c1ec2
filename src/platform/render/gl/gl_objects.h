#pragma once

// Owning wrappers for the few GL object kinds the backend uses. Only the GL backend includes
// this header; a GL context must be current whenever these are made or destroyed.

#include <string>
#include <utility>

#include <GLES3/gl3.h>

namespace engine::gl {

// Moves the name out and leaves 0 behind, so that a moved-from wrapper deletes nothing.
template <void (*Delete)(GLuint)>
class Handle {
 public:
  Handle() = default;
  explicit Handle(GLuint name) : name_(name) {}
  ~Handle() {
    if (name_ != 0) Delete(name_);
  }
  Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  GLuint get() const { return name_; }

 private:
  GLuint name_ = 0;
};

void DeleteBuffer(GLuint name);
void DeleteVertexArray(GLuint name);
void DeleteTexture(GLuint name);
void DeleteProgram(GLuint name);

using Buffer = Handle<DeleteBuffer>;
using VertexArray = Handle<DeleteVertexArray>;
using Texture = Handle<DeleteTexture>;
using Program = Handle<DeleteProgram>;

Buffer MakeBuffer();
VertexArray MakeVertexArray();

// Points vertex attribute `location` at `components` floats, `offset` bytes into each `stride`;
// `divisor` 1 makes it per instance. The array and buffer to use must be bound.
void FloatAttribute(GLuint location, GLint components, GLsizei stride, std::size_t offset,
                    GLuint divisor);

// Compiles and links; on failure returns an empty program and puts the GL log in `error`.
Program LinkProgram(const char* vertexSource, const char* fragmentSource, std::string* error);

// Blending that keeps the window's alpha at 1, so a compositor never sees through the game.
void BlendStraightAlpha();       // colours with separate alpha (the 3D effects)
void BlendPremultipliedAlpha();  // colours already multiplied by alpha (the interface)
void BlendAdditive();            // colours with separate alpha added onto the picture (glows)

// Replaces a streaming buffer's contents, growing its store only when needed.
void UploadStream(GLenum target, GLuint buffer, const void* data, std::size_t bytes,
                  std::size_t& capacity);

}  // namespace engine::gl
