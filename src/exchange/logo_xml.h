#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// One invoice, header and lines, as the XML file Logo's programs import as a sales invoice
// (SALES_INVOICES): "OrmoFat" + the document number + ".xml" in Klasor. Whatever the invoice's
// type it is written as type 8; numbers and dates in their regional forms. Nothing in the
// database changes.
enum class LogoXmlSonucu { Yazildi, FaturaYok, DosyaOlusturulamadi };
LogoXmlSonucu LogoXmlFaturaYaz(ormo::db::Connection& Baglanti, int Sirano, const QString& Klasor,
                               QString* Dosya = nullptr);

// The file name of document number Fbelgeno; empty when the number holds a character other
// than a letter, a digit, "-" or "_" (it never reaches a path).
QString LogoXmlDosyaAdi(const QString& Fbelgeno);
