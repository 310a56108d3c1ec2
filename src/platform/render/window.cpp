#include "platform/render/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

namespace engine {
namespace {

bool InitVideo(std::string* error) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  *error = std::string("SDL video: ") + SDL_GetError();
  return false;
}

void RequestGlesContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

// Mesa keeps caches for the life of the process and frees them never; once SDL unloads the driver
// at exit, a leak checker can no longer see those caches and reports them as leaks. Keeping the
// driver's modules loaded until the process ends costs nothing and keeps the reports clean.
void KeepGlDriverLoaded() {
#if defined(__linux__)
  dl_iterate_phdr(
      [](dl_phdr_info* module, std::size_t, void*) {
        const char* name = module->dlpi_name;
        if (name != nullptr &&
            (std::strstr(name, "_dri.so") != nullptr || std::strstr(name, "EGL_mesa") != nullptr ||
             std::strstr(name, "glapi") != nullptr)) {
          dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
#endif
}

// Adaptive sync first, then plain vsync; false when the driver has neither (or none was asked).
bool TurnOnVsync(bool wanted) {
  if (!wanted) {
    SDL_GL_SetSwapInterval(0);
    return false;
  }
  return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

constexpr int kDefaultRefreshRate = 60;

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string* error) {
  if (!InitVideo(error)) return nullptr;
  RequestGlesContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       settings.size.x, settings.size.y, flags);
  if (window == nullptr) {
    *error = std::string("SDL window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    *error = std::string("OpenGL ES 3 context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  KeepGlDriverLoaded();
  const bool vsync = TurnOnVsync(settings.vsync);
  return std::unique_ptr<Window>(new Window(window, context, vsync));
}

Window::~Window() {
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(window_);
}

void Window::SwapBuffers() {
  SDL_GL_SwapWindow(window_);
}

void Window::WaitUntilDrawn() {
  glFinish();
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
    return kDefaultRefreshRate;
  }
  return mode.refresh_rate;
}

}  // namespace engine
