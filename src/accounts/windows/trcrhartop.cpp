/*
 * Lists accounts with the sums of their movements on two sides, Alinan (Islem 1) and Verilen
 * (Islem 2), all worked out in one query. toplam writes the grouped subquery for one side, and
 * buildQuery joins two of them to Carikart. The movement filters go inside the subqueries, while
 * the card filters and the EMiktar choice go into the outer conditions. Both subqueries put their
 * values into one parameter map, so each name carries the side as a prefix. The difference of the
 * two sums is not in the query; the row hook works it out while printing.
 */
#include "accounts/windows/trcrhartop.h"

#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "reporting/windows/tur_listesi.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

TRCrhartop::TRCrhartop(QWidget* parent)
    : CariRaporPenceresi(*CariRaporAyarlari(QStringLiteral("TRCrhartop")), parent) {
    setObjectName(QStringLiteral("RCrhartop"));
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    Filtre = std::make_unique<CariFiltreBlogu>(sayfa, form, CariFiltreBlogu::Hareket);
    // Tarbas, Tarbit and EFisOzkod get their widgets from this call; the later methods rely on
    // them.
    HareketTarihiVeOzelKodu(sayfa, form, Tarbas, Tarbit, EFisOzkod, 5);
    Personel = std::make_unique<PersonelSecimi>(sayfa, form, QStringLiteral("Eperkod"),
                                                QStringLiteral("LPerSirano"));
    EHartip = turListesiEkle(sayfa, form);
    // The order of these entries is tied to the durumlar table in buildQuery, which is read by
    // index. Insert or move an entry in both places.
    EMiktar = ormo::ui::comboField(sayfa, QStringLiteral("EMiktar"),
                                   {QStringLiteral("Hepsi"),
                                    QStringLiteral("Giriş Sıfırdan Farklı Olanlar"),
                                    QStringLiteral("Çıkış Sıfırdan Farklı Olanlar"),
                                    QStringLiteral("Giriş ve Çıkış Sıfırdan Farklı Olanlar"),
                                    QStringLiteral("Giriş veya Çıkış Sıfırdan Farklı Olanlar")});
    form->addRow(QStringLiteral(" Durum "), EMiktar);
    // Alinan and Verilen are aliases from the select list, which ORDER BY may use directly.
    setOrderings({{QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
                  {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
                  {QStringLiteral("Alınana Göre Sırala"), QStringLiteral("ORDER BY Alinan")},
                  {QStringLiteral("Satılana Göre Sırala"), QStringLiteral("ORDER BY Verilen")}});
    finishFilters();
    resize(900, 700);
}

void TRCrhartop::firstShown() {
    HareketTipleriniDoldur(EHartip);
    Filtre->GruplariAc(Dm->DBK_Ormodb);
    Filtre->EKodbas->setFocus();
}

void TRCrhartop::clearFilters() {
    Filtre->Temizle();
    EFisOzkod->clear();
    Tarbas->setDate({});
    Tarbit->setDate({});
    Personel->Bosalt();
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
    EMiktar->setCurrentIndex(0);
    ormo::ui::tickAll(EHartip, true);
}

void TRCrhartop::pickFor(QWidget* field) {
    if (field == Personel->Kod)
        Personel->Secici(this);
    else
        Filtre->Sec(field, this);
}

// Builds the join for one side. With Islem 1, Ad "Alinan", person 7 and no other filter, the
// subquery's conditions are "Islem = 1 AND Persirano = :AlinanPersirano", with 7 bound to that
// name, and the result is joined as AlinanTop.
QString TRCrhartop::toplam(int Islem, const QString& Ad, QVariantMap& p) const {
    QStringList k{QStringLiteral("Islem = %1").arg(Islem)};
    TarihAraligi(k, p, QStringLiteral("Tarih"), Tarbas, Tarbit, Ad + QStringLiteral("Tar"));
    // Adds a condition and its value together, so that a placeholder is not left without a value.
    // The prefix keeps :AlinanFisozkod apart from :VerilenFisozkod.
    const auto esit = [&](const QString& alan, const QString& ad, const QVariant& deger) {
        k << alan + QStringLiteral(" = :") + Ad + ad;
        p.insert(Ad + ad, deger);
    };
    if (!EFisOzkod->text().isEmpty())
        esit(QStringLiteral("Ozelkod"), QStringLiteral("Fisozkod"), EFisOzkod->text());
    // A key of 0 stands for no person and adds no condition.
    if (const int per = Personel->Anahtar(); per != 0)
        esit(QStringLiteral("Persirano"), QStringLiteral("Persirano"), per);
    // The types left out are excluded one by one: two of them give "Tur <> :AlinanTip0 AND Tur <>
    // :AlinanTip1". An empty list adds nothing, so movements of every type count.
    const QList<int> disarida = disaridakiTurler(EHartip);
    for (int i = 0; i < disarida.size(); ++i) {
        const QString ad = Ad + QStringLiteral("Tip%1").arg(i);
        k << QStringLiteral("Tur <> :") + ad;
        p.insert(ad, disarida[i]);
    }
    // Grouping before the join gives at most one row per account. Joining the raw movements twice
    // would multiply them: 3 on one side and 2 on the other would make 6 rows and inflate both
    // sums. The LEFT JOIN keeps accounts without matching movements, with a NULL sum.
    return QStringLiteral("LEFT JOIN (SELECT Crsirano, SUM(Miktar) AS %1 FROM Carihar WHERE %2 "
                          "GROUP BY Crsirano) %1Top ON %1Top.Crsirano = Carikart.Crsirano")
        .arg(Ad, k.join(QStringLiteral(" AND ")));
}

ormo::reporting::ReportWindow::QueryParts TRCrhartop::buildQuery() {
    QueryParts q;
    q.select = QStringLiteral("SELECT Carikart.Crsirano, Carikart.Carikod, Carikart.Unvan, "
                              "AlinanTop.Alinan, VerilenTop.Verilen");
    q.from = QStringLiteral("FROM Carikart ") + toplam(1, QStringLiteral("Alinan"), q.parameters) +
             u' ' + toplam(2, QStringLiteral("Verilen"), q.parameters);
    Filtre->Kosullar(q.conditions, q.parameters);
    // Indexed by the EMiktar entry; the first adds no condition and so also lists accounts without
    // movements. A NULL sum fails "<> 0", so the second to fourth entries drop accounts lacking
    // that side, as they drop sums that come to zero. The last keeps an account with NULL on one
    // side and 50 on the other, and its brackets hold the OR together beside further conditions.
    static const char* const durumlar[] = {nullptr, "AlinanTop.Alinan <> 0",
                                           "VerilenTop.Verilen <> 0",
                                           "AlinanTop.Alinan <> 0 AND VerilenTop.Verilen <> 0",
                                           "(AlinanTop.Alinan <> 0 OR VerilenTop.Verilen <> 0)"};
    if (const char* d = durumlar[std::max(EMiktar->currentIndex(), 0)])
        q.conditions << QString::fromLatin1(d);
    return q;
}

std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TRCrhartop::offThreadBuild() {
    // The totals are grouped over the movements as the list is read: off the window's thread.
    return OffThreadBuild{};
}

void TRCrhartop::setVariables(ormo::report::Report& Rapor) {
    // Gives the variable a value before the row hook first replaces it.
    Rapor.setVariable(QStringLiteral("Satirmiktar"), 0.0);
    Rapor.setVariable(QStringLiteral("BasTar"), RaporTarihi(Tarbas, QString()));
    Rapor.setVariable(QStringLiteral("BitTar"), RaporTarihi(Tarbit, QString()));
}

void TRCrhartop::prepareReport(ormo::report::Report& Rapor) {
    // Each row's credit less its debit, as printed.
    Rapor.setRowHook(QStringLiteral("frDbRapor"), [](const ormo::report::DataSet& d, int satir,
                                                     QVariantMap& degiskenler) {
        // Starts from zero on each row, so nothing carries over: Alinan 100 and Verilen 30 give
        // 70. A side without movements adds 0, so Verilen 30 alone gives -30.
        double miktar = 0;
        for (int c = 0; c < d.columnCount(); ++c) {
            if (d.columns()[c].compare(QLatin1String("Alinan"), Qt::CaseInsensitive) == 0)
                miktar += d.value(satir, c).toDouble();
            else if (d.columns()[c].compare(QLatin1String("Verilen"), Qt::CaseInsensitive) == 0)
                miktar -= d.value(satir, c).toDouble();
        }
        degiskenler.insert(QStringLiteral("Satirmiktar"), miktar);
    });
}
