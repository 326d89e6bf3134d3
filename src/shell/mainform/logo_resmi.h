#pragma once

#include <QString>

class QImage;
class QLabel;

namespace ormo::db {
class Query;
}

// Shows the company's logo picture (Params.Logoresim) in `Imaj`; true when a picture was
// loaded. Without a company connection the image stays hidden. A file that cannot be read
// as a picture is told; an empty or missing path shows nothing without a message.
bool LogoResimGoster(QLabel* Imaj, ormo::db::Query& Sorgu);

// Reads a picture file by its content, whatever its extension; a null image when it is none.
QImage ResimDosyasiOku(const QString& yol);
