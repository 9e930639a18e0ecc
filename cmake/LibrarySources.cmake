# The library's sources, each named once: the targets build them, and
# tools/one_header.cmake writes them into the one-file header in this order,
# each header it needs before the first source that includes it. Paths from
# the project's root.
set(CHECKLIB_PLATFORM_SOURCES platform/console.cc)
set(CHECKLIB_PLATFORM_POSIX platform/posix.cc platform/posix_scratch.cc)
set(CHECKLIB_PLATFORM_WINDOWS platform/windows.cc)
# The small shared types, which numfmt uses without the streams.
set(CHECKLIB_BASE_SOURCES checklib/text/short_string.cc)
set(CHECKLIB_NUMFMT_SOURCES numfmt/numfmt.cc numfmt/numfmt_int64.cc numfmt/numfmt_real.cc)
set(CHECKLIB_SOURCES
  checklib/text/form.cc checklib/text/compose.cc checklib/text/compose_real.cc checklib/judge/constraints.cc
  checklib/text/english.cc checklib/verdict/finish.cc checklib/read/input_stream.cc
  checklib/syntax/integer_int64.cc checklib/syntax/integer_syntax.cc
  checklib/judge/judge_arguments.cc checklib/judge/judged_streams.cc
  checklib/verdict/judge_lines.cc checklib/judge/judge_flags.cc checklib/write/output_stream.cc
  checklib/judge/pass_data.cc checklib/judge/interaction.cc checklib/syntax/plain_decimal.cc
  checklib/verdict/protocol.cc checklib/verdict/score.cc checklib/text/quote_text.cc
  checklib/text/utf8_char.cc checklib/text/utf8_text.cc checklib/write/random.cc
  checklib/syntax/real_compare.cc checklib/syntax/real_syntax.cc
  checklib/syntax/exact_decimal.cc checklib/syntax/format_syntax.cc checklib/syntax/rules_syntax.cc checklib/judge/start_up.cc checklib/read/stream_int64.cc
  checklib/read/stream_interactive.cc checklib/read/stream_ahead.cc
  checklib/read/stream_place.cc checklib/read/stream_long_range.cc
  checklib/read/stream_range.cc checklib/read/stream_real_range.cc
  checklib/read/stream_reals.cc checklib/read/stream_rules.cc checklib/read/stream_edges.cc
  checklib/read/stream_sequence.cc checklib/read/stream_text.cc)
# The harnesses' reset, which no program holds: in the library alone.
set(CHECKLIB_HARNESS_SOURCES checklib/judge/run_reset.cc)
# The forms' entries, one a program; the one-file header holds each under
# the macro that chooses it, and the self-test after them.
set(CHECKLIB_ENTRY_SOURCES
  entry/validator.cc entry/generator.cc entry/native.cc entry/cms.cc entry/dmoj.cc
  entry/icpc.cc)
# The self-test: its runs' platform and its own room, which are POSIX's
# alone, then its entry.
set(CHECKLIB_SELFTEST_SOURCES
  platform/posix_runs.cc selftest/selftest.h selftest/package.cc selftest/runs.cc
  selftest/talks.cc selftest/findings.cc selftest/changes.cc selftest/validators.cc
  selftest/interactors.cc entry/selftest.cc)
set(CHECKLIB_SELFTEST_POSIX_LAST selftest/interactors.cc)
