// A stream that a checker writes: NextPassInput, the input of the next pass
// of a problem judged in several passes, and ContestantInput, what an
// interactor says to the submission.
#ifndef CHECKLIB_OUTPUT_STREAM_H_
#define CHECKLIB_OUTPUT_STREAM_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "checklib/compose.h"
#include "checklib/input_stream.h"
#include "checklib/short_string.h"
#include "checklib/write/output_state.h"

namespace checklib {

class OutputStream {
 public:
  // The pieces one after another, as Compose joins them but with no limit on
  // length: texts as their bytes, integers in decimal, reals in their
  // shortest exact form. Write(n, ' ', m, '\n').
  template <typename... Pieces>
  void Write(const Pieces&... pieces) {
    (WritePiece(pieces), ...);
  }
  void WriteBytes(const void* data, std::size_t size);
  // Hands what is buffered to the file; Finish does it too.
  void Flush();
  // Whether anything was ever written (the file was opened).
  bool Opened() const { return State.Opened; }

 private:
  friend checklib_detail::OutputState& checklib_detail::StateOf(OutputStream& stream);
  checklib_detail::OutputState State;

  void WritePiece(std::string_view text) { WriteBytes(text.data(), text.size()); }
  void WritePiece(const char* text) { WritePiece(std::string_view(text)); }
  void WritePiece(const ShortString& text) { WriteBytes(text.Data, text.Length); }
  void WritePiece(char c) { WriteBytes(&c, 1); }
  // A bool would be written as the byte 1: refused, as in Compose.
  template <typename T, std::enable_if_t<std::is_same_v<T, bool>, int> = 0>
  void WritePiece(T) {
    static_assert(!std::is_same_v<T, bool>,
                  "a bool is not a piece to write: write the word, flag ? \"yes\" : \"no\"");
  }
  // Integers straight into the buffer, since a generator writes millions;
  // reals as Compose spells them.
  template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, char> &&
                                             !std::is_same_v<T, bool>,
                                         int> = 0>
  void WritePiece(T value) {
    if constexpr (std::is_signed_v<T>) {
      WriteSigned(static_cast<std::int64_t>(value));
    } else {
      WriteUnsigned(static_cast<std::uint64_t>(value));
    }
  }
  template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
  void WritePiece(T value) {
    WritePiece(Compose(value));
  }
  void WriteSigned(std::int64_t value);
  void WriteUnsigned(std::uint64_t value);
};

// The next pass's input, in a problem judged in several passes (the ICPC
// form's feedback_dir/nextpass.in): written before FinishPass. In the other
// forms, whose judges run one pass, the first write ends the run as Fail.
extern OutputStream NextPassInput;

// What a pass keeps for the checker's next pass, in a problem judged in
// several passes: the judge gives that pass nextpass.in as its input, so
// whatever of the test it still needs must be kept here. Written before
// FinishPass; the submission never sees it (the ICPC form keeps it in the
// feedback folder, which persists between passes). Only the next pass reads
// it: a pass that needs it again keeps it again. In the other forms, the
// first write ends the run as Fail.
extern OutputStream NextPassData;
// What the pass before kept in NextPassData, read as the answer file is (a
// problem in it is Fail); empty in the first pass, when the pass before kept
// nothing, and in the forms with one pass. Opened at the first call.
InputStream& PassData();

// What an interactor writes to the submission it talks with: its standard
// input. Each line goes as it ends, and whatever is left goes before the
// interactor waits for the submission's reply on OutputFile, so neither
// side waits for what the other has not sent. A submission that stops
// reading or exits early is its own fault: what cannot reach it is dropped,
// and the verdict comes from what it wrote (its output's end, read as
// usual). The run's end sends the rest and closes the stream, so that a
// submission still reading sees the end of its input.
extern OutputStream ContestantInput;

// A CMS Communication task runs several processes of the submission, each
// with its own output and input; every other judge, one.
inline constexpr int MaxContestants = 16;
struct ContestantStreams {
  InputStream& Output;  // what the process writes
  OutputStream& Input;  // what it reads
};
// How many processes the interactor talks with: 1 but in such a task.
int ContestantCount();
// Process n, from 0 to ContestantCount() - 1: process 0 is OutputFile and
// ContestantInput. Another n ends the run as Fail. The interactor's writes
// to every process go before it waits for any of them.
ContestantStreams Contestant(int n);

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::Contestant;
using checklib::ContestantCount;
using checklib::ContestantInput;
using checklib::ContestantStreams;
using checklib::MaxContestants;
using checklib::NextPassData;
using checklib::NextPassInput;
using checklib::OutputStream;
using checklib::PassData;

#endif  // CHECKLIB_OUTPUT_STREAM_H_
