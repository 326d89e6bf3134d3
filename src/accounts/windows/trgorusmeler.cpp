/*
 * Lists the meetings in Carigorusme together with the person, the kind of meeting and the account
 * card of each. buildQuery joins the other tables to the meetings and adds conditions from the
 * card filters, the dates and the chosen person. It reads the tables directly, with no work table
 * in between.
 */
#include "accounts/windows/trgorusmeler.h"

#include "platform/ui/fields.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TRGorusmeler::TRGorusmeler(QWidget* parent)
    : CariRaporPenceresi(*CariRaporAyarlari(QStringLiteral("TRGorusmeler")), parent) {
    setObjectName(QStringLiteral("RGorusmeler"));
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    Filtre = std::make_unique<CariFiltreBlogu>(
        sayfa, form, CariFiltreBlogu::Kod | CariFiltreBlogu::Ad | CariFiltreBlogu::Ozkod);
    Tarbas = ormo::ui::dateField(sayfa, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(sayfa, QStringLiteral("Tarbit"));
    form->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
                 ormo::ui::sideBySide({Tarbas, Tarbit}, sayfa));
    Personel = std::make_unique<PersonelSecimi>(sayfa, form, QStringLiteral("Epersec"),
                                                QStringLiteral("Lpersira"));
    // The table names are needed here: Sirano is a column of both Carigorusme and Gorsekli, and
    // would be ambiguous alone.
    setOrderings({{QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
                  {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
                  {QStringLiteral("Tarih"), QStringLiteral("ORDER BY Carigorusme.Tarih")},
                  {QStringLiteral("Sıra Numarası (Giriş Sırası)"),
                   QStringLiteral("ORDER BY Carigorusme.Sirano")}});
    dateColumns_ << QStringLiteral("Tarih") << QStringLiteral("Actarih")
                 << QStringLiteral("Degtarih");
    finishFilters();
    resize(900, 600);
}

void TRGorusmeler::firstShown() {
    Filtre->EKodbas->setFocus();
}

void TRGorusmeler::clearFilters() {
    // The order chosen stays.
    Filtre->Temizle();
    Tarbas->setDate({});
    Tarbit->setDate({});
    Personel->Bosalt();
}

void TRGorusmeler::pickFor(QWidget* field) {
    // The person field has its own picker; other fields are passed to the card filter block.
    if (field == Personel->Kod)
        Personel->Secici(this);
    else
        Filtre->Sec(field, this);
}

ormo::reporting::ReportWindow::QueryParts TRGorusmeler::buildQuery() {
    QueryParts q;
    // The meeting's columns, then those of the others by names of their own.
    q.select = QStringLiteral(
        "SELECT Carigorusme.*, Personel.Perkod, Personel.Perissoy, Gorsekli.Aciklama AS "
        "Gorusmesekli, Carikart.Carikod, Carikart.Unvan, Carikart.Yetkili, Carikart.Telefon1, "
        "Carikart.Sehir, Carikart.Crozkod1, Carikart.Crozkod2, Carikart.Crozkod3");
    // The LEFT JOINs keep a meeting that has no matching person, kind or card, with NULL in those
    // columns. Inner joins would drop it from the list.
    q.from = QStringLiteral(
        "FROM Carigorusme LEFT JOIN Personel ON Carigorusme.Personel = Personel.Persirano LEFT "
        "JOIN Gorsekli ON Carigorusme.Sekil = Gorsekli.Sirano LEFT JOIN Carikart ON "
        "Carigorusme.Crsirano = Carikart.Crsirano");
    Filtre->Kosullar(q.conditions, q.parameters);
    TarihAraligi(q.conditions, q.parameters, QStringLiteral("Carigorusme.Tarih"), Tarbas, Tarbit,
                 QStringLiteral("Tar"));
    // A key of 0 means that no person is chosen, and then meetings of everyone are listed.
    if (const int per = Personel->Anahtar(); per != 0) {
        q.conditions << QStringLiteral("Carigorusme.Personel = :Personel");
        q.parameters.insert(QStringLiteral("Personel"), per);
    }
    // In the result this name means the meeting's own Sirano, from Carigorusme.*; the one in
    // Gorsekli is used in the join but not selected.
    q.key = QStringLiteral("Sirano");
    return q;
}
