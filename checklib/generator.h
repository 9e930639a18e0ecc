// A generator of a package's test data, as BAPCtools' generators.yaml runs
// one: the program writes the test's input to standard output (and, where
// asked, its answer). Written as RunGenerator; the library brings main.
#ifndef CHECKLIB_GENERATOR_H_
#define CHECKLIB_GENERATOR_H_

#include <cstdint>
#include <string_view>

#include "checklib/output_stream.h"
#include "checklib/random.h"

// The generator itself, defined by its author; called once the arguments
// are read and Random is seeded. It ends by returning; Finish(Fail, ...)
// (or any verdict but Ok) is its own fault, exit 1.
void RunGenerator();

namespace checklib {

// Seeded from the seed argument: the first argument that is no named one's,
// or seed=S, -seed S or --seed S (0 when none is given, which the generator
// then says on standard error once it has drawn from it).
extern RandomSource Random;

// The test's input, on standard output.
extern OutputStream GeneratedInput;
// The test's answer, testcase.ans in the working folder (where BAPCtools
// runs a generator and looks for it), created at the first write.
extern OutputStream GeneratedAnswer;

// The arguments after the seed that are no named one's, from 1; "" past
// the last.
int GeneratorArgumentCount();
const char* GeneratorArgument(int n);
// A named argument: name=value, -name value, --name value or --name=value
// (as BAPCtools' generators.yaml writes them: "gen {seed} -n 10"), the last
// one given, or the fallback when none is; a value that is no integer (no real) is
// the generator's fault.
std::int64_t IntegerArgument(std::string_view name, std::int64_t fallback);
double RealArgument(std::string_view name, double fallback);
std::string_view TextArgument(std::string_view name, std::string_view fallback);

}  // namespace checklib

// A generator's own names of the manual.
using checklib::GeneratedAnswer;
using checklib::GeneratedInput;
using checklib::GeneratorArgument;
using checklib::GeneratorArgumentCount;
using checklib::IntegerArgument;
using checklib::Random;
using checklib::RealArgument;
using checklib::TextArgument;

#endif  // CHECKLIB_GENERATOR_H_
