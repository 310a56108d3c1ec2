/*
 * Holds the value of a one-line entry and pushes it to its graphics. Typing edits a copy of the
 * value, which then takes the same clamp, compare, store, redraw and notify path as a value set
 * from code. The focus flag gates typing and keeps the end-edit event to one per edit.
 */
#include "platform/ui/input_field.h"

#include "platform/engine/game_object.h"
#include "platform/ui/utf8.h"

namespace engine {

std::string InputField::Clamped(std::string text) const {
  if (characterLimit <= 0) return text;
  // The limit counts code points, not bytes, so a multi-byte character is never cut: with limit 3,
  // "héllo" becomes "hél", four bytes.
  const std::u32string codepoints = DecodeUtf8(text);
  if (static_cast<int>(codepoints.size()) <= characterLimit) return text;
  std::string clamped;
  for (int i = 0; i < characterLimit; ++i) AppendUtf8(clamped, codepoints[i]);
  return clamped;
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = Clamped(std::move(text));
}

void InputField::SetText(std::string text) {
  // Clamping before comparing means typing into a full field yields the same value and raises no
  // event.
  text = Clamped(std::move(text));
  if (text == text_) return;
  text_ = std::move(text);
  RefreshDisplay();
  onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  focused_ = true;
  RefreshDisplay();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that deactivates the field again returns early.
  focused_ = false;
  RefreshDisplay();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) {
  ActivateInputField();
}

// Deactivation also comes with a scene being torn down, when end-edit handlers could reach
// objects already gone: the edit just stops.
void InputField::OnDisable() {
  focused_ = false;
}

void InputField::ReceiveTyping(const std::string& typed, bool backspace, bool submit) {
  if (!focused_) return;
  std::string edited = text_;
  if (backspace) PopLastCodepoint(edited);
  // Line breaks and other control characters have no place in a one-line field.
  for (const char32_t c : DecodeUtf8(typed)) {
    if (c >= 0x20 && c != 0x7F) AppendUtf8(edited, c);
  }
  SetText(std::move(edited));
  // Comes after SetText so that onEndEdit receives this frame's typing too.
  if (submit) DeactivateInputField();
}

void InputField::RefreshDisplay() const {
  if (Text* shown = textComponent.get()) {
    shown->richText = false;
    if (contentType == ContentType::kPassword) {
      shown->text.assign(DecodeUtf8(text_).size(), '*');
    } else {
      shown->text = text_;
    }
    shown->showCaret = focused_;
  }
  if (Graphic* hint = placeholder.get()) hint->gameObject().SetActive(text_.empty());
}

}  // namespace engine
