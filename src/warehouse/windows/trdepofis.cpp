#include "warehouse/windows/trdepofis.h"

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "reporting/windows/result_grid.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

TRDepofis::TRDepofis(QWidget* parent)
    : StokRaporPenceresi(*StokRaporAyarlari(QStringLiteral("TRDepofis")), parent) {
    setObjectName(QStringLiteral("RDepofis"));
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    form->addRow(QStringLiteral("Başlangıç Stok Kod"),
                 EStbas.olustur(sayfa, QStringLiteral("EStbas"), false));
    form->addRow(QStringLiteral("Bitiş Stok Kod"),
                 EStbit.olustur(sayfa, QStringLiteral("EStbit"), false));
    ETarbas = ormo::ui::dateField(sayfa, QStringLiteral("ETarbas"));
    ETarbit = ormo::ui::dateField(sayfa, QStringLiteral("ETarbit"));
    form->addRow(QStringLiteral("Tarih Aralığı"), ormo::ui::sideBySide({ETarbas, ETarbit}, sayfa));
    EFisbas = ormo::ui::textField(sayfa, QStringLiteral("EFisbas"), 10);
    EFisbit = ormo::ui::textField(sayfa, QStringLiteral("EFisbit"), 10);
    form->addRow(QStringLiteral(" Fiş No"), ormo::ui::sideBySide({EFisbas, EFisbit}, sayfa));
    EOzelkod = ormo::ui::textField(sayfa, QStringLiteral("EOzelkod"), 10);
    form->addRow(QStringLiteral(" Özel Kod"), EOzelkod);
    Ealinandepo = ormo::ui::comboField(sayfa, QStringLiteral("Ealinandepo"));
    Everilendepo = ormo::ui::comboField(sayfa, QStringLiteral("Everilendepo"));
    form->addRow(QStringLiteral("Alınan Depo"), Ealinandepo);
    form->addRow(QStringLiteral("Verilen Depo"), Everilendepo);
    // The chosen order applies, each closed by the transfer's key and then the line's, so that
    // the transfers are read in their own index of the order and each one's lines by theirs.
    setOrderings(
        {{QStringLiteral("Tarih"), QStringLiteral("ORDER BY Depofis.Tarih, Depofis.Sirano")},
         {QStringLiteral("Fiş No"), QStringLiteral("ORDER BY Depofis.Fisno, Depofis.Sirano")},
         {QStringLiteral("Alınan Depo "),
          QStringLiteral("ORDER BY Alinandepo.Depokod, Alinandepo.Sirano, Depofis.Sirano")},
         {QStringLiteral("Verilen Depo"),
          QStringLiteral("ORDER BY Verilendepo.Depokod, Verilendepo.Sirano, Depofis.Sirano")}});
    dateColumns_ << QStringLiteral("Tarih");
    finishFilters();
    resize(960, 640);
}

void TRDepofis::firstShown() {
    DepoKutusuDoldur(Dm->DBK_Ormodb, Ealinandepo, QStringLiteral("Depokod"));
    DepoKutusuDoldur(Dm->DBK_Ormodb, Everilendepo, QStringLiteral("Depokod"));
    clearFilters();
    EStbas.Alan->setFocus();
}

void TRDepofis::clearFilters() {
    // The transfer numbers keep their text.
    EStbas.Alan->clear();
    EStbit.Alan->clear();
    EOzelkod->clear();
    Ealinandepo->setCurrentIndex(0);
    Everilendepo->setCurrentIndex(0);
    ETarbas->setDate({});
    ETarbit->setDate({});
    SiralamaIlki(RSiralama);
}

void TRDepofis::pickFor(QWidget* field) {
    StokAlaniSec({&EStbas, &EStbit}, field, this);
}

ormo::reporting::ReportWindow::QueryParts TRDepofis::buildQuery() {
    QueryParts q;
    q.select = QStringLiteral(
        "SELECT Depofis.Fisno, Depofis.Tarih, Depofis.Saat, Depofis.Tutar, Depofis.Satirsay, "
        "Depohar.*, Alinandepo.Depokod AS Aldepokod, Alinandepo.Depoadi AS Aldepoadi, "
        "Verilendepo.Depokod AS Verdepokod, Verilendepo.Depoadi AS Verdepoadi, Stokkart.Stokkod, "
        "Stokkart.Stokadi, Stokkart.Barkod, Stokkart.Birim AS StBirim, Stokkart.Fiyat1, "
        "Stokkart.Fiyat2, Stokkart.Fiyat3, Stokkart.Fiyat4, Stokkart.Fiyat5, Stokkart.Fiyat6, "
        "Stokkart.Sonalfiy, Stokkart.Sonsatfiy, Depohar.Sirano AS Satirsirano");
    // The transfers first, each with its lines: every order is led by a transfer's column, or
    // its warehouses', and runs transfer by transfer, where over the lines first it ran in
    // groups of a transfer each. A line whose destination warehouse was deleted is listed, as
    // the transfer list shows it.
    q.from = QStringLiteral(
        "FROM Depofis INNER JOIN Depohar ON Depohar.Dfsirano = Depofis.Sirano LEFT JOIN Depolar "
        "AS Alinandepo ON Depofis.Depo1 = Alinandepo.Sirano LEFT JOIN Depolar AS Verilendepo ON "
        "Depofis.Depo2 = Verilendepo.Sirano LEFT JOIN Stokkart ON Depohar.Stsirano = "
        "Stokkart.Stsirano");
    const KosulToplayici k{q.conditions, q.parameters};
    TarihAraligi(q.conditions, q.parameters, QStringLiteral("Depofis.Tarih"), ETarbas, ETarbit,
                 QStringLiteral("Tar"));
    k.metin(EFisbas, QStringLiteral("Depofis.Fisno >="), QStringLiteral("Fisbas"));
    k.metin(EFisbit, QStringLiteral("Depofis.Fisno <="), QStringLiteral("Fisbit"));
    k.metin(EOzelkod, QStringLiteral("Depofis.Ozelkod ="), QStringLiteral("Ozelkod"));
    if (Ealinandepo->currentIndex() > 0)
        k.ekle(QStringLiteral("Depofis.Depo1 ="), QStringLiteral("Depo1"),
               Ealinandepo->currentData());
    if (Everilendepo->currentIndex() > 0)
        k.ekle(QStringLiteral("Depofis.Depo2 ="), QStringLiteral("Depo2"),
               Everilendepo->currentData());
    k.metin(EStbas.Alan, QStringLiteral("Stokkart.Stokkod >="), QStringLiteral("Stbas"));
    k.metin(EStbit.Alan, QStringLiteral("Stokkart.Stokkod <="), QStringLiteral("Stbit"));
    donemSinirlari(q);
    // The line's key closes the order within a transfer.
    q.key = QStringLiteral("Satirsirano");
    return q;
}

void TRDepofis::donemSinirlari(QueryParts& q) const {
    // Walked over the number's index, a period's transfers come after every number before the
    // period's least: the walk is bounded by the period's least and greatest number, which the
    // date's index holds.
    if (!chosenOrder().startsWith(QLatin1String("ORDER BY Depofis.Fisno")))
        return;
    QStringList tarih;
    QVariantMap deger;
    TarihAraligi(tarih, deger, QStringLiteral("Tarih"), ETarbas, ETarbit, QStringLiteral("Tar"));
    if (tarih.isEmpty())
        return;
    // A transfer without a number comes first in the number's order, and outside any bounds of
    // it: while one is stored, the order walks the number's whole index.
    ormo::db::Query bos(Dm->DBK_Ormodb,
                        QStringLiteral("SELECT Sirano FROM Depofis WHERE Fisno IS NULL LIMIT 1"));
    bos.open();
    if (!bos.eof())
        return;
    q.conditions << QStringLiteral("Depofis.Fisno >= :Donemilk")
                 << QStringLiteral("Depofis.Fisno <= :Donemson");
    const QString sorgu = QStringLiteral("SELECT MIN(Fisno), MAX(Fisno) FROM Depofis WHERE ") +
                          tarih.join(QStringLiteral(" AND "));
    q.readValues = [sorgu, deger](ormo::db::Connection& c, QVariantMap& p) {
        ormo::db::Query s(c, sorgu);
        ormo::reporting::bindValues(deger, s);
        s.open();
        p.insert(QStringLiteral("Donemilk"), s.value(0));
        p.insert(QStringLiteral("Donemson"), s.value(1));
    };
}

void TRDepofis::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("BasTarih"), RaporTarihi(ETarbas, QString()));
    Rapor.setVariable(QStringLiteral("BitTarih"), RaporTarihi(ETarbit, QString()));
    Rapor.setVariable(QStringLiteral("BasStok"), EStbas.Alan->text());
    Rapor.setVariable(QStringLiteral("BitStok"), EStbit.Alan->text());
    Rapor.setVariable(QStringLiteral("BasFisno"), EFisbas->text());
    Rapor.setVariable(QStringLiteral("BitFisno"), EFisbit->text());
    const auto depo = [](const QComboBox* k) {
        return k->currentIndex() > 0 ? k->currentText() : QString();
    };
    Rapor.setVariable(QStringLiteral("Aldepo"), depo(Ealinandepo));
    Rapor.setVariable(QStringLiteral("Verdepo"), depo(Everilendepo));
}
