#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

#include <string>

namespace engine {

// A text field in DejaVu Sans Bold. Rich text understands <color=...> tags (see
// ParseRichText); user-typed text shown inside rich text goes through EscapeRichText. An
// outline keeps white text readable over the 3D scene. Sizes are in local units.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 30;
  Alignment alignment;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1;
  float outlineWidth = 0;
  Color outlineColor = colors::kBlack;
  // A caret after the last character (a focused input field).
  bool showCaret = false;

  // The lines in the element's current rectangle; cached until something they depend on
  // changes.
  [[nodiscard]] const TextLayout& layout() const;
  // The unwrapped size of the text, for fitting the element to it.
  [[nodiscard]] glm::vec2 preferredSize() const;

  void Paint(UiPainter& painter, const ElementPlacement& placement) const override;

 private:
  // What the cached layout was made from.
  struct LayoutKey {
    std::string text;
    float fontSize = 0;
    glm::vec2 box{0, 0};
    Alignment alignment;
    bool richText = false;
    bool wrap = false;
    float lineSpacing = 0;
    [[nodiscard]] bool Matches(const Text& field, glm::vec2 boxSize, bool wrapLines) const;
  };
  const TextLayout& LayoutIn(glm::vec2 box, bool wrapLines) const;
  // The text's characters into chars_.
  void Characters() const;

  mutable LayoutKey cachedKey_;
  mutable TextLayout cachedLayout_;
  mutable bool cached_ = false;
  // Reused on every layout, so that laying out again allocates nothing once they have grown.
  mutable std::vector<StyledChar> chars_;
  mutable RichTextScratch scratch_;
  mutable TextLayout measured_;  // preferredSize's
};

}  // namespace engine
