/*
 * Loads the current user's look and rights in two steps: the User row of the general database,
 * then a check against the company's Users table. The rights wait in a local text and reach
 * GenelYetkiler only after that check. GenelYetkiVar answers from GenelYetkiler, so it grants
 * nothing while the load runs.
 */
#include "shell/settings/user_settings.h"

#include "platform/db/query.h"
#include "shell/core/process_values.h"
#include "shell/messages/ormo_mesaj.h"

namespace {
// The cast restores the unsigned colour from its signed column: -1 becomes 0xFFFFFFFF.
quint32 renk(const ormo::db::Query& q, const char* alan) {
    return static_cast<quint32>(q.asInt(QString::fromLatin1(alan)));
}
} // namespace

// The bounds come before at(), so 0 or a position past the end is false; with "101", Sira 3 reads
// index 2 and is true.
bool GenelYetkiVar(int Sira) {
    return Sira >= 1 && Sira <= GenelYetkiler.size() && GenelYetkiler.at(Sira - 1) == u'1';
}

void KullaniciAyarlariniYukle(ormo::db::Query& GenelSorgu, ormo::db::Query& SirketSorgu) {
    GenelYetkiler.clear();
    ProgramAyarlari.YetkiliKullanici = false;
    // These defaults stay when User has no row for the user.
    ProgramAyarlari.Tuslar = VarsayilanTusHaritasi();

    QString genel;
    GenelSorgu.close();
    GenelSorgu.setSql(QStringLiteral("Select * From User Where Userkod = :Userkod"));
    GenelSorgu.bind(QStringLiteral("Userkod"), Kullanici);
    GenelSorgu.open();
    if (!GenelSorgu.eof()) {
        ProgramAyarlari.Tuslar = GenelSorgu.asText(QStringLiteral("Tuslar"), 75);
        KullaniciAyarlari.Gridcol1 = renk(GenelSorgu, "Gridcol1");
        KullaniciAyarlari.Gridcol2 = renk(GenelSorgu, "Gridcol2");
        KullaniciAyarlari.GridhBackcol = renk(GenelSorgu, "GridhBackcol");
        KullaniciAyarlari.Gridhcol = renk(GenelSorgu, "Gridhcol");
        KullaniciAyarlari.Gridcol = renk(GenelSorgu, "Gridcol");
        KullaniciAyarlari.Gridfont = GenelSorgu.asText(QStringLiteral("Gridfont"), 15);
        KullaniciAyarlari.Gridfontsize = GenelSorgu.asInt(QStringLiteral("Gridfontsize"));
        genel = GenelSorgu.asText(QStringLiteral("Genel"));
    }
    GenelSorgu.close();

    SirketSorgu.close();
    SirketSorgu.setSql(QStringLiteral("Select Users.* From Users Where Userkod = :Userkod"));
    SirketSorgu.bind(QStringLiteral("Userkod"), Kullanici);
    SirketSorgu.open();
    // A row in Users bars the user; no row lets them in.
    const bool engelli = !SirketSorgu.eof();
    SirketSorgu.close();
    if (engelli) {
        BilgiKutusu(QStringLiteral("Bu Şirkete Girmeye Yetkiniz Yok !.."));
        genel.clear();
    }

    GenelYetkiler = genel;
    // Has to follow the assignment above, because GenelYetkiVar reads GenelYetkiler.
    ProgramAyarlari.YetkiliKullanici = GenelYetkiVar(GenelYetki::YetkiliKullanici);
}
