/*
 * Collects the texts of one page through the virtual page(); an index out of range gives an empty
 * list.
 */
#include "platform/report/page_source.h"

namespace ormo::report {

QStringList PageSource::pageTexts(int index) const {
    QStringList out;
    if (index < 0 || index >= pageCount())
        return out;
    for (const PageItem& item : page(index).items)
        if (item.kind == ElementKind::Text)
            out << item.text;
    return out;
}

} // namespace ormo::report
