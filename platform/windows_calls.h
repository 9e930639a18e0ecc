// The Win32 calls, types and values that the Windows platform uses, in the
// platform's own namespace. <windows.h> would bring fifty thousand names and
// macros (min, max, ERROR, near, IN, OUT) into a setter's source, which
// includes the library whole; on 64-bit Windows each call is declared here
// instead, bound by assembly name to its import slot (__imp_ReadFile), as a
// dllimport call is, so that a setter's global of the same name takes none.
// The values keep Win32's meaning under names of their own, since a setter
// may have included <windows.h>, whose macros bear the Win32 names.
#ifndef PLATFORM_WINDOWS_CALLS_H_
#define PLATFORM_WINDOWS_CALLS_H_

#if defined(_WIN32)

#if !defined(_WIN64)
#include <windows.h>
#endif

namespace checklib {

namespace platform {

namespace win {

#if defined(_WIN64)

using HANDLE = void*;
using DWORD = unsigned long;
using BOOL = int;
using UINT = unsigned;
using WORD = unsigned short;
using LPTHREAD_START_ROUTINE = DWORD (*)(void*);

union LARGE_INTEGER {
  long long QuadPart;
};
struct OVERLAPPED {
  unsigned long long Internal, InternalHigh;
  DWORD Offset, OffsetHigh;
  HANDLE hEvent;
};
struct COORD {
  short X, Y;
};
struct SMALL_RECT {
  short Left, Top, Right, Bottom;
};
struct CONSOLE_SCREEN_BUFFER_INFO {
  COORD dwSize, dwCursorPosition;
  WORD wAttributes;
  SMALL_RECT srWindow;
  COORD dwMaximumWindowSize;
};

#define CHECKLIB_WIN32_CALL(result, name, parameters) \
  extern result(*const name) parameters __asm__("__imp_" #name);

#else

using ::BOOL;
using ::CONSOLE_SCREEN_BUFFER_INFO;
using ::DWORD;
using ::HANDLE;
using ::LARGE_INTEGER;
using ::LPTHREAD_START_ROUTINE;
using ::OVERLAPPED;
using ::UINT;
using ::WORD;

#define CHECKLIB_WIN32_CALL(result, name, parameters) using ::name;

#endif

CHECKLIB_WIN32_CALL(DWORD, GetLastError, ())
CHECKLIB_WIN32_CALL(HANDLE, CreateFileW,
                    (const wchar_t*, DWORD, DWORD, void*, DWORD, DWORD, HANDLE))
CHECKLIB_WIN32_CALL(BOOL, ReadFile, (HANDLE, void*, DWORD, DWORD*, OVERLAPPED*))
CHECKLIB_WIN32_CALL(BOOL, WriteFile, (HANDLE, const void*, DWORD, DWORD*, OVERLAPPED*))
CHECKLIB_WIN32_CALL(BOOL, CloseHandle, (HANDLE))
CHECKLIB_WIN32_CALL(HANDLE, GetStdHandle, (DWORD))
CHECKLIB_WIN32_CALL(DWORD, GetFileType, (HANDLE))
CHECKLIB_WIN32_CALL(BOOL, GetConsoleMode, (HANDLE, DWORD*))
CHECKLIB_WIN32_CALL(BOOL, GetConsoleScreenBufferInfo, (HANDLE, CONSOLE_SCREEN_BUFFER_INFO*))
CHECKLIB_WIN32_CALL(BOOL, SetConsoleTextAttribute, (HANDLE, WORD))
CHECKLIB_WIN32_CALL(BOOL, WriteConsoleW, (HANDLE, const void*, DWORD, DWORD*, void*))
CHECKLIB_WIN32_CALL(BOOL, Beep, (DWORD, DWORD))
CHECKLIB_WIN32_CALL(void, Sleep, (DWORD))
CHECKLIB_WIN32_CALL(void, ExitProcess, (UINT))
CHECKLIB_WIN32_CALL(wchar_t*, GetCommandLineW, ())
CHECKLIB_WIN32_CALL(DWORD, GetFullPathNameW, (const wchar_t*, DWORD, wchar_t*, wchar_t**))
CHECKLIB_WIN32_CALL(DWORD, GetFileAttributesW, (const wchar_t*))
CHECKLIB_WIN32_CALL(BOOL, DeleteFileW, (const wchar_t*))
CHECKLIB_WIN32_CALL(DWORD, GetTempPathW, (DWORD, wchar_t*))
CHECKLIB_WIN32_CALL(UINT, GetTempFileNameW, (const wchar_t*, const wchar_t*, UINT, wchar_t*))
CHECKLIB_WIN32_CALL(HANDLE, CreateEventW, (void*, BOOL, BOOL, const wchar_t*))
CHECKLIB_WIN32_CALL(BOOL, SetEvent, (HANDLE))
CHECKLIB_WIN32_CALL(DWORD, WaitForSingleObject, (HANDLE, DWORD))
CHECKLIB_WIN32_CALL(DWORD, WaitForMultipleObjects, (DWORD, const HANDLE*, BOOL, DWORD))
CHECKLIB_WIN32_CALL(HANDLE, CreateThread,
                    (void*, unsigned long long, LPTHREAD_START_ROUTINE, void*, DWORD, DWORD*))
CHECKLIB_WIN32_CALL(BOOL, PeekNamedPipe, (HANDLE, void*, DWORD, DWORD*, DWORD*, DWORD*))
CHECKLIB_WIN32_CALL(BOOL, QueryPerformanceCounter, (LARGE_INTEGER*))
CHECKLIB_WIN32_CALL(BOOL, QueryPerformanceFrequency, (LARGE_INTEGER*))

#undef CHECKLIB_WIN32_CALL

inline HANDLE const InvalidHandle = reinterpret_cast<HANDLE>(~static_cast<unsigned long long>(0));
inline constexpr DWORD ShareRead = 1, ShareWrite = 2, ShareDelete = 4;
inline constexpr DWORD GenericRead = 0x80000000, GenericWrite = 0x40000000, AppendData = 4;
inline constexpr DWORD CreateAlways = 2, OpenExisting = 3, OpenAlways = 4;
inline constexpr DWORD AttributeHidden = 2, AttributeSystem = 4, AttributeDirectory = 0x10,
                       AttributeNormal = 0x80, AttributeTemporary = 0x100,
                       InvalidAttributes = 0xFFFFFFFF;
inline constexpr DWORD FlagBackupSemantics = 0x02000000, FlagDeleteOnClose = 0x04000000,
                       FlagSequentialScan = 0x08000000;
inline constexpr DWORD ErrorSuccess = 0, ErrorFileNotFound = 2, ErrorPathNotFound = 3,
                       ErrorHandleEof = 38, ErrorBrokenPipe = 109, ErrorInvalidName = 123,
                       ErrorBadPathname = 161, ErrorFilenameExcedRange = 206,
                       ErrorPipeNotConnected = 233;
inline constexpr DWORD TypePipe = 3;
inline constexpr DWORD StandardInputHandle = static_cast<DWORD>(-10),
                       StandardOutputHandle = static_cast<DWORD>(-11),
                       StandardErrorHandle = static_cast<DWORD>(-12);
inline constexpr DWORD Infinite = 0xFFFFFFFF, WaitObject0 = 0, StackSizeIsReservation = 0x10000;
inline constexpr unsigned MaxPath = 260;
// The C runtime's open flags, which the descriptors' Open takes as on POSIX.
inline constexpr int ReadOnlyFlag = 0, WriteOnlyFlag = 1, AppendFlag = 8, CreateFlag = 0x100,
                     TruncateFlag = 0x200;

}  // namespace win

}  // namespace platform

}  // namespace checklib

#endif

#endif  // PLATFORM_WINDOWS_CALLS_H_
