#include "shell/messages/ormo_mesaj.h"

#include "platform/db/query.h"
#include "shell/data/tdm.h"

#include <exception>

namespace {
const QString kYardimSql = QStringLiteral("Select Hatamesaj.* From Hatamesaj Where Hatakodu=:Hata");
} // namespace

QString YardimKonusu(ormo::db::Query& Sorgu, int YardimKodu) {
    Sorgu.setSql(kYardimSql);
    Sorgu.bind(QStringLiteral("Hata"), YardimKodu);
    Sorgu.open();
    const QString konu = Sorgu.eof() ? QString() : Sorgu.asText(QStringLiteral("Forumturkce"));
    Sorgu.close();
    return konu;
}

QString YardimMetniBul(int YardimKodu) {
    if (!Dm)
        return {};
    // A query of its own on the general database: the shared scratch query may be in use by
    // the caller that shows the message, and reusing it would close the caller's rows.
    ormo::db::Query sorgu(Dm->DBK_Zodozezel);
    try {
        return YardimKonusu(sorgu, YardimKodu);
    } catch (const std::exception&) {
        return {};
    }
}
