#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// Runs a program without arguments in the given working directory, waits for it, and returns what
// it wrote to its standard output and error; a line saying why when it could not be started.
std::string RunProgram(const std::filesystem::path& program, const std::filesystem::path& workingDirectory);

}  // namespace test_support
