#pragma once

#include "support/company_fixture.h"

#include <QDate>
#include <QString>
#include <QStringList>

// A text of the test's own, in UTF-8.
inline QString S(const char* metin) {
    return QString::fromUtf8(metin);
}

// A company with the tables the general status and the Ba/Bs statements read, their work
// tables and the shipped layouts; the user holds every right. Rows go in by plain inserts.
class GenelDurumTest : public CompanyTest {
protected:
    void SetUp() override;

    void ekle(const QString& tablo, const QVariantMap& alanlar);
    // A company with something behind every line of the general status.
    void genelDurumSirketi();
    // Six accounts for the Ba/Bs statements: 1 and 2 share a tax number; 3 reaches the limit
    // of 1000, 4 misses it by a kuruş; 5 has no tax number; 6 has the special code "X".
    void babsSirketi();
    // The lines of one side as "code|text|amount|counted", by Satirno.
    QStringList satirlar(const QString& tablo);

    static inline const QDate kBas{2026, 3, 1};
    static inline const QDate kBit{2026, 3, 31};
};
