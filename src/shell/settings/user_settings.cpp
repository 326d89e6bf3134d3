#include "shell/settings/user_settings.h"

#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"

namespace {
quint32 renk(const ormo::db::Query& q, const char* alan) {
    return static_cast<quint32>(q.asInt(QString::fromLatin1(alan)));
}
} // namespace

bool GenelYetkiVar(int Sira) {
    return Sira >= 1 && Sira <= GenelYetkiler.size() && GenelYetkiler.at(Sira - 1) == u'1';
}

void KullaniciAyarlariniYukle() {
    GenelYetkiler.clear();
    ProgramAyarlari.YetkiliKullanici = false;
    ProgramAyarlari.Tuslar = VarsayilanTusHaritasi();

    QString genel;
    ormo::db::Query& kullanici = Dm->K_TGTemp;
    kullanici.close();
    kullanici.setSql(QStringLiteral("Select * From User Where Userkod = :Userkod"));
    kullanici.bind(QStringLiteral("Userkod"), Kullanici);
    kullanici.open();
    if (!kullanici.eof()) {
        ProgramAyarlari.Tuslar = kullanici.asText(QStringLiteral("Tuslar"), 75);
        KullaniciAyarlari.Gridcol1 = renk(kullanici, "Gridcol1");
        KullaniciAyarlari.Gridcol2 = renk(kullanici, "Gridcol2");
        KullaniciAyarlari.GridhBackcol = renk(kullanici, "GridhBackcol");
        KullaniciAyarlari.Gridhcol = renk(kullanici, "Gridhcol");
        KullaniciAyarlari.Gridcol = renk(kullanici, "Gridcol");
        KullaniciAyarlari.Gridfont = kullanici.asText(QStringLiteral("Gridfont"), 15);
        KullaniciAyarlari.Gridfontsize = kullanici.asInt(QStringLiteral("Gridfontsize"));
        genel = kullanici.asText(QStringLiteral("Genel"));
    }
    kullanici.close();

    ormo::db::Query& sirket = Dm->QK_Temp;
    sirket.close();
    sirket.setSql(QStringLiteral("Select Users.* From Users Where Userkod = :Userkod"));
    sirket.bind(QStringLiteral("Userkod"), Kullanici);
    sirket.open();
    const bool engelli = !sirket.eof();
    sirket.close();
    if (engelli) {
        BilgiKutusu(QStringLiteral("Bu Şirkete Girmeye Yetkiniz Yok !.."));
        genel.clear();
    }

    GenelYetkiler = genel;
    ProgramAyarlari.YetkiliKullanici = GenelYetkiVar(GenelYetki::YetkiliKullanici);
}
