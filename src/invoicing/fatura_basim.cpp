#include "invoicing/fatura_basim.h"

#include "accounts/carikart_record.h"
#include "invoicing/fatsatir_record.h"
#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/util/amounts_in_words.h"
#include "stock/stokkart_record.h"

#include <QStringList>

namespace {

constexpr int kSatisFaturasi = 2;

} // namespace

std::vector<FaturaBasimBasligi> FaturaBasimListesiAc(ormo::db::Connection& Baglanti,
                                                     const FaturaBasimSecimi& Secim) {
    const ormo::db::Dialect& d = Baglanti.dialect();
    const QString belgeno = d.collateTurkish(QStringLiteral("Fbelgeno"));
    QString kosul;
    switch (Secim.Mod) {
    case 1:
        kosul = QStringLiteral("Sirano = :Sirano");
        break;
    case 2:
        kosul = QStringLiteral("Ftur = :Tur AND Ftarih = :Tarih");
        break;
    case 3:
        kosul = QStringLiteral("Ftur = :Tur AND ") + belgeno + QStringLiteral(" >= ") +
                d.collateTurkish(QStringLiteral(":Basno")) + QStringLiteral(" AND ") + belgeno +
                QStringLiteral(" <= ") + d.collateTurkish(QStringLiteral(":Bitno"));
        break;
    case 4:
        kosul = QStringLiteral("Ftur = :Tur AND Ftarih = :Tarih AND ") + belgeno +
                QStringLiteral(" >= ") + d.collateTurkish(QStringLiteral(":Belgeno"));
        break;
    default:
        return {};
    }
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Sirano, Ftutar, Fdoviz FROM Fatura WHERE ") +
                                    kosul + QStringLiteral(" ORDER BY ") + belgeno +
                                    QStringLiteral(", Sirano"));
    if (Secim.Mod == 1) {
        q.bind(QStringLiteral("Sirano"), Secim.Sirano);
    } else {
        q.bind(QStringLiteral("Tur"), kSatisFaturasi);
        if (Secim.Mod == 3)
            q.bind(QStringLiteral("Basno"), Secim.Basno).bind(QStringLiteral("Bitno"), Secim.Bitno);
    }
    if (Secim.Mod == 2 || Secim.Mod == 4) {
        // The date and number as stored, whatever a list showed of them.
        ormo::db::Query f(Baglanti, QStringLiteral("SELECT Ftarih, Fbelgeno FROM Fatura WHERE "
                                                   "Sirano = :Sirano"));
        f.bind(QStringLiteral("Sirano"), Secim.Sirano);
        f.open();
        if (f.eof())
            return {};
        q.bind(QStringLiteral("Tarih"), f.asDouble(QStringLiteral("Ftarih")));
        if (Secim.Mod == 4)
            q.bind(QStringLiteral("Belgeno"), f.asText(QStringLiteral("Fbelgeno")));
        f.close();
    }
    std::vector<FaturaBasimBasligi> out;
    for (q.open(); !q.eof(); q.next())
        out.push_back({q.asInt(QStringLiteral("Sirano")), q.asDouble(QStringLiteral("Ftutar")),
                       q.asDouble(QStringLiteral("Fdoviz"))});
    q.close();
    return out;
}

QString FaturaIrsaliyeNolari(ormo::db::Connection& Baglanti, int Sirano, bool Tarihli) {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Ibelgeno, Itarih FROM Irsaliye WHERE "
                                               "Ifatno = :Fatura ORDER BY Sirano"));
    q.bind(QStringLiteral("Fatura"), Sirano);
    QStringList nolar;
    for (q.open(); !q.eof(); q.next()) {
        QString no = q.asText(QStringLiteral("Ibelgeno"));
        if (Tarihli)
            no += u'-' + q.asDate(QStringLiteral("Itarih")).toString(QStringLiteral("dd.MM.yyyy"));
        nolar << no;
    }
    q.close();
    return nolar.join(QStringLiteral(", "));
}

QVariantMap FaturaBelgeDegerleri(ormo::db::Connection& Baglanti, const FaturaBasimBasligi& Fatura,
                                 const QString& Tamyazi, const QString& Krsyazi, bool Fatirstar) {
    return {
        {QStringLiteral("FATURANO"), QString::number(Fatura.Sirano)},
        {QStringLiteral("YAZIYLA"), YaziyaCevir(Tamyazi, Krsyazi, Fatura.Ftutar)},
        {QStringLiteral("YAZIYLAENG"), IngilizceYaziyaCevir(Tamyazi, Krsyazi, Fatura.Ftutar)},
        {QStringLiteral("YAZIYLADOVIZ"), YaziyaCevir(QString(), QString(), Fatura.Fdoviz)},
        {QStringLiteral("YAZIYLADOVIZENG"),
         IngilizceYaziyaCevir(QString(), QString(), Fatura.Fdoviz)},
        {QStringLiteral("IRSNO"), FaturaIrsaliyeNolari(Baglanti, Fatura.Sirano, Fatirstar)},
    };
}

ProformaVerileri ProformaVerileriniAc(ormo::db::Connection& Baglanti, int Sirano) {
    // The declared tables tell the data sets which columns are dates.
    ormo::db::Schema tablolar;
    FaturaTablosuTanimla(tablolar);
    FatsatirTablosuTanimla(tablolar);
    CarikartTablosuTanimla(tablolar);
    StokkartTablosuTanimla(tablolar);
    const auto oku = [&](const QString& Sql) {
        ormo::db::Query q(Baglanti, Sql);
        q.bind(QStringLiteral("Fatura"), Sirano);
        q.open();
        ormo::report::DataSet d = ormo::report::DataSet::fromQuery(q, {}, &tablolar);
        q.close();
        return d;
    };
    ProformaVerileri v;
    v.Baslik = oku(QStringLiteral("SELECT Fatura.*, Carikart.* FROM Fatura INNER JOIN Carikart ON "
                                  "Carikart.Crsirano = Fatura.Crsirano WHERE Fatura.Sirano = "
                                  ":Fatura"));
    v.Satirlar = oku(QStringLiteral("SELECT Fatsatir.*, Stokkart.* FROM Fatsatir INNER JOIN "
                                    "Stokkart ON Stokkart.Stsirano = Fatsatir.Fsstsirano WHERE "
                                    "Fatsatir.Ffatsirano = :Fatura ORDER BY Fatsatir.Fssatirno, "
                                    "Fatsatir.Fssirano"));
    return v;
}
