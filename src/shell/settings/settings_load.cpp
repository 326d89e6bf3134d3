#include "shell/settings/settings_load.h"

#include "platform/db/query.h"
#include "shell/core/process_values.h"

namespace {

quint32 renkOku(const ormo::db::Query& q, const QString& alan, quint32 yoksa) {
    const quint32 renk = static_cast<quint32>(q.asInt(alan));
    return renk == 0 ? yoksa : renk;
}

bool acik(ormo::db::Query& q) {
    q.open();
    const bool var = !q.eof();
    q.close();
    return var;
}

// The cash-box right without a message: a box with Kasaizin rows is reserved for the users
// listed there, a box without rows is open to everybody.
bool kasaKullanilabilir(ormo::db::Query& q, int kasa, const QString& kullanici) {
    q.setSql(QStringLiteral("Select Kasaizin.* From Kasaizin "
                            "Where Kasasira = :Kasa And Kulkod = :Kulkod"));
    q.bind(QStringLiteral("Kasa"), kasa).bind(QStringLiteral("Kulkod"), kullanici);
    if (acik(q))
        return true;
    q.setSql(QStringLiteral("Select Kasaizin.* From Kasaizin "
                            "Where Kasasira = :Kasa And Kulkod <> :Kulkod"));
    q.bind(QStringLiteral("Kasa"), kasa).bind(QStringLiteral("Kulkod"), kullanici);
    return !acik(q);
}

int varsayilanKasa(ormo::db::Query& q, int defkasa, const QString& kullanici) {
    if (kasaKullanilabilir(q, defkasa, kullanici))
        return defkasa;
    q.setSql(
        QStringLiteral("Select Kasaizin.* From Kasaizin Where Kulkod = :Kulkod Order By Kasasira"));
    q.bind(QStringLiteral("Kulkod"), kullanici);
    q.open();
    const int kasa = q.eof() ? defkasa : q.asInt(QStringLiteral("Kasasira"));
    q.close();
    return kasa;
}

} // namespace

void ParametreleriYukle(ormo::db::Query& Sorgu, TProgramAyarlari& Ayarlar) {
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("Select Params.* From Params"));
    Sorgu.open();
    Ayarlar.Depo = Sorgu.asInt(QStringLiteral("Depo")) != 0;
    Ayarlar.RenkBeden = Sorgu.asInt(QStringLiteral("Renkbeden")) != 0;
    Ayarlar.Otvvaryok = Sorgu.asInt(QStringLiteral("Otvvaryok")) != 0;
    DovizliCalisma = Sorgu.asInt(QStringLiteral("Dovcalisma")) == 0; // 0 is "Olsun"
    Ayarlar.Stokliste = Sorgu.asInt(QStringLiteral("Stokliste")) != 1;
    Ayarlar.SeriSeviyesi = UrunSeriSeviyesi;
    Ayarlar.BankaTaraf = 1;
    Ayarlar.CariTaraf = 1;
    Ayarlar.IsTakibi = true;
    Ayarlar.SiparisSec = true;
    Ayarlar.IrsaliyeSec = true;
    Ayarlar.Defkasa = Sorgu.asInt(QStringLiteral("Defkasa"));
    Ayarlar.TarihKilidi = false;
    FaturaGirisAcik = false;
    RenkBedenFormuAcik = false;
    CariHarFormuAcik = false;
    CekFormuAcik = false;
    SenetFormuAcik = false;
    EkranRenkleri.Tahekrrenk = renkOku(Sorgu, QStringLiteral("Tahekrrenk"), DugmeYuzuRengi);
    EkranRenkleri.Odeekrrenk = renkOku(Sorgu, QStringLiteral("Odeekrrenk"), DugmeYuzuRengi);
    EkranRenkleri.Aktedrenk = renkOku(Sorgu, QStringLiteral("Aktedrenk"), AcikSariRenk);
    Sorgu.close();

    Ayarlar.Defkasa = varsayilanKasa(Sorgu, Ayarlar.Defkasa, Kullanici);
}
