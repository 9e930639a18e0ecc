// Apart from the form's slots, so that the native program, which installs
// no form, links no copy.
#include "checklib/text/form.h"

#include "checklib/text/on_use.h"

namespace checklib {

CHECKLIB_ON_USE void checklib_detail::InstallForm(const Form& form) { RunForm = form; }

}  // namespace checklib
