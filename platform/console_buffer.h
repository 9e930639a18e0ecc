// The console's line buffer, the same on every platform: a console line
// goes out in one write, with fewer system calls, and stays whole when the
// console is shared. Only the way bytes leave differs, in WriteConsoleOut.
#ifndef PLATFORM_CONSOLE_BUFFER_H_
#define PLATFORM_CONSOLE_BUFFER_H_

#include <cstddef>

namespace checklib {

namespace platform {

inline constexpr size_t ConsoleBufferSize = 1024;

// Writes the bytes to the console at once, ignoring errors: a closed or
// full console never fails the run. Each platform's own.
void WriteConsoleOut(const char* data, size_t size);
// Writes out what is buffered.
void FlushConsole();
// Drops what is buffered, for a process that starts over.
void ClearConsole();

}  // namespace platform

}  // namespace checklib

#endif  // PLATFORM_CONSOLE_BUFFER_H_
