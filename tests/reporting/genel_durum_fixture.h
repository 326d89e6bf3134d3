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
    // The lines of one side as "code|text|amount|counted", by Satirno.
    QStringList satirlar(const QString& tablo);

    static inline const QDate kBas{2026, 3, 1};
    static inline const QDate kBit{2026, 3, 31};
};
