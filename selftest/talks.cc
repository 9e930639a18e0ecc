// The talks of an interactor's self-test: the submission's side played on a
// run's pipes, what was said written as a .interaction, and a sample's
// .interaction read back as a talk to play.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/runs.h"
#include "selftest/selftest.h"

namespace checklib {

namespace checklib_detail::selftest {

// The interactor's lines kept of a talk; past them only their bytes count.
constexpr std::size_t KeptBytes = 1 << 20;
// What a flooding submission writes at most.
constexpr long long FloodBytes = 64LL << 20;
constexpr char MoreMark[] = "<... ";

std::string TalkScript(const Talk& talk) {
  std::string script = std::to_string(talk.Reads) + " " + std::to_string(talk.Flood) + " " +
                       std::to_string(talk.FinalWait) + " " +
                       std::to_string(static_cast<long long>(talk.Patience * 1000)) + " " +
                       std::to_string(talk.Steps.size()) + "\n";
  for (const TalkStep& step : talk.Steps) {
    script += std::to_string(step.Wait) + " " + std::to_string(step.Bytes.size()) + "\n";
    script += step.Bytes;
  }
  return script;
}

bool ParseTalk(const std::string& script, Talk& talk) {
  const char* at = script.c_str();
  const char* const end = at + script.size();
  char* next = nullptr;
  auto number = [&](unsigned long long& value) {
    value = std::strtoull(at, &next, 10);
    if (next == at || next >= end) return false;
    at = next + 1;  // the blank or line end after it
    return true;
  };
  unsigned long long reads = 0, flood = 0, wait = 0, patience = 0, steps = 0;
  if (!number(reads) || !number(flood) || !number(wait) || !number(patience) || !number(steps))
    return false;
  talk.Patience = static_cast<double>(patience) / 1000;
  talk.Reads = reads != 0;
  talk.Flood = flood != 0;
  talk.FinalWait = static_cast<std::size_t>(wait);
  talk.Steps.clear();
  for (unsigned long long k = 0; k < steps; ++k) {
    unsigned long long size = 0;
    if (!number(wait) || !number(size) || size > static_cast<unsigned long long>(end - at))
      return false;
    // number() stepped past the line end after the size: the bytes start there.
    talk.Steps.push_back({static_cast<std::size_t>(wait), std::string(at, size)});
    at += size;
  }
  return true;
}

namespace {

// A talk as a .interaction's lines, "<" the interactor's (side 0) and ">"
// the submission's (side 1), each side's unfinished line waiting for its
// end. Kept up to KeptBytes; past that the interactor's bytes are only
// counted, and a line that never ends is kept no further either.
struct TalkLog {
  std::string Said, Open[2];
  long long Dropped = 0;

  // Adds what one side said: the count of lines it ended.
  std::size_t Add(int side, const char* data, std::size_t size) {
    const char mark = side == 0 ? '<' : '>';
    std::string& line = Open[side];
    line.append(data, size);
    std::size_t from = 0, ended = 0;
    for (std::size_t end; (end = line.find('\n', from)) != std::string::npos; from = end + 1) {
      ++ended;
      if (Said.size() < KeptBytes) {
        Said += mark;
        Said.append(line, from, end + 1 - from);
      } else if (side == 0) {
        Dropped += static_cast<long long>(end + 1 - from);
      }
    }
    line.erase(0, from);
    if (line.size() > KeptBytes) {
      if (side == 0) Dropped += static_cast<long long>(line.size());
      line.clear();
    }
    return ended;
  }

  // The talk at its end: the lines left open, then the count of what was
  // not kept.
  std::string Ended() {
    for (int side = 0; side < 2; ++side) {
      if (!Open[side].empty()) Said += (side == 0 ? '<' : '>') + Open[side] + '\n';
    }
    if (Dropped > 0) Said += MoreMark + std::to_string(Dropped) + " bytes more\n";
    return Said;
  }
};

struct Player {
  int To, From;
  bool Reads;
  double Seconds;
  Clock Time;
  TalkLog Log;
  double Patience;
  std::size_t Lines = 0, SinceSent = 0;
  bool Ended = false;  // the interactor's output has ended

  double Left() const { return Seconds - Time.Seconds(); }

  void Heard(const char* data, std::size_t size) { Lines += Log.Add(0, data, size); }

  // Reads what the interactor has written: true when there was something.
  bool Pump() {
    bool got = false;
    char buffer[65536];
    while (!Ended) {
      const long long n = platform::TalkRead(From, buffer, sizeof buffer);
      if (n == platform::TalkWaits) break;
      if (n <= 0) {
        Ended = true;
        break;
      }
      got = true;
      Heard(buffer, static_cast<std::size_t>(n));
    }
    return got;
  }

  // Listens until the interactor has written `lines` lines since the
  // submission last spoke, has ended, or has kept quiet a while.
  void WaitFor(std::size_t lines) {
    if (!Reads) return;
    Clock quiet;
    while (!Ended && Lines - SinceSent < lines && Left() > 0 && quiet.Seconds() < Patience) {
      const double wait = std::min(Patience - quiet.Seconds(), Left());
      if ((platform::AwaitTalk(From, -1, wait) & 1) != 0 && Pump()) quiet = Clock();
    }
  }

  // Says the bytes, listening meanwhile: false when the interactor does not
  // take them (it has gone, or has stopped reading a while).
  bool Send(const std::string& bytes, bool said) {
    SinceSent = Lines;
    if (said) {
      for (std::size_t from = 0; from < bytes.size();) {
        std::size_t end = bytes.find('\n', from);
        if (end == std::string::npos) end = bytes.size() - 1;
        Log.Said += '>';
        Log.Said.append(bytes, from, end + 1 - from);
        if (Log.Said.back() != '\n') Log.Said += '\n';
        from = end + 1;
      }
    }
    Clock quiet;
    for (std::size_t at = 0; at < bytes.size();) {
      const long long n = platform::TalkWrite(To, bytes.data() + at, bytes.size() - at);
      if (n > 0) {
        at += static_cast<std::size_t>(n);
        quiet = Clock();
        continue;
      }
      if (n == platform::TalkGone || quiet.Seconds() > Patience || Left() <= 0) return false;
      const double wait = std::min(Patience - quiet.Seconds(), Left());
      if ((platform::AwaitTalk(Reads ? From : -1, To, wait) & 1) != 0) Pump();
    }
    return true;
  }
};

}  // namespace

std::string Play(const Talk& talk, int toRun, int fromRun, double seconds) {
  Player player{toRun, fromRun, talk.Reads, seconds, Clock(), {}, talk.Patience};
  bool taken = true;
  for (const TalkStep& step : talk.Steps) {
    player.WaitFor(step.Wait);
    taken = player.Send(step.Bytes, true);
    if (!taken) break;
  }
  if (taken && talk.Flood) {
    player.Reads = false;
    std::string block;
    while (block.size() < 65536) block += "1\n";
    for (long long sent = 0; sent < FloodBytes && player.Send(block, false);) {
      sent += static_cast<long long>(block.size());
    }
    player.Reads = talk.Reads;
  }
  player.WaitFor(talk.FinalWait);
  if (player.Reads) player.Pump();
  // The submission ends: both its ends close, as at its exit.
  (void)platform::Close(toRun);
  (void)platform::Close(fromRun);
  return player.Log.Ended();
}

std::string Relay(int toRun, int fromRun, int toSubmission, int fromSubmission, double seconds) {
  // Each way: where it comes from and goes, and what is on its way; way k
  // is side k of the talk's log.
  struct Way {
    int From, To;
    bool Ended;
    std::string Pending;
  } ways[2] = {{fromRun, toSubmission, false, {}}, {fromSubmission, toRun, false, {}}};
  TalkLog log;
  const Clock time;
  for (;;) {
    int fds[4], role[4];
    unsigned writes = 0;
    int count = 0;
    for (int k = 0; k < 2; ++k) {
      Way& w = ways[k];
      if (!w.Ended && w.Pending.size() < (std::size_t{1} << 20)) {
        fds[count] = w.From;
        role[count++] = 2 * k;
      }
      if (!w.Pending.empty()) {
        writes |= 1u << count;
        fds[count] = w.To;
        role[count++] = 2 * k + 1;
      }
    }
    const double left = seconds - time.Seconds();
    if (count == 0 || left <= 0) break;
    const unsigned ready = platform::AwaitTalks(fds, writes, count, std::min(left, 0.5));
    for (int i = 0; i < count; ++i) {
      if ((ready & (1u << i)) == 0) continue;
      const int side = role[i] / 2;
      Way& w = ways[side];
      if (role[i] % 2 == 0) {
        char buffer[65536];
        const long long n = platform::TalkRead(w.From, buffer, sizeof buffer);
        if (n == platform::TalkWaits) continue;
        if (n <= 0) {
          w.Ended = true;
          continue;
        }
        const std::size_t size = static_cast<std::size_t>(n);
        if (w.To >= 0) w.Pending.append(buffer, size);
        (void)log.Add(side, buffer, size);
      } else {
        const long long n = platform::TalkWrite(w.To, w.Pending.data(), w.Pending.size());
        if (n > 0) w.Pending.erase(0, static_cast<std::size_t>(n));
        if (n == platform::TalkGone) {
          // Its reader has gone: what comes that way is only heard.
          (void)platform::Close(w.To);
          w.To = -1;
          w.Pending.clear();
        }
      }
    }
    // A way whose writer has ended, all passed on: its reader's end closes.
    for (Way& w : ways) {
      if (w.Ended && w.Pending.empty() && w.To >= 0) {
        (void)platform::Close(w.To);
        w.To = -1;
      }
    }
  }
  for (Way& w : ways) {
    for (const int fd : {w.From, w.To}) {
      if (fd >= 0) (void)platform::Close(fd);
    }
  }
  return log.Ended();
}

long long HeardBytes(const std::string& said) {
  long long bytes = 0;
  for (std::size_t at = 0; at < said.size();) {
    std::size_t end = said.find('\n', at);
    if (end == std::string::npos) end = said.size();
    if (said.compare(at, sizeof MoreMark - 1, MoreMark) == 0) {
      bytes += std::atoll(said.c_str() + at + sizeof MoreMark - 1);
    } else if (said[at] == '<') {
      bytes += static_cast<long long>(end - at);
    }
    at = end + 1;
  }
  return bytes;
}

std::string HeardLines(const std::string& said) {
  std::string heard;
  for (std::size_t at = 0; at < said.size();) {
    std::size_t end = said.find('\n', at);
    if (end == std::string::npos) end = said.size();
    if (said[at] == '<') heard.append(said, at + 1, end - at - 1) += '\n';
    at = end + 1;
  }
  return heard;
}

std::vector<TalkPass> ReadInteraction(const std::string& text) {
  std::vector<TalkPass> passes(1);
  std::size_t heard = 0;  // the interactor's lines since the submission's last
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, 3, "---") == 0) {
      passes.back().Played.FinalWait = heard;
      passes.emplace_back();
      heard = 0;
    } else if (!line.empty() && line[0] == '<') {
      passes.back().Heard += line.substr(1) + '\n';
      ++heard;
    } else if (!line.empty() && line[0] == '>') {
      passes.back().Played.Steps.push_back({heard, line.substr(1) + '\n'});
      heard = 0;
    }
  }
  passes.back().Played.FinalWait = heard;
  return passes;
}

}  // namespace checklib_detail::selftest

}  // namespace checklib
