// The Windows platform layer where the tests run through a pipe cannot see
// it. On a console the verdict line is written through the console API in
// UTF-16, colours are attributes that keep the background, the attribute
// found at start is restored at exit, and a failure beeps: the console calls
// are replaced by a recording fake. The command line is split by the Windows
// rules, and names that need UTF-16 open: the built checker is started with
// command lines written by hand.
#include <windows.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <string>
#include <vector>

#include "checklib/finish.h"
#include "checklib/messages.h"
#include "platform/platform.h"

// The library's own names, which a test reaches.
using namespace checklib;

namespace {

int Failures = 0;

void Expect(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stdout, "FAILED: %s\n", what);
  ++Failures;
}

// Each call as one entry: "attribute 1C", "text ...", "beep 100 30".
std::vector<std::string> Calls;
unsigned short StartAttribute = 0x1E;  // yellow on blue

std::string Utf8(const wchar_t* text, size_t size) {
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    const unsigned point = static_cast<unsigned>(text[i]);
    if (point < 0x80) {
      out += static_cast<char>(point);
    } else if (point < 0x800) {
      out += static_cast<char>(0xC0 | (point >> 6));
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (point >> 12));
      out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    }
  }
  return out;
}

bool FakeGetAttribute(unsigned short* attribute) {
  *attribute = StartAttribute;
  return true;
}
bool FakeSetAttribute(unsigned short attribute) {
  char entry[32];
  std::snprintf(entry, sizeof entry, "attribute %02X", attribute);
  Calls.push_back(entry);
  return true;
}
bool FakeWriteText(const wchar_t* text, size_t size) {
  Calls.push_back("text " + Utf8(text, size));
  return true;
}
bool FakeBeep(unsigned hertz, unsigned milliseconds) {
  Calls.push_back("beep " + std::to_string(hertz) + " " + std::to_string(milliseconds));
  return true;
}

std::jmp_buf ExitJump;
int ExitCode = -1;
[[noreturn]] void CatchExit(int code) {
  ExitCode = code;
  std::longjmp(ExitJump, 1);
}

// Runs body on the fake console; returns the exit code.
template <typename Body>
int OnConsole(Body body) {
  Calls.clear();
  platform::Console = {FakeGetAttribute, FakeSetAttribute, FakeWriteText, FakeBeep};
  platform::Sys.IsTerminal = [](int) { return 1; };
  platform::Start(0, nullptr);
  platform::SetExitHandler(CatchExit);
  if (setjmp(ExitJump) == 0) body();
  return ExitCode;
}

bool Same(const std::vector<std::string>& expected) {
  if (Calls == expected) return true;
  for (const std::string& call : Calls) std::fprintf(stdout, "  got: %s\n", call.c_str());
  return false;
}

// Runs the command line with standard error on a pipe; the exit code, and
// what came through the pipe in error.
DWORD RunHandles(const std::wstring& line, HANDLE input, bool outputToPipe, HANDLE output,
                 std::string& error);

DWORD RunCommandLine(const std::wstring& line, std::string& error) {
  return RunHandles(line, GetStdHandle(STD_INPUT_HANDLE), true, nullptr, error);
}

// With standard input from the handle.
DWORD RunWithInput(const std::wstring& line, HANDLE input, std::string& error) {
  SetHandleInformation(input, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  return RunHandles(line, input, true, nullptr, error);
}

DWORD RunHandles(const std::wstring& line, HANDLE input, bool outputToPipe, HANDLE output,
                 std::string& error) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  if (!CreatePipe(&read, &write, &inherit, 0)) return 999;
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW start = {};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = input;
  start.hStdOutput = outputToPipe ? write : output;
  start.hStdError = write;
  PROCESS_INFORMATION process = {};
  std::wstring mutableLine = line;
  if (!CreateProcessW(nullptr, mutableLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &start, &process)) {
    return 998;
  }
  CloseHandle(write);
  error.clear();
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) error.append(buffer, got);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  CloseHandle(read);
  return code;
}

std::wstring CheckerPath;

DWORD RunWithOutput(const std::wstring& line, HANDLE output, std::string& error) {
  return RunHandles(line, GetStdHandle(STD_INPUT_HANDLE), false, output, error);
}

// The output file's name as the checker took it from the raw second
// argument, read off its "missing file" message.
std::string OutputNameFrom(const std::wstring& raw) {
  std::string error;
  RunCommandLine(L"\"" + CheckerPath + L"\" nothing-here " + raw + L" nothing-here", error);
  const std::string before =
      "Wrong output format\xD0\x9E\xD1\x82\xD1\x81\xD1\x83\xD1\x82\xD1"
      "\x81\xD1\x82\xD0\xB2\xD1\x83\xD0\xB5\xD1\x82 \xD1\x84\xD0\xB0"
      "\xD0\xB9\xD0\xBB ";
  // A name that cannot be a file's (a quote in it) is a read failure instead.
  const std::string unreadable =
      "OBLOM\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0 \xD1\x87\xD1\x82\xD0\xB5"
      "\xD0\xBD\xD0\xB8\xD1\x8F ";
  const std::string after = " \r\n";
  for (const std::string& start : {before, unreadable}) {
    if (error.compare(0, start.size(), start) == 0 && error.size() >= start.size() + after.size()) {
      return error.substr(start.size(), error.size() - start.size() - after.size());
    }
  }
  return "(unexpected: " + error + ")";
}

// Runs the command line with standard error on a pipe and standard output
// given; the exit code.
DWORD RunWithOutput(const std::wstring& line, HANDLE output, std::string& error);

void CommandLineTests() {
  struct Case {
    const wchar_t* Raw;
    const char* Parsed;
  } const cases[] = {
      {L"\"my out\"", "my out"},      // quotes keep a blank
      {L"a\\\\b", "a\\\\b"},          // backslashes before no quote are literal
      {L"\"a\\\\\\\"b\"", "a\\\"b"},  // 2n+1 backslashes and a quote: n and a quote
      {L"a\\\\\"b c\"", "a\\b c"},    // 2n and a quote: n, and the quote opens
      {L"\"x\"\"y\"", "x\"y"},        // "" inside quotes is a quote
      {L"p\"q r\"s", "pq rs"},        // quotes inside a word
  };
  for (const Case& c : cases) {
    const std::string got = OutputNameFrom(c.Raw);
    if (got != c.Parsed)
      std::fprintf(stdout, "  parsed: [%s], expected [%s]\n", got.c_str(), c.Parsed);
    Expect(got == c.Parsed, "the command line splits by the Windows rules");
  }

  // The program's name as the C runtime takes it: "prog"x is one word, so
  // the three words after it are the three arguments.
  {
    std::string error;
    RunCommandLine(L"\"" + CheckerPath + L"\"x nothing-here out-name nothing-here", error);
    Expect(error.find("out-name") != std::string::npos,
           "a quoted program name runs on to the next blank");
  }

  // A name beyond any code page, with a character outside the BMP: the
  // output and the answer open, and the verdict is ok.
  const std::wstring name = L"\u0442\u0435\u0441\u0442-\U0001F600-\u4E2D.txt";
  HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  Expect(file != INVALID_HANDLE_VALUE, "the test can create a Unicode file name");
  DWORD done = 0;
  WriteFile(file, "1 2 3\r\n", 7, &done, nullptr);
  CloseHandle(file);
  std::string error;
  const DWORD code = RunCommandLine(
      L"\"" + CheckerPath + L"\" nothing \"" + name + L"\" \"" + name + L"\"", error);
  Expect(code == 0 && error == "okOk \r\n", "a Unicode name opens");
  DeleteFileW(name.c_str());
}

std::wstring Here(const wchar_t* name) {
  wchar_t full[MAX_PATH];
  const DWORD length = GetFullPathNameW(name, MAX_PATH, full, nullptr);
  return std::wstring(full, length);
}

bool WriteWhole(const std::wstring& name, const char* bytes, DWORD attributes = 0) {
  HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD done = 0;
  const bool ok = WriteFile(file, bytes, static_cast<DWORD>(std::strlen(bytes)), &done, nullptr);
  CloseHandle(file);
  return ok;
}

std::string ReadWhole(const std::wstring& name) {
  HANDLE file =
      CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "(cannot open)";
  char buffer[4096];
  DWORD got = 0;
  std::string text;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  CloseHandle(file);
  return text;
}

// The pipe server of one run: the output's bytes, a writer's empty write,
// then the documented end, a flush and a disconnect.
DWORD WINAPI ServePipe(void* pipe) {
  const HANDLE handle = static_cast<HANDLE>(pipe);
  if (!ConnectNamedPipe(handle, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) return 1;
  DWORD done = 0;
  WriteFile(handle, "1 2", 3, &done, nullptr);
  WriteFile(handle, "", 0, &done, nullptr);
  WriteFile(handle, " 3\r\n", 4, &done, nullptr);
  FlushFileBuffers(handle);
  DisconnectNamedPipe(handle);
  return 0;
}

// A message-mode pipe's server: "1 2 ", a run of empty messages longer
// than any count a reader might stop at, then "3" and the end.
DWORD WINAPI ServeEmptyMessages(void* pipe) {
  const HANDLE handle = static_cast<HANDLE>(pipe);
  if (!ConnectNamedPipe(handle, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) return 1;
  DWORD done = 0;
  WriteFile(handle, "1 2 ", 4, &done, nullptr);
  for (int i = 0; i < 100; ++i) {
    WriteFile(handle, "", 0, &done, nullptr);
    Sleep(3);
  }
  WriteFile(handle, "3\n", 2, &done, nullptr);
  FlushFileBuffers(handle);
  DisconnectNamedPipe(handle);
  return 0;
}

std::wstring SiblingProgram(const wchar_t* name) {
  std::wstring path = CheckerPath;
  path.erase(path.find_last_of(L"\\/") + 1);
  return path + name;
}

void FileTests() {
  std::string error;
  WriteWhole(L"files-empty", "");
  WriteWhole(L"files-answer", "1 2 3\r\n");

  // A file held by another program without sharing is there: a read
  // failure, never a missing file (an empty answer would pass an empty
  // output).
  {
    HANDLE held = CreateFileW(L"files-answer", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    Expect(held != INVALID_HANDLE_VALUE, "the test can hold the answer");
    const DWORD code =
        RunCommandLine(L"\"" + CheckerPath + L"\" files-empty files-empty files-answer", error);
    Expect(code == 3 && error.find("OBLOM") == 0,
           "a held answer is a failure, not an empty answer");
    const DWORD output =
        RunCommandLine(L"\"" + CheckerPath + L"\" files-empty files-answer files-empty", error);
    Expect(output == 3, "a held output is a read failure, not a missing file");
    CloseHandle(held);
  }

  // A path of 300 characters and more opens.
  {
    std::wstring folder = L"files-long";
    std::wstring full = L"\\\\?\\" + Here(L"files-long");
    CreateDirectoryW(full.c_str(), nullptr);
    for (int i = 0; i < 6; ++i) {
      const std::wstring part = L"\\" + std::wstring(50, static_cast<wchar_t>(L'a' + i));
      folder += part;
      full += part;
      CreateDirectoryW(full.c_str(), nullptr);
    }
    Expect(WriteWhole(full + L"\\out", "1 2 3\r\n"), "the test can write a long path");
    const std::wstring name = folder + L"\\out";
    Expect(name.size() >= 300, "the long path is 300 characters or more");
    const DWORD code = RunCommandLine(
        L"\"" + CheckerPath + L"\" files-empty \"" + name + L"\" files-answer", error);
    Expect(code == 0 && error == "okOk \r\n", "a path of 300 characters opens");
  }

  // A feedback folder given in the \\?\ form, with a trailing separator of
  // either kind, is joined with a backslash.
  {
    CreateDirectoryW(L"files-fb", nullptr);
    const std::wstring icpc = SiblingProgram(L"checker-icpc.exe");
    // A backslash before the closing quote is doubled, or it would escape it.
    for (const wchar_t* tail : {L"", L"\\\\", L"/"}) {
      DeleteFileW(L"files-fb\\judgemessage.txt");
      const std::wstring folder = L"\\\\?\\" + Here(L"files-fb") + tail;
      HANDLE team = CreateFileW(L"files-answer", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
      const DWORD code = RunWithInput(
          L"\"" + icpc + L"\" files-empty files-answer \"" + folder + L"\"", team, error);
      CloseHandle(team);
      const std::string message = ReadWhole(L"files-fb\\judgemessage.txt");
      if (code != 42 || message != "ok: Ok\n") {
        std::fprintf(stdout, "  exit %lu, message [%s], console [%s]\n", code, message.c_str(),
                     error.c_str());
      }
      Expect(code == 42 && message == "ok: Ok\n", "a \\\\?\\ feedback folder takes its files");
    }
  }

  // A named pipe as the output: the server's flush and disconnect are the
  // end of the data, and a writer's empty write is not.
  {
    const wchar_t* pipeName = L"\\\\.\\pipe\\checker-platform-test";
    const HANDLE pipe = CreateNamedPipeW(pipeName, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                         1, 4096, 4096, 0, nullptr);
    Expect(pipe != INVALID_HANDLE_VALUE, "the test can make a named pipe");
    const HANDLE server = CreateThread(nullptr, 0, ServePipe, pipe, 0, nullptr);
    const DWORD code = RunCommandLine(
        L"\"" + CheckerPath + L"\" files-empty " + pipeName + L" files-answer", error);
    WaitForSingleObject(server, INFINITE);
    CloseHandle(server);
    CloseHandle(pipe);
    Expect(code == 0 && error == "okOk \r\n", "a named pipe's disconnect ends its data");
    if (error != "okOk \r\n") std::fprintf(stdout, "  got: %s\n", error.c_str());
  }

  // However many empty writes come, the pipe ends only at its disconnect.
  {
    const wchar_t* pipeName = L"\\\\.\\pipe\\checker-platform-empty";
    const HANDLE pipe = CreateNamedPipeW(pipeName, PIPE_ACCESS_OUTBOUND,
                                         PIPE_TYPE_MESSAGE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    Expect(pipe != INVALID_HANDLE_VALUE, "the test can make a message-mode pipe");
    const HANDLE server = CreateThread(nullptr, 0, ServeEmptyMessages, pipe, 0, nullptr);
    const DWORD code = RunCommandLine(
        L"\"" + CheckerPath + L"\" files-empty " + pipeName + L" files-answer", error);
    WaitForSingleObject(server, INFINITE);
    CloseHandle(server);
    CloseHandle(pipe);
    if (error != "okOk \r\n") std::fprintf(stdout, "  got: %s\n", error.c_str());
    Expect(code == 0 && error == "okOk \r\n", "100 empty writes are not the pipe's end");
  }

  // A feedback folder whose name no folder can have is no pass record:
  // the verdict is named in the judge error, as for any folder that is not
  // there; a name beyond the code page shows as itself in this form.
  {
    const std::wstring icpc = SiblingProgram(L"checker-icpc.exe");
    WriteWhole(L"files-wrong", "1 2 4\r\n");
    for (const wchar_t* folder : {L"a|b", L"a<b", L"a?b", L"\u4E2D-fb"}) {
      HANDLE team = CreateFileW(L"files-wrong", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
      const DWORD code = RunWithInput(
          L"\"" + icpc + L"\" files-empty files-answer \"" + folder + L"\"", team, error);
      CloseHandle(team);
      const std::string said =
          Utf8(folder, std::wcslen(folder)) + "\\judgemessage.txt; the verdict was Wrong Answer";
      if (code != 1 || error.find("cannot write " + said) == std::string::npos) {
        std::fprintf(stdout, "  exit %lu, console [%s]\n", code, error.c_str());
      }
      Expect(code == 1 && error.find("cannot write " + said) != std::string::npos,
             "a feedback folder no folder can be is a judge error naming the verdict");
    }
  }

  // A name in Cyrillic is shown in the code page, as every other text is:
  // through a pipe its glyphs come out as the name's own UTF-8. A name
  // beyond the code page shows its UTF-8 bytes.
  {
    struct Case {
      const wchar_t* Name;
      const char* Shown;
    } const cases[] = {
        {L"\u0442\u0435\u0441\u0442", "\xD1\x82\xD0\xB5\xD1\x81\xD1\x82"},
        {L"\u0401\u0436-1.txt", "\xD0\x81\xD0\xB6-1.txt"},
        // U+4E2D is E4 B8 AD, shown as the glyphs of those bytes.
        {L"\u4E2D", "\xD1\x84\xE2\x95\x95\xD0\xBD"},
    };
    for (const Case& c : cases) {
      const std::string shown = OutputNameFrom(std::wstring(L"\"") + c.Name + L"\"");
      if (shown != c.Shown) std::fprintf(stdout, "  shown: [%s]\n", shown.c_str());
      Expect(shown == c.Shown, "a Unicode name is shown in the code page where it can be");
    }
    // The result file holds the name in code page 866 itself.
    const std::wstring missing = L"\u0442\u0435\u0441\u0442";
    RunCommandLine(
        L"\"" + CheckerPath + L"\" files-empty \"" + missing + L"\" files-answer files-result",
        error);
    const std::string result = ReadWhole(L"files-result");
    Expect(result.find("\xE2\xA5\xE1\xE2") != std::string::npos,
           "the result file names a Cyrillic file in code page 866");
    DeleteFileW(L"files-result");
  }

  // A hidden result file is written over and stays hidden.
  {
    WriteWhole(L"files-result", "old", FILE_ATTRIBUTE_HIDDEN);
    const DWORD code = RunCommandLine(
        L"\"" + CheckerPath + L"\" files-empty files-answer files-answer files-result", error);
    Expect(code == 0 && ReadWhole(L"files-result").find(".Calvore Result Number = 0") == 0,
           "a hidden result file is written");
    Expect((GetFileAttributesW(L"files-result") & FILE_ATTRIBUTE_HIDDEN) != 0,
           "the result file keeps its attributes");
    SetFileAttributesW(L"files-result", FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(L"files-result");
  }

  // checker-cms with no standard output at all: its outcome goes nowhere,
  // as on POSIX, and the evaluation still ends normally.
  {
    const DWORD code = RunWithOutput(
        L"\"" + SiblingProgram(L"checker-cms.exe") + L"\" files-empty files-answer files-answer",
        nullptr, error);
    Expect(code == 0, "checker-cms without standard output exits 0");
  }
}

// Starts the command line with the given standard handles, which alone it
// inherits, as a judge wires each side of a talk.
HANDLE Start(const std::wstring& line, HANDLE input, HANDLE output) {
  SetHandleInformation(input, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  SetHandleInformation(output, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  STARTUPINFOW start = {};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = input;
  start.hStdOutput = output;
  start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process = {};
  std::wstring mutableLine = line;
  const BOOL started = CreateProcessW(nullptr, mutableLine.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &start, &process);
  SetHandleInformation(input, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);
  if (!started) return nullptr;
  CloseHandle(process.hThread);
  return process.hProcess;
}

// How a talk ended: both sides within 30 s, with their exit codes.
struct TalkEnd {
  bool Ended;
  DWORD Interactor, Submission;
};

// Starts the interactor and the submission on the four ends of their pipes,
// which the test then closes, and waits for both; one still waiting after
// 30 s is ended.
TalkEnd RunTalk(const std::wstring& interactorLine, const std::wstring& submissionLine,
                HANDLE toSubmissionRead, HANDLE toSubmissionWrite, HANDLE fromSubmissionRead,
                HANDLE fromSubmissionWrite) {
  const HANDLE interactor = Start(interactorLine, fromSubmissionRead, toSubmissionWrite);
  const HANDLE submission = Start(submissionLine, toSubmissionRead, fromSubmissionWrite);
  for (HANDLE end : {toSubmissionRead, toSubmissionWrite, fromSubmissionRead, fromSubmissionWrite})
    CloseHandle(end);
  Expect(interactor != nullptr && submission != nullptr, "the test can start both sides");
  if (interactor == nullptr || submission == nullptr) return {false, 0, 0};
  const HANDLE both[2] = {interactor, submission};
  TalkEnd end = {WaitForMultipleObjects(2, both, TRUE, 30000) == WAIT_OBJECT_0, 0, 0};
  if (!end.Ended) {
    TerminateProcess(interactor, 9);
    TerminateProcess(submission, 9);
  }
  GetExitCodeProcess(interactor, &end.Interactor);
  GetExitCodeProcess(submission, &end.Submission);
  CloseHandle(interactor);
  CloseHandle(submission);
  return end;
}

// An interactor and a submission on two anonymous pipes, as a Windows judge
// wires them, both writing more than a pipe holds before they read.
void TalkTests() {
  WriteWhole(L"talk-in", "0\n");
  CreateDirectoryW(L"talk-fb", nullptr);
  HANDLE toSubmissionRead = nullptr, toSubmissionWrite = nullptr;
  HANDLE fromSubmissionRead = nullptr, fromSubmissionWrite = nullptr;
  Expect(CreatePipe(&toSubmissionRead, &toSubmissionWrite, nullptr, 0) &&
             CreatePipe(&fromSubmissionRead, &fromSubmissionWrite, nullptr, 0),
         "the test can make two pipes");
  const TalkEnd end =
      RunTalk(L"\"" + SiblingProgram(L"tests\\windows\\talk_interactor.exe") +
                  L"\" talk-in talk-in talk-fb\\",
              L"\"" + SiblingProgram(L"tests\\windows\\talk_submission.exe") + L"\"",
              toSubmissionRead, toSubmissionWrite, fromSubmissionRead, fromSubmissionWrite);
  const bool ended = end.Ended;
  const DWORD interactorCode = end.Interactor, submissionCode = end.Submission;
  const std::string message = ReadWhole(L"talk-fb\\judgemessage.txt");
  if (!ended || interactorCode != 42 || submissionCode != 0) {
    std::fprintf(stdout, "  %s: interactor %lu, submission %lu, message [%s]\n",
                 ended ? "ended" : "still waiting after 30 s", interactorCode, submissionCode,
                 message.c_str());
  }
  Expect(ended && interactorCode == 42 && submissionCode == 0,
         "two sides writing at once never wait for each other");
}

// An interactor that accepts at once, and a submission that reads until
// its input ends: the verdict must end that input, on anonymous pipes and
// on a named pipe as the interactor's output alike.
void TalkEndTests() {
  WriteWhole(L"talk-end-in", "1\n");
  CreateDirectoryW(L"talk-end-fb", nullptr);
  for (const bool named : {false, true}) {
    HANDLE toSubmissionRead = nullptr, toSubmissionWrite = nullptr;
    HANDLE fromSubmissionRead = nullptr, fromSubmissionWrite = nullptr;
    bool made = CreatePipe(&fromSubmissionRead, &fromSubmissionWrite, nullptr, 0) != 0;
    if (named) {
      const wchar_t* const name = L"\\\\.\\pipe\\checker-talk-end";
      toSubmissionWrite = CreateNamedPipeW(name, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                           1, 4096, 4096, 0, nullptr);
      toSubmissionRead = CreateFileW(name, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      made = made && toSubmissionWrite != INVALID_HANDLE_VALUE &&
             toSubmissionRead != INVALID_HANDLE_VALUE;
    } else {
      made = made && CreatePipe(&toSubmissionRead, &toSubmissionWrite, nullptr, 0) != 0;
    }
    Expect(made, "the test can make the talk's pipes");
    if (!made) return;
    const TalkEnd end =
        RunTalk(L"\"" + SiblingProgram(L"tests\\windows\\talk_interactor.exe") +
                    L"\" talk-end-in talk-end-in talk-end-fb\\",
                L"\"" + SiblingProgram(L"tests\\windows\\talk_submission.exe") + L"\" drain",
                toSubmissionRead, toSubmissionWrite, fromSubmissionRead, fromSubmissionWrite);
    const bool ended = end.Ended;
    const DWORD interactorCode = end.Interactor, submissionCode = end.Submission;
    if (!ended || interactorCode != 42 || submissionCode != 0) {
      std::fprintf(stdout, "  %s pipe: %s: interactor %lu, submission %lu\n",
                   named ? "named" : "anonymous", ended ? "ended" : "still waiting after 30 s",
                   interactorCode, submissionCode);
    }
    Expect(ended && interactorCode == 42 && submissionCode == 0,
           named ? "the verdict ends a submission's input on a named pipe"
                 : "the verdict ends a submission's input on an anonymous pipe");
  }
}

}  // namespace

int main() {
  // A wrong answer: its name in light red on the blue background, then the
  // message in the attribute found at start, the line ending in CR LF.
  int code = OnConsole([] { Finish(WrongAnswer, text::TooManyNumbers); });
  Expect(code == 1, "a wrong answer exits with 1");
  Expect(Same({"attribute 1C", "text Wrong Answer", "attribute 1E",
               "text Too many numbers in file \r\n"}),
         "the wrong answer's attribute changes and text");

  Expect(std::string(platform::ProgramName()) == "windows_platform_test",
         "the program's name comes without its folder and .exe");

  // A failure beeps before its line; Cyrillic goes through as UTF-16.
  code = OnConsole([] { Finish(Fail, text::MissingFile + text::Blank); });
  Expect(code == 3, "a failure exits with 3");
  Expect(Same({"beep 100 30", "attribute 1C", "text OBLOM", "attribute 1E",
               "text \xD0\x9E\xD1\x82\xD1\x81\xD1\x83\xD1\x82\xD1\x81\xD1\x82\xD0\xB2\xD1\x83\xD0"
               "\xB5\xD1\x82 \xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB   \r\n"}),
         "the failure beeps first, then its line");

  // A way out in another colour leaves the console as it was found.
  code = OnConsole([] {
    platform::SetColour(11);
    platform::Exit(2);
  });
  Expect(code == 2, "the exit code passes through");
  Expect(Same({"attribute 1B", "attribute 1E"}), "the start attribute is restored at exit");

  // Text longer than the console's line buffer is cut between characters,
  // never inside one.
  code = OnConsole([] {
    std::string line = "x";  // so that the buffer's end falls inside a character
    for (int i = 0; i < 700; ++i) line += "\xD0\x96";  // Ж, two bytes each
    platform::ConsoleBytes(line.data(), line.size());
    platform::ConsoleLineEnd();
    platform::Exit(0);
  });
  std::string written;
  for (const std::string& call : Calls) written += call.substr(5);
  std::string expected = "x";
  for (int i = 0; i < 700; ++i) expected += "\xD0\x96";
  Expect(written == expected + "\r\n", "a long text keeps every character whole");

  // Colour 7 is the start attribute itself, not light grey on black.
  StartAttribute = 0x70;  // black on light grey
  code = OnConsole([] { Finish(WrongAnswer, text::Blank); });
  Expect(Same({"attribute 7C", "text Wrong Answer", "attribute 70", "text   \r\n"}),
         "the background is kept whatever it is");

  // The checker beside this test's folder: build-windows/checker.exe.
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  CheckerPath.assign(self, length);
  for (int up = 0; up < 3; ++up) CheckerPath.erase(CheckerPath.find_last_of(L"\\/"));
  CheckerPath += L"\\checker.exe";
  CommandLineTests();
  FileTests();
  TalkTests();
  TalkEndTests();

  std::fprintf(stdout,
               Failures == 0 ? "windows platform test passed\n" : "windows platform test FAILED\n");
  return Failures == 0 ? 0 : 1;
}
