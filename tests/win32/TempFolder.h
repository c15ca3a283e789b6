/*
 * Gives a test a directory of its own for as long as the object lives: the constructor creates it,
 * File and MakeFile build paths inside it, and the destructor deletes the whole tree.
 */
#pragma once

#include <windows.h>

#include <string>

namespace win32_test {

// A new folder under the user's temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder() {
    wchar_t base[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, base);
    // CreateDirectoryW fails on a name that exists, so the number goes up until one is free: with
    // 5000 taken, 5001 is tried. The folder therefore starts out empty.
    for (unsigned attempt = GetTickCount(); path_.empty(); ++attempt) {
      const std::wstring candidate = std::wstring(base) + L"zok-view-" + std::to_wstring(attempt);
      if (CreateDirectoryW(candidate.c_str(), nullptr)) path_ = candidate;
    }
  }
  ~TempFolder() { Remove(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::wstring& Path() const { return path_; }
  std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }
  // An empty file of that name in the folder.
  std::wstring MakeFile(const std::wstring& name) const {
    const std::wstring path = File(name);
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return path;
  }

 private:
  static void Remove(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = found.cFileName;
        // Following these two entries would recurse into the folder itself and its parent.
        if (name == L"." || name == L"..") continue;
        const std::wstring path = folder + L"\\" + name;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
          Remove(path);
        } else {
          DeleteFileW(path.c_str());
        }
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    // RemoveDirectoryW takes only an empty directory, so the contents go first, and the search
    // handle is closed before this.
    RemoveDirectoryW(folder.c_str());
  }

  std::wstring path_;
};

}  // namespace win32_test
