#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace engine {

// Writes the frame the renderer last drew as a PNG of the window's size. False, with the reason
// in `error`, when the backend keeps no pixels (the null backend) or the file cannot be written.
bool WriteScreenshotPng(Renderer& renderer, const std::string& path, std::string* error);

// Encodes an image as PNG at `path`; the image is written opaque.
bool WritePng(const PixelImage& image, const std::string& path, std::string* error);

}  // namespace engine
