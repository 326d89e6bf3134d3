// A second user of the posting tests and the benchmark: a process of its own that posts
// invoices into ledger vouchers through the posting service, as the posting dialog saves them.
//
//   ormo_muhasebe_isci <first invoice> <count> [step]   posts invoices first, first + step, ...
//
// A count of 0 posts until the process is killed (the invoice keys wrap at <count of invoices>
// given by ORMO_ISCI_FATURA). The company is named as for ormo_kayit_isci; ORMO_ISCI_IS names
// the process's own work database (file or schema). ORMO_ISCI_TUR 4 posts bank movements (their
// Sirano) instead of invoices; 99 deletes the vouchers of those keys as the voucher list does
// ("SILINDI <voucher>"). Output lines: "KAYDEDILDI <document> <voucher>" and "REDDEDILDI
// <document> <message>". ORMO_ISCI_TUR 115 works on a general database's financial statements
// instead: it writes the template of statement 1 ("SABLON YAZILDI" or "SABLON TANIMLI"), then
// <count> statements of one row each ("KAYDEDILDI <statement number> <row number>").

#include "ledger/mali_tablo.h"
#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/table_def.h"
#include "platform/messages/message_sink.h"
#include "platform/numeric/c_numeric_locale.h"
#include "shell/core/process_values.h"
#include "workdb/work_tables.h"

#include <QCoreApplication>
#include <iostream>

namespace {

class Yanitlayan : public ormo::ui::MessageSink {
public:
    int show(const ormo::ui::MessageRequest& r) override {
        son = r.text;
        return 1;
    }
    QString son;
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

// The statements of one seat's general database written by another user at the same time.
void maliTablolar(ormo::db::Connection& c, int adet) {
    MaliTabloBasligi ilk;
    ilk.Tablobassira = 1;
    ilk.Tablotip = 3;
    ilk.Keyvalue =
        c.scalar(QStringLiteral("SELECT Keyvalue FROM Tablobas WHERE Tablobassira = 1")).toString();
    std::cout << (MaliTabloSablonuYaz(c, ilk) == SablonSonucu::Yazildi ? "SABLON YAZILDI"
                                                                       : "SABLON TANIMLI")
              << std::endl;
    for (int i = 0; i < adet; ++i) {
        MaliTabloBasligi b;
        b.Tabloadi = QStringLiteral("Tablo");
        b.Tablotip = 1;
        MaliTabloBasligiKaydet(c, 1, b);
        MaliTabloSatiri s;
        s.Tablobassira = b.Tablobassira;
        s.Keyvalue = b.Keyvalue;
        s.Kod = QStringLiteral("1");
        MaliTabloSatiriKaydet(c, 1, s, {{1, QStringLiteral("1"), {}, 2, 0, 0}});
        std::cout << "KAYDEDILDI " << b.Tablobassira << ' ' << s.Satirno << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ormo::numeric::keepCNumericLocale();
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::cerr << "kullanım: ormo_muhasebe_isci <ilk fatura> <adet> [adım]" << std::endl;
        return 2;
    }
    const int ilk = args.at(1).toInt();
    const int adet = args.at(2).toInt();
    const int adim = args.size() > 3 ? args.at(3).toInt() : 1;
    const int faturaSayisi = qEnvironmentVariableIntValue("ORMO_ISCI_FATURA");
    const bool banka = qEnvironmentVariableIntValue("ORMO_ISCI_TUR") == 4;
    Kullanici = QStringLiteral("ISCI");
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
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
    if (qEnvironmentVariableIntValue("ORMO_ISCI_TUR") == 115) {
        maliTablolar(c, adet);
        return 0;
    }
    c.attachWork(qEnvironmentVariable("ORMO_ISCI_IS"));
    if (!c.tableExists(QStringLiteral("DMuhfis"), true)) {
        ormo::db::Schema s;
        MuhasebeCalismaTablolariTanimla(s);
        ormo::db::createTable(c, *s.find(QStringLiteral("DMuhfis")), true);
    }
    MuhFisServisi servis(c);
    if (qEnvironmentVariableIntValue("ORMO_ISCI_TUR") == 99) {
        // The voucher list's delete of vouchers first, first + step, ...
        for (int i = 0; i < adet; ++i) {
            const int fis = ilk + i * adim;
            try {
                if (servis.FisSil(fis))
                    std::cout << "SILINDI " << fis << std::endl;
                else
                    std::cout << "REDDEDILDI " << fis << ' ' << yanitlayan.son.toStdString()
                              << std::endl;
            } catch (const ormo::db::DbError& e) {
                std::cout << "REDDEDILDI " << fis << ' ' << e.headline().toStdString() << std::endl;
            }
        }
        return 0;
    }
    for (int i = 0; adet == 0 || i < adet; ++i) {
        int fatura = ilk + i * adim;
        if (adet == 0 && faturaSayisi > 0)
            fatura = 1 + (fatura - 1) % faturaSayisi;
        try {
            const QVariantMap s{{QStringLiteral("S"), fatura}};
            MuhFisIstegi istek =
                banka ? MuhFisIstegi{4,
                                     fatura,
                                     c.scalar(QStringLiteral("SELECT Tur FROM Bankahar WHERE "
                                                             "Sirano = :S"),
                                              s)
                                         .toInt(),
                                     c.scalar(QStringLiteral("SELECT Miktar FROM Bankahar WHERE "
                                                             "Sirano = :S"),
                                              s)
                                         .toDouble(),
                                     0,
                                     {}}
                      : MuhFisIstegi{1,
                                     fatura,
                                     2,
                                     c.scalar(QStringLiteral("SELECT Ftutar FROM Fatura WHERE "
                                                             "Sirano = :S"),
                                              s)
                                         .toDouble(),
                                     0,
                                     {}};
            MuhFisBasligi b;
            servis.Doldur(istek, b);
            const int fis = servis.MuhFisNumarasiVer(b) ? servis.TaslakKaydet(istek, b) : 0;
            if (fis > 0)
                std::cout << "KAYDEDILDI " << fatura << ' ' << fis << std::endl;
            else
                std::cout << "REDDEDILDI " << fatura << ' ' << yanitlayan.son.toStdString()
                          << std::endl;
        } catch (const ormo::db::DbError& e) {
            std::cout << "REDDEDILDI " << fatura << ' ' << e.headline().toStdString() << std::endl;
        }
    }
    return 0;
}
