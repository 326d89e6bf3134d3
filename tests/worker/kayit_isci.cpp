// A second user for the several-users tests and the benchmark: a process of its own that saves
// invoices or current-account postings through the program's services into one company, and
// writes one line per save to its output.
//
//   ormo_kayit_isci fatura <count> <number prefix>   invoices, numbered prefix + 0, 1, ...
//   ormo_kayit_isci yazici <count> <writer>          documents 0, 1, ... of a registered writer
//                                                     (yazicilar.h)
//   ormo_kayit_isci onerilen <count>                 invoices with the numbers the program
//                                                     proposes, as a clerk saves them unchanged
//   ormo_kayit_isci cari <count>                     cash postings on accounts 1 and 2
//   ormo_kayit_isci irsaliye-sil <count> <prefix>    delivery notes numbered prefix + 0, 1, ...,
//                                                    the odd ones deleted after their save
//   ormo_kayit_isci siparis-sil <count> <prefix>     the same with orders
//   ormo_kayit_isci cek-sil <count> <prefix>         the same with cheques, given and received
//                                                    in turn, each edited once
//   ormo_kayit_isci irsaliye-numarala <count>        numbering by account group of the day of the
//                                                    writers' delivery notes, once a round
//   ormo_kayit_isci toplu-fatura <count>             bulk invoicing of the writers' day's open
//                                                    sales notes, once a round
//   ormo_kayit_isci sayac <count> <column>           numbers of counter column of Msiranum
//   ormo_kayit_isci barkod <count> <kind>            automatic barcodes of kind 1 or 2
//   ormo_kayit_isci gider <count> <number prefix>    cash expenses from box 1
//   ormo_kayit_isci banka <count>                    transfers in from account 1 to bank 1
//   ormo_kayit_isci kapama <count> <number prefix>   documents of account 1 with closing rows:
//                                                    an invoice, a bank movement, a transfer
//                                                    to account 2 and a cash posting, each
//                                                    saved new and then edited
//   ormo_kayit_isci randevu-degistir <count>         appointments "rv-0", "rv-1", ... read,
//                                                    their text changed and moved from
//                                                    person 1 to person 2
//   ormo_kayit_isci randevu-sil <count>              person 1's links of the same appointments
//                                                    deleted, the last one first, once "rv-0"
//                                                    is changed
//   ormo_kayit_isci taksit-dagit <count>             customer 1's open instalments spread
//                                                    again into three of what it owes
//
// A count of 0 saves until the process is killed. The company is named by the environment:
// ORMO_ISCI_MOTOR ("sqlite" or "mariadb"), ORMO_ISCI_YOL (file or database name) and for
// MariaDB ORMO_ISCI_SOKET or ORMO_ISCI_SUNUCU/ORMO_ISCI_PORT, ORMO_ISCI_KULLANICI,
// ORMO_ISCI_SIFRE. Output lines: "KAYDEDILDI <key> <number>" ("SILINDI" for a deleted one),
// "REDDEDILDI <text>" (a save the services refused, with their message) and "SORULDU" (the question
// after another user's lock held through every attempt; answered "Tekrar Dene", as a user presses
// Enter); the counter and barcode commands write "NUMARA <number or barcode>" per number taken.

#include "accounts/cari_virman.h"
#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "cashbank/genel_gider.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "instalments/sozlesme_servisi.h"
#include "invoicing/fatura_belge_no.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/message_sink.h"
#include "platform/numeric/c_numeric_locale.h"
#include "shell/core/process_values.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"
#include "staff/ajanda_servisi.h"
#include "yazicilar.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QThread>
#include <cmath>
#include <iostream>

namespace {

class Yanitlayan : public ormo::ui::MessageSink {
public:
    int show(const ormo::ui::MessageRequest& r) override {
        if (r.kind == ormo::ui::MessageKind::Question)
            std::cout << "SORULDU" << std::endl;
        return 1;
    }
};

ormo::db::ConnectionTarget hedef() {
    ormo::db::ConnectionTarget t;
    t.backend = qEnvironmentVariable("ORMO_ISCI_MOTOR") == QLatin1String("mariadb")
                    ? ormo::db::Backend::MariaDb
                    : ormo::db::Backend::Sqlite;
    t.path = qEnvironmentVariable("ORMO_ISCI_YOL");
    t.socket = qEnvironmentVariable("ORMO_ISCI_SOKET");
    t.host = qEnvironmentVariable("ORMO_ISCI_SUNUCU");
    t.port = qEnvironmentVariableIntValue("ORMO_ISCI_PORT");
    t.user = qEnvironmentVariable("ORMO_ISCI_KULLANICI");
    t.password = qEnvironmentVariable("ORMO_ISCI_SIFRE");
    return t;
}

DfatsatirSatiri satir(int No, int Stsirano, double Miktar, double Fiyat) {
    DfatsatirSatiri d;
    d.Dfsatirno = No;
    d.Dfstsirano = Stsirano;
    d.Dfmiktar = d.Dfasilmik = Miktar;
    d.Dffiyat = Fiyat;
    d.Dfbirim = QStringLiteral("ADET");
    d.Dfaratutar = Yuvarla(2, Miktar * Fiyat);
    d.Dfkdvoran = 18;
    d.Dfkdvtutar = Yuvarla(2, d.Dfaratutar * 0.18);
    d.Dftutar = d.Dfaratutar + d.Dfkdvtutar;
    return d;
}

// Invoice i: purchases and sales alternately, over the three cards, two accounts and three
// warehouses of the test company.
void fatura(int i, const QString& Onek, FaturaBilgi& f, FaturaKayit& k) {
    FaturaTemizle(f);
    const bool satis = i % 2 == 1;
    f.Ftur = f.Fcalistipi = satis ? 2 : 1;
    f.Crtur = f.Sttur = satis ? 14 : 13;
    f.Crsirano = 1 + i % 2;
    f.Fdepo = 1 + i % 3;
    f.Fbelgeno = Onek + QString::number(i);
    f.Keyvalue = KeyvalueUret();
    f.Acan = Kullanici;
    k = FaturaKayit{};
    k.Satirlar = {satir(1, 1 + i % 3, 1 + i % 4, 10), satir(2, 1 + (i + 1) % 3, 2, 7.5)};
    for (const DfatsatirSatiri& d : k.Satirlar) {
        f.Faratoplam += d.Dfaratutar;
        f.Fkdvtop += d.Dfkdvtutar;
        f.Ftutar += d.Dftutar;
    }
}

// Posting i: a collection or a payment in cash, alternately on accounts 1 and 2.
void cariHareket(int i, CariHareket& h) {
    CariharTemizle(h);
    h.Crsirano = 1 + i % 2;
    h.Tarih = QDateTime(QDate(2026, 3, 1 + i % 28), QTime(0, 0));
    h.Saat = QStringLiteral("10:00");
    h.Tur = h.Islem = 1 + (i / 2) % 2;
    h.Miktar = 10 + i % 7;
    h.Kasasira = 1;
    h.Kasakod = QStringLiteral("K1");
    h.Carifisno = QString::number(i);
    h.Keyvalue = KeyvalueUret();
    h.Acan = Kullanici;
}

// Expense i: paid in cash from box 1, numbered prefix + i.
void gider(int i, const QString& Onek, GenelGider& g) {
    GenelgidTemizle(g);
    g.Gidsirano = 1;
    g.Fistip = 1;
    g.Kasasira = 1;
    g.Miktar = 5 + i % 9;
    g.Fisno = Onek + QString::number(i);
    g.Referans = KeyvalueUret();
    g.Acan = Kullanici;
}

// Round i of "kapama": every document is saved, then saved again as an edit with a new amount,
// which rewrites its closing row.
void kapamaTuru(int i, const QString& Onek, ormo::db::Connection& c, FaturaKayitServisi& Faturalar,
                CariHareketServisi& Cariler, BankaHareketServisi& Bankalar) {
    FaturaBilgi f;
    FaturaKayit k;
    fatura(i, Onek, f, k);
    f.Crsirano = 1;
    Faturalar.FaturaKaydet(f, k);
    k.KayitTipi = 2;
    Faturalar.FaturaKaydet(f, k);

    BankaHareket b;
    BankaharTemizle(b);
    b.Kayitmodu = 1;
    b.Tur = 4;
    b.Hesap = b.Crsirano = 1;
    b.Tarih = QDate(2026, 3, 1 + i % 28);
    b.Fisno = Onek + QString::number(i);
    b.Miktar = 10 + i % 7;
    Bankalar.BankaharGirisKaydet(b);
    b.Miktar += 1;
    Bankalar.BankaharGirisKaydet(b);

    CariVirman v;
    CrvirmanTemizle(v);
    v.Virmanno = Onek + QString::number(i);
    v.Valinan = 1;
    v.Vverilen = 2;
    v.Vmiktar = 20 + i % 5;
    v.Vtarih = QDateTime(QDate(2026, 3, 1 + i % 28), QTime(0, 0));
    v.Acan = Kullanici;
    CrvirmanYaz(c, v, 1);
    CariVirman d;
    CrvirmanGetir(c, v.Sirano, d);
    d.Vmiktar += 2;
    CrvirmanYaz(c, d, 2);

    CariHareket h;
    cariHareket(i, h);
    h.Crsirano = 1;
    // A hand-entered movement's number is its own, apart from the transfer's movements.
    h.Carifisno = Onek + QStringLiteral("H") + QString::number(i);
    Cariler.CariHareketKapatmasiylaKaydet(h, 1, {});
    h.Miktar += 3;
    Cariler.CariHareketKapatmasiylaKaydet(h, 2, {});
}

// Customer 1's open instalments spread again into three, as the re-spread dialog saves them:
// the target read first, the plan drawn up from it, the save refused when a collection changed
// it meanwhile.
QString TaksitleriYenidenDagit(ormo::db::Connection& c, int I) {
    const QVariantMap m{{QStringLiteral("Musteri"), 1}};
    const double hedef =
        c.scalar(QStringLiteral("SELECT COALESCE(SUM(Tutar - Pesmiktar), 0) FROM Sozlesme WHERE "
                                "Musteri = :Musteri"),
                 m)
            .toDouble() -
        c.scalar(QStringLiteral("SELECT COALESCE(SUM(Tahmik), 0) FROM Taksits WHERE Musteri = "
                                ":Musteri"),
                 m)
            .toDouble();
    // Nothing left to spread: the dialog would have nothing to save.
    if (hedef < 0.03)
        return QStringLiteral("Dağıtılacak Taksit Yok");
    const double parca = std::floor(hedef / 3 * 100) / 100;
    std::vector<PlanSatiri> plan;
    for (int k = 1; k <= 3; ++k)
        plan.push_back({0, k, QDate(2026, 4, 1 + I % 28).addMonths(k - 1),
                        k < 3 ? parca : std::round((hedef - 2 * parca) * 100) / 100, QString(), 1});
    return SozlesmeServisi(c).TaksitleriYenidenDagit(1, hedef, plan);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ormo::numeric::keepCNumericLocale();
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::cerr << "kullanım: ormo_kayit_isci "
                     "fatura|onerilen|cari|gider|banka|kapama|sayac|barkod|irsaliye-sil|siparis-"
                     "sil|cek-sil|depo-fisi|teslim|irsaliye-faturala|toplu-fatura|randevu-degistir|"
                     "randevu-sil|taksit-dagit <adet> "
                     "[önek|alan|tür] [sipariş satırı|irsaliye]"
                  << std::endl;
        return 2;
    }
    const QString komut = args.at(1);
    const bool onerilen = komut == QLatin1String("onerilen");
    const bool faturalar = onerilen || komut == QLatin1String("fatura");
    const bool giderler = komut == QLatin1String("gider");
    const int adet = args.at(2).toInt();
    const QString onek = args.size() > 3 ? args.at(3) : QString();
    Kullanici = QStringLiteral("ISCI");
    Yanitlayan yanitlayan;
    ormo::ui::setMessageSink(&yanitlayan);

    ormo::db::Connection c(QStringLiteral("isci"));
    c.setTarget(hedef());
    c.setSession(&SurecOturumu); // the services save as this process's user
    QString hata;
    if (!c.connect(&hata)) {
        std::cerr << hata.toStdString() << std::endl;
        return 1;
    }
    FaturaKayitServisi faturaServisi(c);
    CariHareketServisi cariServisi(c);
    ormo::db::Query sorgu(c);
    GenelGiderServisi giderServisi(c);
    BankaHareketServisi bankaServisi(c);
    if (komut == QLatin1String("randevu-sil")) {
        // The deletes start once the changes have: the two meet somewhere on the way.
        while (c.scalar(QStringLiteral("SELECT Aciklama FROM Planapp WHERE Appid = 'rv-0'"))
                   .toString() != QStringLiteral("Değişti"))
            QThread::msleep(1);
    }
    for (int i = 0; adet == 0 || i < adet; ++i) {
        try {
            if (komut == QLatin1String("yazici")) {
                const Yazici* y = YaziciBul(onek);
                if (!y) {
                    std::cerr << "kayıtlı olmayan yazıcı: " << onek.toStdString() << std::endl;
                    return 2;
                }
                const auto [anahtar, numara] = y->Kaydet(c, i);
                std::cout << "KAYDEDILDI " << anahtar.toString().toStdString() << ' '
                          << numara.toStdString() << std::endl;
            } else if (komut == QLatin1String("irsaliye-sil") ||
                       komut == QLatin1String("siparis-sil") || komut == QLatin1String("cek-sil") ||
                       komut == QLatin1String("depo-fisi")) {
                QVariant anahtar;
                QString numara;
                const bool silindi = komut == QLatin1String("siparis-sil")
                                         ? SiparisKaydetVeSil(c, i, onek, anahtar, numara)
                                     : komut == QLatin1String("depo-fisi")
                                         ? DepofisKaydetVeDegistir(c, i, onek, anahtar, numara)
                                     : komut == QLatin1String("cek-sil")
                                         ? CekKaydetVeSil(c, i, onek, anahtar, numara)
                                         : IrsaliyeKaydetVeSil(c, i, onek, anahtar, numara);
                std::cout << (silindi ? "SILINDI " : "KAYDEDILDI ")
                          << anahtar.toString().toStdString() << ' ' << numara.toStdString()
                          << std::endl;
            } else if (komut == QLatin1String("randevu-degistir")) {
                const QString id = QStringLiteral("rv-%1").arg(i);
                AjandaKaydi k;
                if (!AjandaKaydiOku(c, id, k))
                    throw ormo::db::DbError(AjandaKaydiBulunamadiMesaji());
                k.Aciklama = QStringLiteral("Değişti");
                AjandaKaydiYaz(c, k, 2, 2, 1);
                std::cout << "KAYDEDILDI " << id.toStdString() << std::endl;
            } else if (komut == QLatin1String("randevu-sil")) {
                const QString id = QStringLiteral("rv-%1").arg(adet - 1 - i);
                AjandaBaglantiSil(c, id, 1);
                std::cout << "SILINDI " << id.toStdString() << std::endl;
            } else if (komut == QLatin1String("taksit-dagit")) {
                const QString red = TaksitleriYenidenDagit(c, i);
                if (!red.isEmpty())
                    throw ormo::db::DbError(red);
                std::cout << "KAYDEDILDI " << i << std::endl;
            } else if (komut == QLatin1String("teslim") ||
                       komut == QLatin1String("irsaliye-faturala")) {
                const int belge = args.value(4).toInt();
                const auto [anahtar, numara] =
                    komut == QLatin1String("teslim")
                        ? SiparisSatiriniTeslimEt(c, i, onek, belge)
                        : IrsaliyeyiFaturala(c, belge, onek + QString::number(i));
                std::cout << "KAYDEDILDI " << anahtar.toString().toStdString() << ' '
                          << numara.toStdString() << std::endl;
            } else if (komut == QLatin1String("toplu-fatura")) {
                std::cout << "NUMARA " << TopluFaturala(c) << std::endl;
            } else if (komut == QLatin1String("irsaliye-numarala")) {
                std::cout << "NUMARA " << IrsaliyeleriNumarala(c) << std::endl;
            } else if (komut == QLatin1String("sayac")) {
                std::cout << "NUMARA " << MsiranumNoAl(sorgu, onek, QStringLiteral("Msiranum"))
                          << std::endl;
            } else if (komut == QLatin1String("barkod")) {
                std::cout << "NUMARA " << OtomatikBarkodUret(sorgu, onek.toInt()).toStdString()
                          << std::endl;
            } else if (faturalar) {
                FaturaBilgi f;
                FaturaKayit k;
                fatura(i, onek, f, k);
                if (onerilen) {
                    f.Fbelgeno = FaturaBelgeNoVer(c, QString(), f.Ftur);
                    f.BelgenoOnerildi = true;
                }
                faturaServisi.FaturaKaydet(f, k);
                std::cout << "KAYDEDILDI " << f.Sirano << ' ' << f.Fbelgeno.toStdString()
                          << std::endl;
            } else if (komut == QLatin1String("banka")) {
                BankaHareket b;
                BankaharTemizle(b);
                b.Kayitmodu = 1;
                b.Tur = 4;
                b.Hesap = b.Crsirano = 1;
                b.Miktar = 10 + i % 7;
                bankaServisi.BankaHareketKaydet(b);
                std::cout << "KAYDEDILDI " << b.Sirano << ' ' << b.Crharno << std::endl;
            } else if (komut == QLatin1String("kapama")) {
                kapamaTuru(i, onek, c, faturaServisi, cariServisi, bankaServisi);
                std::cout << "KAYDEDILDI " << i << ' ' << onek.toStdString() << std::endl;
            } else if (giderler) {
                GenelGider g;
                gider(i, onek, g);
                giderServisi.GenelGiderKaydet(g, 1);
                std::cout << "KAYDEDILDI " << g.Sirano << ' ' << g.Kasaharno << std::endl;
            } else {
                CariHareket h;
                cariHareket(i, h);
                cariServisi.CariHareketKaydet(h, 1);
                std::cout << "KAYDEDILDI " << h.Cariharkod << ' ' << h.Kasaharno << std::endl;
            }
        } catch (const ormo::db::DbError& e) {
            std::cout << "REDDEDILDI " << e.headline().toStdString() << std::endl;
        } catch (const std::exception& e) {
            // A writer's own refusal (a stock record) carries its text alone.
            std::cout << "REDDEDILDI " << e.what() << std::endl;
        }
    }
    return 0;
}
