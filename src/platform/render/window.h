#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title = "Riposte";
  glm::ivec2 size{540, 960};  // portrait, in screen coordinates
  bool resizable = true;
  bool vsync = true;
};

// The game's window and its OpenGL ES 3.0 context, current on the calling thread. Events are
// pumped by the input layer; the window only answers questions about its own state.
class Window {
 public:
  // Nullptr, with the reason in `error`, when SDL cannot make the window or the context (no
  // display, no GLES 3 driver). Set SDL_VIDEODRIVER=offscreen to render without a display.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string* error);

  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void SwapBuffers();
  // Waits until the GL has drawn every frame asked of it. An offscreen window never shows its
  // frames, and without this they pile up in the driver unseen: memory would grow with the run.
  void WaitUntilDrawn();
  glm::ivec2 drawableSize() const;  // pixels, which may exceed the size on high-density screens
  // Whether SwapBuffers waits for the display's refresh: adaptive sync where the driver has it
  // (a late frame shows at once instead of waiting a whole refresh), plain vsync otherwise.
  [[nodiscard]] bool vsync() const { return vsync_; }
  // The refresh rate of the display the window is on, in frames per second; 60 when the
  // display does not say.
  [[nodiscard]] int refreshRate() const;

 private:
  Window(SDL_Window* window, void* context, bool vsync)
      : window_(window), context_(context), vsync_(vsync) {}

  SDL_Window* window_;
  void* context_;  // SDL_GLContext
  bool vsync_;
};

}  // namespace engine
