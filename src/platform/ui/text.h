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
  struct LayoutKey {
    std::string text;
    float fontSize = 0;
    glm::vec2 box{0, 0};
    Alignment alignment;
    bool richText = false;
    bool wrap = false;
    float lineSpacing = 0;
    friend bool operator==(const LayoutKey& a, const LayoutKey& b) {
      return a.text == b.text && a.fontSize == b.fontSize && a.box == b.box &&
             a.alignment.horizontal == b.alignment.horizontal &&
             a.alignment.vertical == b.alignment.vertical && a.richText == b.richText &&
             a.wrap == b.wrap && a.lineSpacing == b.lineSpacing;
    }
  };
  const TextLayout& LayoutIn(glm::vec2 box, bool wrapLines) const;

  mutable LayoutKey cachedKey_;
  mutable TextLayout cachedLayout_;
  mutable bool cached_ = false;
};

}  // namespace engine
