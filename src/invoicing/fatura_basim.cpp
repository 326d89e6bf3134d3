/*
 * Supplies what printing saved invoices needs: the headers a print selection covers, the named
 * values for one header, and the two data sets of a proforma. A selection becomes a request to the
 * shared document list, whose rows come back through a callback as headers. Such a header can then
 * go to FaturaBelgeDegerleri, which adds the amounts in words and the delivery note numbers. The
 * proforma path starts from an invoice key and does not use the list.
 */
#include "invoicing/fatura_basim.h"

#include "accounts/carikart_record.h"
#include "invoicing/fatsatir_record.h"
#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/util/amounts_in_words.h"
#include "stock/belge_basim_listesi.h"
#include "stock/stokkart_record.h"

#include <QStringList>

namespace {

constexpr int kSatisFaturasi = 2;

} // namespace

std::vector<FaturaBasimBasligi> FaturaBasimListesiAc(ormo::db::Connection& Baglanti,
                                                     const FaturaBasimSecimi& Secim) {
    BelgeBasimIstegi istek;
    istek.Sirano = Secim.Sirano;
    istek.Tur = kSatisFaturasi;
    istek.TarihSayi = true;
    switch (Secim.Mod) {
    case 1:
        istek.Kapsam = BelgeBasimKapsami::Belge;
        break;
    case 2:
        istek.Kapsam = BelgeBasimKapsami::Gunu;
        break;
    case 3:
        istek.Kapsam = BelgeBasimKapsami::NoAraligi;
        istek.Basno = Secim.Basno;
        istek.Bitno = Secim.Bitno;
        break;
    case 4:
        istek.Kapsam = BelgeBasimKapsami::GunuNodan;
        break;
    // An unknown mode ends here before the list is queried, so the caller gets the same empty
    // result as for a selection that matches nothing.
    default:
        return {};
    }
    std::vector<FaturaBasimBasligi> out;
    BelgeBasimListesi(
        Baglanti,
        {QStringLiteral("Fatura"), QStringLiteral("Ftur"), QStringLiteral("Ftarih"),
         QStringLiteral("Fbelgeno")},
        QStringLiteral("Sirano, Ftutar, Fdoviz"), istek, [&](const ormo::db::Query& q) {
            // The braces fill FaturaBasimBasligi by position. Swapping Ftutar and Fdoviz in the
            // struct would still compile but exchange the two amounts, and a column read here must
            // also stand in the select text above.
            out.push_back({q.asInt(QStringLiteral("Sirano")), q.asDouble(QStringLiteral("Ftutar")),
                           q.asDouble(QStringLiteral("Fdoviz"))});
        });
    return out;
}

QString FaturaIrsaliyeNolari(ormo::db::Connection& Baglanti, int Sirano, bool Tarihli) {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Ibelgeno, Itarih FROM Irsaliye WHERE "
                                               "Ifatno = :Fatura ORDER BY Sirano"));
    q.bind(QStringLiteral("Fatura"), Sirano);
    QStringList nolar;
    for (q.open(); !q.eof(); q.next()) {
        QString no = q.asText(QStringLiteral("Ibelgeno"));
        // With Tarihli a note numbered A12 becomes A12-dd.MM.yyyy, the letters standing for its
        // own Itarih.
        if (Tarihli)
            no += u'-' + q.asDate(QStringLiteral("Itarih")).toString(QStringLiteral("dd.MM.yyyy"));
        nolar << no;
    }
    q.close();
    return nolar.join(QStringLiteral(", "));
}

QVariantMap FaturaBelgeDegerleri(ormo::db::Connection& Baglanti, const FaturaBasimBasligi& Fatura,
                                 const QString& Tamyazi, const QString& Krsyazi, bool Fatirstar) {
    // Only IRSNO costs a query here; the amounts come from the header already read. The empty unit
    // names make the currency amount use the defaults, whatever units the form has.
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
    // One schema serves both reads below, so it declares the four tables whose columns they select
    // with an asterisk.
    FaturaTablosuTanimla(tablolar);
    FatsatirTablosuTanimla(tablolar);
    CarikartTablosuTanimla(tablolar);
    StokkartTablosuTanimla(tablolar);
    // Both SQL texts must contain :Fatura, since it is bound for either. The data set is built
    // while the query is open, hence the close after it.
    const auto oku = [&](const QString& Sql) {
        ormo::db::Query q(Baglanti, Sql);
        q.bind(QStringLiteral("Fatura"), Sirano);
        q.open();
        ormo::report::DataSet d = ormo::report::DataSet::fromQuery(q, {}, &tablolar);
        q.close();
        return d;
    };
    ProformaVerileri v;
    // The inner join yields no header row when the invoice's account card is missing.
    v.Baslik = oku(QStringLiteral("SELECT Fatura.*, Carikart.* FROM Fatura INNER JOIN Carikart ON "
                                  "Carikart.Crsirano = Fatura.Crsirano WHERE Fatura.Sirano = "
                                  ":Fatura"));
    // Lines without a stock card drop out through the join. The key as second sort column keeps
    // lines with equal Fssatirno in a fixed order.
    v.Satirlar = oku(QStringLiteral("SELECT Fatsatir.*, Stokkart.* FROM Fatsatir INNER JOIN "
                                    "Stokkart ON Stokkart.Stsirano = Fatsatir.Fsstsirano WHERE "
                                    "Fatsatir.Ffatsirano = :Fatura ORDER BY Fatsatir.Fssatirno, "
                                    "Fatsatir.Fssirano"));
    return v;
}
