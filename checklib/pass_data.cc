// What one pass keeps for the next, apart from the rest so that a checker
// judged in one pass links none of it.
#include "checklib/judge_arguments.h"
#include "checklib/output_stream.h"
#include "platform/platform.h"

namespace checklib_detail {
FeedbackFolderState FeedbackFolder = {nullptr, 0};
}  // namespace checklib_detail

InputStream& PassData() {
  // Constant-initialized: nothing of it is touched before the first call.
  static InputStream stream;
  static bool opened = false;
  if (!opened) {
    opened = true;
    const checklib_detail::PassState& passes = checklib_detail::Passes;
    if (passes.OpenData != nullptr && PassNumber() > 1) {
      passes.OpenData(stream);
    } else {
      stream.State.Role = Answer;
      stream.State.CurrentChar = EndMarker;
    }
  }
  return stream;
}

std::string FeedbackFile(std::string_view name) {
  const checklib_detail::FeedbackFolderState& folder = checklib_detail::FeedbackFolder;
  if (folder.Path == nullptr) return {};
  std::string path(folder.Path, folder.Length);
  path += platform::PathSeparator;
  path += name;
  return path;
}
