#!/usr/bin/env python3
"""A setter's names are the setter's: every name and macro that the system
headers behind the library would bring, and that the usual standard headers
do not, is defined at global scope in a setter's source, which then builds
in every form of the one-file header.

  names_test.py HEADER-DIR MANUAL WORK-DIR COMPILER [FLAGS...] -- SYSTEM-HEADER...

The names are found mechanically: every identifier and macro in the system
headers' preprocessed text, less those that a source of the usual standard
headers cannot define as `int NAME;`, and less the manual's own namespaces
(text, cp866), which are the library's.
"""
import concurrent.futures
import os
import re
import subprocess
import sys

# What a setter's source usually includes: whatever these bring, a setter
# already cannot define.
USUAL = """iostream vector string algorithm map set cmath cstdio cstdlib cstring
random chrono queue stack deque bitset numeric functional iomanip sstream
unordered_map unordered_set cassert climits cstdint tuple utility memory
array list cctype ctime cwchar fstream limits iterator string_view optional
""".split()

KEYWORDS = set("""alignas alignof and and_eq asm auto bitand bitor bool break case
catch char char8_t char16_t char32_t class compl concept const consteval
constexpr constinit const_cast continue co_await co_return co_yield decltype
default delete do double dynamic_cast else enum explicit export extern false
float for friend goto if inline int long mutable namespace new noexcept not
not_eq nullptr operator or or_eq private protected public register
reinterpret_cast requires return short signed sizeof static static_assert
static_cast struct switch template this thread_local throw true try typedef
typeid typename union unsigned using virtual void volatile wchar_t while xor
xor_eq final override import module defined main""".split())

TOKEN = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|[A-Za-z_][A-Za-z0-9_]*|\S')

# Each form's smallest source, after the include.
CHECKER = 'void RunChecker() { OutputFile.ReadLong(0, 1, "v"); Finish(Ok, "ok"); }'
INTERACTOR = ("void RunChecker() { ContestantInput.Write(1, '\\n'); "
              'OutputFile.ReadLong(0, 1, "v"); Finish(Ok, "ok"); }')
VALIDATOR = 'void RunValidator() { InputFile.ReadLong(1, 9, "n"); InputFile.ReadLineEnd(); }'
GENERATOR = "void RunGenerator() { GeneratedInput.Write(Random.Integer(1, 9), '\\n'); }"
FORMS = {
    "icpc": ("", CHECKER),
    "native": ("CHECKLIB_NATIVE", CHECKER),
    "cms": ("CHECKLIB_CMS", CHECKER),
    "dmoj": ("CHECKLIB_DMOJ", CHECKER),
    "icpc-interactor": ("CHECKLIB_INTERACTOR", INTERACTOR),
    "native-interactor": ("CHECKLIB_NATIVE CHECKLIB_INTERACTOR", INTERACTOR),
    "cms-interactor": ("CHECKLIB_CMS CHECKLIB_INTERACTOR", INTERACTOR),
    "dmoj-interactor": ("CHECKLIB_DMOJ CHECKLIB_INTERACTOR", INTERACTOR),
    "input-validator": ("CHECKLIB_INPUT_VALIDATOR", VALIDATOR),
    "answer-validator": ("CHECKLIB_ANSWER_VALIDATOR", VALIDATOR),
    "generator": ("CHECKLIB_GENERATOR", GENERATOR),
    "selftest-output": ("CHECKLIB_SELFTEST", CHECKER),
    "selftest-input": ("CHECKLIB_SELFTEST CHECKLIB_INPUT_VALIDATOR", VALIDATOR),
    "english": ("CHECKLIB_ENGLISH", CHECKER),
}


def preprocess(compiler, source, *extra):
    return subprocess.run(compiler + ["-x", "c++", "-E", *extra, "-"], input=source,
                          capture_output=True, text=True, check=True).stdout


def candidates(compiler, headers):
    source = "".join(f"#include <{h}>\n" for h in headers)
    found = {t for t in TOKEN.findall(preprocess(compiler, source, "-P"))
             if t[0].isalpha() or t[0] == "_"}
    for line in preprocess(compiler, source, "-dM").splitlines():
        match = re.match(r"#define ([A-Za-z_][A-Za-z0-9_]*)", line)
        if match:
            found.add(match.group(1))
    return {n for n in found if not n.startswith("_") and "__" not in n and n not in KEYWORDS}


def definitions(names):
    return "".join(f"int {n}[8];\n" if n in ARRAYS else f"int {n};\n" for n in names)


# The usual names of a setter's globals that the system also calls its
# functions: these are defined as arrays, as a setter's are.
ARRAYS = {"read", "write", "open", "close", "link", "pipe", "dup", "poll", "sync", "sleep",
          "alarm", "time", "stat", "wait", "kill", "signal", "exit"}


def compile_errors(compiler, source, work, name, link=False, out=None):
    path = os.path.join(work, name + ".cc")
    with open(path, "w") as f:
        f.write(source)
    command = compiler + ["-fmax-errors=0" if "clang" not in compiler[0] else "-ferror-limit=0", path]
    command += ["-o", out] if link else ["-fsyntax-only"]
    done = subprocess.run(command, capture_output=True, text=True)
    return done.returncode, done.stderr, path


def definable(compiler, names, work):
    """The names that the usual headers leave free for `int NAME;`."""
    head = "".join(f"#include <{h}>\n" for h in USUAL)
    offset = head.count("\n")
    names = sorted(names)
    for _ in range(8):
        code, errors, path = compile_errors(compiler, head + definitions(names), work, "usual")
        if code == 0:
            return names
        bad = {int(m.group(1)) - offset - 1
               for m in re.finditer(re.escape(path) + r":(\d+):", errors)}
        if not bad:
            sys.exit("the usual headers do not build:\n" + errors[:4000])
        names = [n for i, n in enumerate(names) if i not in bad]
    sys.exit("the names of the usual headers did not settle")


def main():
    header_dir, manual, work = sys.argv[1], sys.argv[2], sys.argv[3]
    split = sys.argv.index("--")
    compiler, system = sys.argv[4:split], sys.argv[split + 1:]
    with open(manual, encoding="utf-8") as f:
        library = set(re.findall(r"\b([A-Za-z_][A-Za-z0-9_]*)::", f.read())) - {"std"}
    # A program for another system (mingw's) is built, not run.
    cross = "mingw" in compiler[0]
    os.makedirs(work, exist_ok=True)
    names = definable(compiler, candidates(compiler, system) - library, work)
    with open(os.path.join(work, "names.txt"), "w") as f:
        f.write("\n".join(names) + "\n")
    # The list has teeth: with the system headers themselves, the source breaks.
    head = "".join(f"#include <{h}>\n" for h in USUAL)
    code, _, _ = compile_errors(compiler, head + "".join(f"#include <{h}>\n" for h in system) +
                                definitions(names), work, "teeth")
    if code == 0:
        sys.exit("the names' source builds even with the system headers: the list finds nothing")
    # At link time mingw's import libraries define each imported function's
    # name beside its import slot: the names that the C runtime imports are
    # taken from any program, and those that the library calls from its own.
    link_names = names
    if cross:
        with open(os.path.join(header_dir, "checklib.h")) as f:
            imports = set(re.findall(r"CHECKLIB_WIN32_CALL\([^,]+,\s*(\w+)", f.read()))
        code, errors, _ = compile_errors(compiler, head + definitions(names) + "int main() {}\n",
                                         work, "runtime", link=True,
                                         out=os.path.join(work, "runtime"))
        runtime = set(re.findall(r"multiple definition of `(\w+)'", errors))
        link_names = [n for n in names if n not in runtime and n not in imports]
        print(f"at link time: {len(runtime)} names taken by the C runtime, "
              f"{len(imports & set(names))} by the library's Win32 calls")

    every, free = definitions(names), definitions(link_names)

    def build(form):
        macros, body = FORMS[form]
        prefix = "".join(f"#define {m}\n" for m in macros.split()) + head + '#include "checklib.h"\n'
        here = compiler + ["-I", header_dir]
        code = 0
        if link_names is not names:
            # Every name at compile time, those the import libraries leave at link time.
            code, errors, _ = compile_errors(here, prefix + every + body + "\n", work,
                                             form + "-compile")
        if code == 0:
            code, errors, _ = compile_errors(here, prefix + free + body + "\n", work, form,
                                             link=True, out=os.path.join(work, form))
        if code == 0:
            return None
        first = prefix.count("\n") + 1
        lines = {int(m.group(1)) for m in re.finditer(r"\.cc:(\d+):", errors)}
        taken = [names[n - first] for n in sorted(lines) if 0 <= n - first < len(names)]
        taken += re.findall(r"multiple definition of `(\w+)'", errors)
        return (f"--- {form}: {len(taken)} of a setter's names do not build"
                + (": " + " ".join(taken[:20]) if taken else "\n" + errors[:3000]))

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        said = dict(zip(FORMS, pool.map(build, FORMS)))
    failed = [form for form in FORMS if said[form] is not None]
    for form in failed:
        print(said[form])
    # And the programs run: a setter's global named read or write takes none
    # of the library's calls.
    if "native" not in failed and not cross:
        files = []
        for i, text in enumerate(["1\n", "1\n", "1\n"]):
            files.append(os.path.join(work, f"file{i}"))
            with open(files[-1], "w") as f:
                f.write(text)
        done = subprocess.run([os.path.join(work, "native")] + files, capture_output=True)
        if done.returncode != 0:
            failed.append("native (run)")
            print(f"--- native: exit {done.returncode}: {done.stderr[:300]!r}")
    print(f"{len(names)} names, {len(FORMS)} forms, {compiler[0]}: "
          + ("all build" if not failed else "failed: " + " ".join(failed)))
    sys.exit(1 if failed else 0)


main()
