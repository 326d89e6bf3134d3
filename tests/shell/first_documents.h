#pragma once

#include "invoicing/fatura_record.h"

#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

// The header of a new invoice of type Tur for account Crsirano, dated today in warehouse 1, as
// the invoice window starts it.
FaturaBilgi yeniFaturaBasligi(ormo::db::Connection& c, int Tur, int Crsirano);

// Runs open, which shows a report preview modally, prints the preview into the PDF file pdf and
// closes it; returns the PDF's text (empty when no preview came).
QString onizlemeMetni(const std::function<void()>& open, const QString& pdf);
