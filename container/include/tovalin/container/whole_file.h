#pragma once

#include <filesystem>
#include <string>

namespace tovalin::container {

// The file's bytes as they are; false, and text untouched, when it cannot be opened or read.
bool readWholeFile(const std::filesystem::path& path, std::string& text);

}  // namespace tovalin::container
