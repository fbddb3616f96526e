#pragma once
// The current frame drawn offscreen and saved as a PNG file.

#include <string>

namespace tessel {

/// Draws the frame at the screen's size and saves it at `path`; false with `error` set when it fails.
bool SaveScreenshotPng(const std::string& path, std::string* error);

}  // namespace tessel
