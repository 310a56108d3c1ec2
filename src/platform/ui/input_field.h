#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_action.h"

#include <string>

namespace engine {

// A one-line text entry. A click (or ActivateInputField) focuses it: typed text is appended,
// backspace removes a character, return or a press elsewhere ends the edit. While a field is
// focused the UI system asks for text input (the phone's on-screen keyboard).
class InputField : public Selectable {
 public:
  enum class ContentType { kStandard, kPassword };

  Ref<Text> textComponent;   // shows the value (never as markup)
  Ref<Graphic> placeholder;  // shown while the value is empty
  int characterLimit = 0;    // code points; 0 for none
  ContentType contentType = ContentType::kStandard;

  UiAction<const std::string&> onValueChanged;  // after every change of the value
  UiAction<const std::string&> onEndEdit;       // when a focused edit ends

  [[nodiscard]] const std::string& text() const { return text_; }
  void SetText(std::string text);  // raises onValueChanged when it changes the value
  void SetTextWithoutNotify(std::string text);

  [[nodiscard]] bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // The frame's typing while focused; keys are the engine's lower-case key names.
  void ReceiveTyping(const std::string& typed, bool backspace, bool submit);
  // Brings the text and placeholder graphics up to date (done on every change, and by the
  // layout pass for graphics assigned later).
  void RefreshDisplay() const;

  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override;

 private:
  std::string Clamped(std::string text) const;

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
