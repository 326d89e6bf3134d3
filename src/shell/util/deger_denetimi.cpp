/*
 * Range checks for dates and amounts that throw a DbError with a fixed Turkish message, so a
 * caller that gets past them holds an acceptable value.
 */
#include "shell/util/deger_denetimi.h"

#include "platform/db/db_error.h"

#include <QDate>
#include <cmath>

namespace {

// The largest amount a money column keeps to the last cent: 2^63 ten-thousandths.
constexpr double kEnBuyukTutar = 922337203685477.0;

} // namespace

QString GecersizTarihMesaji() {
    return QStringLiteral("Geçersiz Bir Tarih Girilmiş !..");
}

QString TutarSiniriMesaji() {
    return QStringLiteral("Tutar İzin Verilen Sınırı Aşıyor !..");
}

QString EksiDegerMesaji() {
    return QStringLiteral("Miktar Ya Da Tutar Sıfırdan Küçük Olamaz !..");
}

void TarihDenetle(const QDate& Tarih) {
    if (!Tarih.isValid() || Tarih.year() < 1900 || Tarih.year() > 9999)
        throw ormo::db::DbError(GecersizTarihMesaji());
}

void TutarDenetle(double Tutar, bool EksiOlabilir) {
    // NaN compares false with any limit, so isfinite has to catch it here; otherwise it would pass
    // both this test and the sign test below.
    if (!std::isfinite(Tutar) || std::fabs(Tutar) > kEnBuyukTutar)
        throw ormo::db::DbError(TutarSiniriMesaji());
    if (!EksiOlabilir && Tutar < 0)
        throw ormo::db::DbError(EksiDegerMesaji());
}
