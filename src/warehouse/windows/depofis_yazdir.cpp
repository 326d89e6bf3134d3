#include "warehouse/windows/depofis_yazdir.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/report/document_report.h"
#include "platform/report_data/data_set.h"
#include "platform/report_data/report_error.h"
#include "reporting/sunulan_sablonlar.h"
#include "reporting/windows/form_belgesi.h"
#include "shell/util/amounts_in_words.h"

#include <cmath>

namespace {

QString yaziyla(double Tutar) {
    return QStringLiteral("Yalnız ") + YaziyaCevir(QString(), QString(), std::trunc(Tutar));
}

bool yukle(ormo::report::DocumentReport& Belge, const QString& Ad) {
    SunulanSablonuKur(Ad + QStringLiteral(".rep"));
    FormKaydi form;
    FormTemizle(form);
    form.Formkod = Ad;
    return BelgeYukle(Belge, form);
}

} // namespace

bool DepofisBelgesiHazirla(ormo::report::DocumentReport& Belge, int Sirano, double Tutar) {
    if (!yukle(Belge, QStringLiteral("Depofis")))
        return false;
    Belge.setParameter(QStringLiteral("YAZIYLA"), yaziyla(Tutar));
    Belge.setParameter(QStringLiteral("DPHFISN"), QString::number(Sirano));
    return true;
}

bool DepoIrsaliyesiHazirla(ormo::db::Connection& Baglanti, ormo::report::DocumentReport& Belge,
                           int Depono) {
    ormo::db::Connection& c = Baglanti;
    const QString tablo = c.work(QStringLiteral("Dplasiyer"));
    double toplam = 0;
    {
        ormo::db::Transaction t(c);
        c.exec(QStringLiteral("DELETE FROM ") + tablo);
        if (Depono >= 1 && Depono <= 15) {
            const QString depo = QStringLiteral("Depo%1").arg(Depono);
            ormo::db::Query q(c,
                              QStringLiteral("SELECT Stsirano, Stokkod, Stokadi, Birim, Fiyat4, ") +
                                  depo + QStringLiteral(" AS Mevcut FROM Stokkart WHERE ") + depo +
                                  QStringLiteral(" > 0 ORDER BY Stokkod"));
            ormo::db::Query ekle(c,
                                 QStringLiteral("INSERT INTO ") + tablo +
                                     QStringLiteral(" (Sirano, Stsirano, Stokkod, Stokadi, Birim, "
                                                    "Fiyat, Mevcut, Tutar) VALUES (:Sirano, "
                                                    ":Stsirano, :Stokkod, :Stokadi, :Birim, "
                                                    ":Fiyat, :Mevcut, :Tutar)"));
            int sira = 0;
            for (q.open(); !q.eof(); q.next()) {
                const double mevcut = q.asDouble(QStringLiteral("Mevcut"));
                const double fiyat = q.asDouble(QStringLiteral("Fiyat4"));
                toplam += mevcut * fiyat;
                ekle.bind(QStringLiteral("Sirano"), ++sira)
                    .bind(QStringLiteral("Stsirano"), q.asInt(QStringLiteral("Stsirano")))
                    .bind(QStringLiteral("Stokkod"), q.asText(QStringLiteral("Stokkod"), 20))
                    .bind(QStringLiteral("Stokadi"), q.asText(QStringLiteral("Stokadi"), 40))
                    .bind(QStringLiteral("Birim"), q.asText(QStringLiteral("Birim"), 10))
                    .bind(QStringLiteral("Fiyat"), fiyat)
                    .bind(QStringLiteral("Mevcut"), mevcut)
                    .bind(QStringLiteral("Tutar"), mevcut * fiyat);
                ekle.execSql();
            }
        }
        t.commit();
    }
    if (!yukle(Belge, QStringLiteral("Depoirs")))
        return false;
    // The rows as they were written, in the cards' code order; the line amount under a name of
    // its own, so that [Tutar] is the total.
    ormo::db::Query satirlar(c, QStringLiteral("SELECT Stsirano, Stokkod, Stokadi, Birim, Fiyat, "
                                               "Mevcut, Tutar AS Satirtutar FROM ") +
                                    tablo);
    satirlar.open();
    Belge.report().setDataSet(QStringLiteral("frStok"), ormo::report::DataSet::fromQuery(satirlar));
    Belge.setParameter(QStringLiteral("Tutar"), ormo::numeric::groupedNumber(toplam, 0));
    Belge.setParameter(QStringLiteral("YAZIYLA"), yaziyla(toplam));
    ormo::db::Query d(c,
                      QStringLiteral("SELECT Depoadi, Adres1 FROM Depolar WHERE Sirano = :Sirano"));
    d.bind(QStringLiteral("Sirano"), Depono);
    d.open();
    Belge.setParameter(QStringLiteral("ACIKLAMA1"),
                       d.eof() ? QString() : d.asText(QStringLiteral("Depoadi")));
    Belge.setParameter(QStringLiteral("ACIKLAMA2"),
                       d.eof() ? QString() : d.asText(QStringLiteral("Adres1")));
    return true;
}

void DepofisBelgesiGoster(ormo::report::DocumentReport& Belge, QWidget* Pencere) {
    Belge.setPreview(true);
    try {
        Belge.run(Pencere);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
    }
}
