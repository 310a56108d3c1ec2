/*
 * Draws the sweep's summary as a PNG: a bar per chapter for its win rate and a line through the
 * median times to win, on two scales over one plot area. Canvas holds the image as RGB bytes, and
 * its lines and letters all come down to rectangles clipped to the image. WriteSweepChart fixes
 * the time scale first, then paints from back to front: grid, axes, bars with their figures, line,
 * markers. Later fills cover earlier ones, so the order of the calls matters. The file is written
 * last.
 */
#include "bot/sweep/sweep_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_easy_font.h>
#include <stb_image_write.h>

namespace bot {
namespace {

// The margins leave a plot of 800 - 80 - 80 = 640 by 480 - 80 - 110 = 290 pixels, with its bottom
// at y = 370. The bottom margin must hold the rows of text under the axis, the last of which
// starts 84 pixels below it.
constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kLeft = 80;
constexpr int kRight = 80;
constexpr int kTop = 80;
constexpr int kBottom = 110;
constexpr int kStubHeight = 3;  // a bar for a chapter reached and never won

using Rgb = std::array<std::uint8_t, 3>;
constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kInk{40, 40, 48};
constexpr Rgb kGrid{225, 225, 230};
constexpr Rgb kWinBar{76, 175, 80};
constexpr Rgb kWinText{46, 125, 50};  // darker than the bar, to read on white
constexpr Rgb kTimeLine{33, 102, 204};

// An image with the origin at the top-left, as PNG rows run.
class Canvas {
 public:
  Canvas() : pixels_(static_cast<std::size_t>(kWidth * kHeight * 3)) {
    Fill(0, 0, kWidth, kHeight, kPaper);
  }

  // Paints up to but not including x1 and y1. Clipping here lets callers pass corners outside the
  // image; an empty or reversed rectangle paints nothing.
  void Fill(int x0, int y0, int x1, int y1, Rgb colour) {
    for (int y = std::max(0, y0); y < std::min(kHeight, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(kWidth, x1); ++x) Put(x, y, colour);
    }
  }

  void Line(float x0, float y0, float x1, float y1, Rgb colour, int thickness) {
    // At least one step per pixel along the longer axis, so the line has no gaps. The 1 added
    // keeps the division below valid when both ends are the same point.
    const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
      const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
      // Rounds one side down and the other up so that odd widths fit: a thickness of 3 covers x -
      // 1 to x + 1.
      Fill(x - thickness / 2, y - thickness / 2, x + (thickness + 1) / 2, y + (thickness + 1) / 2,
           colour);
    }
  }

  // Text in stb's small bitmap font, `scale` pixels per font pixel, centred on `middle`.
  void CentredText(int middle, int y, const std::string& text, Rgb colour, int scale = 2) {
    // stb takes a mutable, null-terminated string, so the text is copied.
    std::vector<char> mutableText(text.begin(), text.end());
    mutableText.push_back('\0');
    // The width comes in font pixels: 30 of them at scale 2 are 60 on the image, so the text
    // starts 30 left of the middle.
    Text(middle - stb_easy_font_width(mutableText.data()) * scale / 2, y, text, colour, scale);
  }

  // Text in stb's small bitmap font, `scale` pixels per font pixel, from its top-left corner.
  void Text(int x, int y, const std::string& text, Rgb colour, int scale = 2) {
    std::vector<char> quads(text.size() * 2000 + 64);  // generous: stb stops when full
    std::vector<char> mutableText(text.begin(), text.end());
    mutableText.push_back('\0');
    const int count = stb_easy_font_print(0, 0, mutableText.data(), nullptr, quads.data(),
                                          static_cast<int>(quads.size()));
    // Each quad is four vertices of (x, y, z, colour), 16 bytes each.
    for (int q = 0; q < count; ++q) {
      // A quad takes 64 bytes and a vertex four floats, so floats 0 and 1 are the first corner,
      // top-left, and 8 and 9 the third, bottom-right. Those two are enough for a rectangle.
      const auto* vertex = reinterpret_cast<const float*>(quads.data() + q * 64);
      const float left = vertex[0];
      const float top = vertex[1];
      const float right = vertex[8];
      const float bottom = vertex[9];
      Fill(x + static_cast<int>(left * scale), y + static_cast<int>(top * scale),
           x + static_cast<int>(right * scale), y + static_cast<int>(bottom * scale), colour);
    }
  }

  [[nodiscard]] bool Write(const std::string& path) const {
    return stbi_write_png(path.c_str(), kWidth, kHeight, 3, pixels_.data(), kWidth * 3) != 0;
  }

 private:
  // Does no bounds check of its own and relies on Fill's clipping. Rows follow each other, three
  // bytes a pixel: x = 2, y = 1 starts at (800 + 2) * 3 = 2406.
  void Put(int x, int y, Rgb colour) {
    const auto at = static_cast<std::size_t>((y * kWidth + x) * 3);
    std::copy(colour.begin(), colour.end(), pixels_.begin() + static_cast<std::ptrdiff_t>(at));
  }

  std::vector<std::uint8_t> pixels_;
};

// `format` must take exactly one double; a result longer than 31 characters is cut.
std::string Format(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

bool WriteSweepChart(const SweepSummary& summary, const std::string& path, std::string* error) {
  Canvas canvas;
  const int plotWidth = kWidth - kLeft - kRight;
  const int plotHeight = kHeight - kTop - kBottom;
  const int bottom = kHeight - kBottom;
  // Starting above 0 keeps the scale usable when no chapter has a time: it then rounds up to 10,
  // so the division by `longest` below is never by zero.
  double longest = 1;
  for (const ChapterSummary& chapter : summary.chapters) {
    longest = std::max(longest, chapter.medianSeconds);
  }
  // Rounded up to whole tens, so a longest median of 47 s gives an axis that ends at 50 s.
  longest = std::ceil(longest / 10) * 10;

  canvas.Text(kLeft, 16, "WIN RATE (BARS) AND MEDIAN TIME TO WIN (LINE) PER CHAPTER", kInk);
  canvas.Text(kLeft, 38, std::to_string(summary.runs) + " RUNS", kInk);
  for (int step = 0; step <= 4; ++step) {
    const int y = bottom - plotHeight * step / 4;
    canvas.Fill(kLeft, y, kLeft + plotWidth, y + 1, kGrid);
    canvas.Text(kLeft - 52, y - 6, Format("%.0f%%", 25.0 * step), kWinText);
    canvas.Text(kLeft + plotWidth + 8, y - 6, Format("%.0fs", longest * step / 4), kTimeLine);
  }
  // Painted after the grid, so that the axis covers the grid line of step 0, which lies on the
  // same row.
  canvas.Fill(kLeft, kTop, kLeft + 1, bottom, kInk);
  canvas.Fill(kLeft, bottom, kLeft + plotWidth, bottom + 1, kInk);

  const auto count = static_cast<int>(summary.chapters.size());
  // With four chapters a slot is 160 pixels wide and the middles fall at x = 160, 320, 480 and
  // 640.
  const float slot = count == 0 ? 0.0f : static_cast<float>(plotWidth) / static_cast<float>(count);
  std::vector<std::pair<float, float>> timePoints;
  for (int i = 0; i < count; ++i) {
    const ChapterSummary& chapter = summary.chapters[static_cast<std::size_t>(i)];
    const float middle = static_cast<float>(kLeft) + slot * (static_cast<float>(i) + 0.5f);
    // y grows downwards, so the smaller value is the taller bar. A rate of 0.5 gives 145 pixels
    // and a top at 225; a rate of 0 gives the stub, with its top at 367.
    const int barTop =
        std::min(bottom - kStubHeight,
                 bottom - static_cast<int>(std::lround(chapter.winRate() * plotHeight)));
    // A bar takes about 0.6 of its slot, 96 of 160 pixels, which leaves a gap between neighbours.
    const int half = static_cast<int>(slot * 0.3f);
    const int centre = static_cast<int>(middle);
    canvas.Fill(centre - half, barTop, centre + half, bottom, kWinBar);
    // Each bar says its figures: the win rate over it, the time and the runs under the axis.
    canvas.CentredText(centre, barTop - 20, Format("%.0f%%", 100 * chapter.winRate()), kWinText);
    canvas.CentredText(centre, bottom + 10, std::to_string(chapter.chapter), kInk, 3);
    const std::string time =
        chapter.wins > 0 ? Format("MEDIAN %.0fs", chapter.medianSeconds) : "NEVER WON";
    canvas.CentredText(centre, bottom + 38, time, kTimeLine);
    // Short enough for a slot of four chapters of a hundred runs each.
    canvas.CentredText(centre, bottom + 58,
                       "WON " + std::to_string(chapter.wins) + "/" + std::to_string(chapter.runs),
                       kInk);
    // A chapter never won has no time to show, so it gets no point and the line runs straight from
    // the won chapter before it to the next.
    if (chapter.wins > 0) {
      timePoints.emplace_back(
          middle, static_cast<float>(bottom) - static_cast<float>(chapter.medianSeconds / longest) *
                                                   static_cast<float>(plotHeight));
    }
  }
  for (std::size_t i = 1; i < timePoints.size(); ++i) {
    canvas.Line(timePoints[i - 1].first, timePoints[i - 1].second, timePoints[i].first,
                timePoints[i].second, kTimeLine, 3);
  }
  // Drawn after the line to lie on top of it; a single won chapter, which has no line, still shows
  // its marker.
  for (const auto& [x, y] : timePoints) {
    canvas.Fill(static_cast<int>(x) - 5, static_cast<int>(y) - 5, static_cast<int>(x) + 5,
                static_cast<int>(y) + 5, kTimeLine);
  }
  canvas.CentredText(kLeft + plotWidth / 2, bottom + 84, "CHAPTER", kInk);
  // `error` may be null when the caller wants only the result.
  if (!canvas.Write(path)) {
    if (error) *error = "cannot write the chart '" + path + "'";
    return false;
  }
  return true;
}

}  // namespace bot
