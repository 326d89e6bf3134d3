#pragma once

#include <clocale>

namespace ormo::numeric {

// The C libraries that write files (Excel, dBase, printing, barcodes) print and read numbers
// with the C library's decimal point. Qt's application object takes the whole locale from the
// environment, so on a Turkish desktop they would write "1234,5", which no reader takes for a
// number. Number text for people is the formatter's job, never the C library's: the numeric
// locale stays "C". Called right after the application object is made.
void keepCNumericLocale();

// For the length of a C-library writer: the calling thread prints numbers in the C form, even
// when a library or plugin has set the process's numeric locale anew meanwhile. The thread's
// own locale is given back at the end.
class CNumericScope {
public:
    CNumericScope();
    ~CNumericScope();
    CNumericScope(const CNumericScope&) = delete;
    CNumericScope& operator=(const CNumericScope&) = delete;

private:
    locale_t previous_;
    locale_t scoped_;
};

} // namespace ormo::numeric
