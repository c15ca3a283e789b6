#include "RunProgram.h"

#include <windows.h>

namespace test_support {

namespace {

// Closes a handle when it goes out of scope.
class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE handle = nullptr) : handle_(handle) {}
  ~OwnedHandle() { Reset(); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  HANDLE Get() const { return handle_; }
  HANDLE* Out() { return &handle_; }
  void Reset() {
    if (handle_ != nullptr) CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_;
};

}  // namespace

std::string RunProgram(const std::filesystem::path& program, const std::filesystem::path& workingDirectory) {
  const std::wstring name = std::filesystem::path(program).make_preferred().wstring();
  const std::wstring folder = std::filesystem::path(workingDirectory).make_preferred().wstring();
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  OwnedHandle readEnd;
  OwnedHandle writeEnd;
  if (!CreatePipe(readEnd.Out(), writeEnd.Out(), &inherited, 0) ||
      !SetHandleInformation(readEnd.Get(), HANDLE_FLAG_INHERIT, 0))
    return "no pipe\n";

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd.Get();
  startup.hStdError = writeEnd.Get();
  std::wstring commandLine = L"\"" + name + L"\"";
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(name.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                      &startup, &started))
    return "not started, error " + std::to_string(GetLastError()) + "\n";
  OwnedHandle process(started.hProcess);
  OwnedHandle thread(started.hThread);
  writeEnd.Reset();  // the child holds the only writing end now, so the pipe ends with it

  std::string output;
  char chunk[256];
  DWORD count = 0;
  while (ReadFile(readEnd.Get(), chunk, sizeof chunk, &count, nullptr) && count > 0)
    output.append(chunk, count);
  WaitForSingleObject(process.Get(), INFINITE);
  // The C runtime writes "\n" to a pipe as "\r\n": give the text back as it was printed.
  std::erase(output, '\r');
  return output;
}

}  // namespace test_support
