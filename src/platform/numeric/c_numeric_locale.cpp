/*
 * Makes the C library use "." as its decimal point, for the whole process or, through
 * CNumericScope, for one thread while the object lives.
 */
#include "platform/numeric/c_numeric_locale.h"

#include <locale.h>
#include <stdexcept>

namespace ormo::numeric {

void keepCNumericLocale() {
    std::setlocale(LC_NUMERIC, "C");
}

CNumericScope::CNumericScope() {
    // The thread's present locale, with only its numbers in the C form.
    const locale_t base = duplocale(uselocale(static_cast<locale_t>(nullptr)));
    if (base == static_cast<locale_t>(nullptr))
        throw std::runtime_error("the numeric locale could not be copied");
    // On success newlocale takes over base, so only scoped_ is freed later; on failure base must
    // be freed here.
    scoped_ = newlocale(LC_NUMERIC_MASK, "C", base);
    if (scoped_ == static_cast<locale_t>(nullptr)) {
        freelocale(base);
        throw std::runtime_error("the numeric locale could not be set");
    }
    previous_ = uselocale(scoped_);
}

CNumericScope::~CNumericScope() {
    uselocale(previous_);
    freelocale(scoped_);
}

} // namespace ormo::numeric
