#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

// The globe viewer's map of listed appraisal files: a KML 2.2 document, one placemark per file
// that has both coordinates.

// What a placemark shows of a file.
struct DegerHaritaDosyasi {
    QString Raporno;
    QString Unvan; // customer
    QDate Tarih;
    QString Ekspercarihes;  // external expert's title
    QString Eksperpersonel; // staff expert's name
    QString Degerdurum;
    QString Eksenlem, Eksboylam; // as typed
};

// The files Siranolar names, in that order; a key without a file is skipped.
std::vector<DegerHaritaDosyasi> DegerHaritaDosyalari(ormo::db::Connection& c,
                                                     const QList<int>& Siranolar);

// The document in UTF-8, every line ending in CR LF. Texts inside elements are escaped for
// XML; the customer, expert and status are written with ASCII look-alikes of Turkish letters.
QByteArray DegerKmlMetni(const std::vector<DegerHaritaDosyasi>& Dosyalar);
