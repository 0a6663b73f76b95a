#pragma once

#include <filesystem>
#include <string>

// A thin layer over the system's dynamic loader. Each thread remembers why its last library
// would not open.
namespace tovalin::container::dynamic {

using Handle = void*;

// Binds every symbol at once and keeps the library's symbols to itself; null when it would not
// open.
Handle open(const std::filesystem::path& path);
// Ignores null.
void close(Handle library);
void* symbol(Handle library, const char* name);

// The system's text for this thread's last open; empty after a success, "nothing has been
// opened yet" before the first.
std::string lastError();
// Whether that failure looked like libraries of different builds.
bool lastFailureIsAMismatch();
// The text to show for this thread's last failed open.
std::string whyItWouldNotOpen();

}  // namespace tovalin::container::dynamic
