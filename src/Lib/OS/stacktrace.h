// Call-stack capture for the debug log's error lines.
#pragma once

#include <string>

// Captures up to maxFrames frames of the caller's stack and returns them as text: the heading
// "Stack trace (most recent call last):" and one entry per frame, the innermost last.
std::string os_StackTraceText(unsigned maxFrames);
