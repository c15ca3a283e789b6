#pragma once

// Failing system calls under the real file access and memory query. On Linux a library that
// defines the calls itself and passes them on to the C library: linked into a test program, it is
// that program's; preloaded (LD_PRELOAD), it is the real program's, armed by the environment
// variable ZOK_SYSCALL_FAULT="CALL KIND [NTH]", for example "pread part 1". On Windows the test
// program's imports of their kernel counterparts (CreateFileW, GetFileInformationByHandle, ReadFile,
// WriteFile, CloseHandle, GlobalMemoryStatusEx) are pointed at functions that do the same.
//
// Only the calls on the settings file strike (a path whose last part is zok.zok, and the descriptor
// opened from it), and `read` only on standard input and on a file whose name ends in ".txt", so
// that the test program's own files are left alone.
namespace syscall_faults {

enum class Call { Open, Fstat, Pread, Pwrite, Close, Read, Sysinfo };

enum class Kind {
  Fails,        // -1 with EIO (open: EACCES); a close still releases its descriptor
  ReturnsZero,  // nothing moved
  ReturnsPart,  // only the first 100 bytes moved
  Interrupted,  // -1 with EINTR, nothing moved; Windows has no such thing
};

#ifdef _WIN32
inline constexpr bool kCallsCanBeInterrupted = false;
#else
inline constexpr bool kCallsCanBeInterrupted = true;
#endif

// The nth call (counted from 1 since arming) of `call` strikes, once.
void Arm(Call call, Kind kind, int nth = 1);
void Disarm();

}  // namespace syscall_faults
