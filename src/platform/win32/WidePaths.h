#pragma once

#include <string>

namespace platform {

// The running program's executable as the system names it; empty when the system cannot tell.
std::wstring ModulePath();

// A path of the system's as the portable code has it: '/' between folders, and '?' for what the
// ANSI code page lacks.
std::string ShownPath(std::wstring path);

// The path of a file for the wide calls. The program's own folder, when the code page cannot hold
// its name, comes as its shown form: that part is put back as the system named it.
std::wstring WideFilePath(const std::string& path);

}  // namespace platform
