/*
 * Refreshes the process-wide settings from the Params row, then settles which cash box the user
 * starts with. One query object serves both steps, so everything needed from Params is read before
 * it is closed and given new SQL.
 */
#include "shell/settings/settings_load.h"

#include "platform/db/query.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"

namespace {

// A zero colour gives way to yoksa; a negative one wraps, so -1 becomes 4294967295.
quint32 renkOku(const ormo::db::Query& q, const QString& alan, quint32 yoksa) {
    const quint32 renk = static_cast<quint32>(q.asInt(alan));
    return renk == 0 ? yoksa : renk;
}

// If box 5 is refused and the user has Kasaizin rows for 2 and 7, the result is 2. With no row at
// all, 5 stays.
int varsayilanKasa(ormo::db::Query& q, int defkasa, const QString& kullanici) {
    if (KasaYetkiKontrol(q, defkasa, kullanici, false))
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
    // From here to TarihKilidi, all but Defkasa are fixed for the product and not read from the
    // row.
    Ayarlar.SeriSeviyesi = UrunSeriSeviyesi;
    Ayarlar.BankaTaraf = 1;
    Ayarlar.CariTaraf = 1;
    Ayarlar.IsTakibi = true;
    Ayarlar.SiparisSec = true;
    Ayarlar.IrsaliyeSec = true;
    Ayarlar.Defkasa = Sorgu.asInt(QStringLiteral("Defkasa"));
    Ayarlar.TarihKilidi = false;
    // The open-form flags start afresh at each load.
    FaturaGirisAcik = false;
    RenkBedenFormuAcik = false;
    CariHarFormuAcik = false;
    CekFormuAcik = false;
    SenetFormuAcik = false;
    EkranRenkleri.Tahekrrenk = renkOku(Sorgu, QStringLiteral("Tahekrrenk"), DugmeYuzuRengi);
    EkranRenkleri.Odeekrrenk = renkOku(Sorgu, QStringLiteral("Odeekrrenk"), DugmeYuzuRengi);
    EkranRenkleri.Aktedrenk = renkOku(Sorgu, QStringLiteral("Aktedrenk"), AcikSariRenk);
    Sorgu.close();

    // Kullanici must already hold the logged-in user, whose permissions decide the box.
    Ayarlar.Defkasa = varsayilanKasa(Sorgu, Ayarlar.Defkasa, Kullanici);
}
