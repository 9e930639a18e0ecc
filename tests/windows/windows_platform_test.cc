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
#include <string>
#include <vector>

#include "checklib/finish.h"
#include "checklib/messages.h"
#include "platform/platform.h"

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
DWORD RunCommandLine(const std::wstring& line, std::string& error) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  if (!CreatePipe(&read, &write, &inherit, 0)) return 999;
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW start = {};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  start.hStdOutput = write;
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

// The output file's name as the checker took it from the raw second
// argument, read off its "missing file" message.
std::string OutputNameFrom(const std::wstring& raw) {
  std::string error;
  RunCommandLine(L"\"" + CheckerPath + L"\" nothing-here " + raw + L" nothing-here", error);
  const std::string before =
      "Wrong output format\xD0\x9E\xD1\x82\xD1\x81\xD1\x83\xD1\x82\xD1"
      "\x81\xD1\x82\xD0\xB2\xD1\x83\xD0\xB5\xD1\x82 \xD1\x84\xD0\xB0"
      "\xD0\xB9\xD0\xBB ";
  const std::string after = " \r\n";
  if (error.compare(0, before.size(), before) != 0 || error.size() < before.size() + after.size()) {
    return "(unexpected: " + error + ")";
  }
  return error.substr(before.size(), error.size() - before.size() - after.size());
}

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

  std::fprintf(stdout,
               Failures == 0 ? "windows platform test passed\n" : "windows platform test FAILED\n");
  return Failures == 0 ? 0 : 1;
}
