#pragma once

#include "core/remembered_instances.h"
#include "platform/engine/engine.h"
#include "platform/engine/ref.h"
#include "platform/engine/trace.h"
#include "platform/engine/type_name.h"
#include "platform/ui/canvas.h"

namespace game {

class UIController;

// What the interface root knows of every panel.
class IUIPanel {
 public:
  virtual ~IUIPanel() = default;
  virtual void Init(UIController& uiController) = 0;
  virtual void OpenPanel() = 0;
  virtual void ClosePanel() = 0;
};

// A screen on its own canvas, reached from anywhere through its type: `UIPanelMenu::Open()`.
// A panel is open exactly when its canvas is enabled; opening and closing never (de)activate
// scene objects, so a closed panel's components keep running.
template <class T>
class UIPanel : public engine::Component, public IUIPanel {
 public:
  // The scene's panel of type T: the one that initialised itself, or else the first found
  // among the loaded objects; nullptr when the scene has none. Panels are never created here.
  static T* Instance() {
    Remember();
    if (!_Instance) _Instance = engine::FindObjectOfType<T>();
    return _Instance.get();
  }
  static void Open() {
    if (T* panel = Instance()) panel->OpenPanel();
  }
  static void Close() {
    if (T* panel = Instance()) panel->ClosePanel();
  }
  [[nodiscard]] static bool IsOpen() {
    engine::Canvas* canvas = Canvas.get();
    return canvas && canvas->enabled();
  }

  void OpenPanel() final {
    TraceChange(true, "PanelOpened");
    if (Canvas) Canvas->SetEnabled(true);
    OnOpen();
  }
  void ClosePanel() final {
    TraceChange(false, "PanelClosed");
    OnClose();
    if (Canvas) Canvas->SetEnabled(false);
  }

  void Init(UIController& uiController) override {
    Remember();
    _Instance = static_cast<T*>(this);
    _UIController = &uiController;
    _Canvas = this->gameObject().template GetComponent<engine::Canvas>();
    Canvas = _Canvas;
  }

  static inline engine::Ref<engine::Canvas> Canvas;

 protected:
  virtual void OnOpen() {}
  virtual void OnClose() {}

  UIController* _UIController = nullptr;
  engine::Ref<engine::Canvas> _Canvas;

 private:
  static void Remember() {
    [[maybe_unused]] static const bool added = (RememberedInstances::Add([] {
                                                  _Instance.Reset();
                                                  Canvas.Reset();
                                                }),
                                                true);
  }

  // Only a real change is recorded: opening an open panel opens nothing.
  static void TraceChange(bool open, const char* event) {
    if (IsOpen() == open) return;
    engine::Trace::Record(event, {{"panel", std::string(engine::SimpleTypeName<T>())}});
  }

  static inline engine::Ref<T> _Instance;
};

}  // namespace game
