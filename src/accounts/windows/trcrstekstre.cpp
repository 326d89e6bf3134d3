/*
 * Shows the statement of one chosen account from the work table Dcariekst, which is written in
 * portions. fillWorkTable starts the writer yazici_ with the account and the dates, moreRows lets
 * it go on, and rowsComplete tells when it is done. buildQuery reads the table in the fixed order
 * of the statement. For printing, setVariables adds up the rows held in result(), and the row hook
 * of prepareReport carries a balance from one row to the next.
 */
#include "accounts/windows/trcrstekstre.h"

#include "accounts/stoklu_ekstre.h"
#include "accounts/windows/cari_secimi.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace {

// The captions of the listed columns that differ from their names.
const std::pair<const char*, const char*> kBasliklar[] = {
    {"Fisno", "Fiş No"}, {"Fistip", "Fiş Tipi"},   {"Stokadi", "Ürün"},
    {"Cikan", "Çıkan"},  {"Aciklama", "Açıklama"},
};

} // namespace

TRCrstekstre::TRCrstekstre(QWidget* parent)
    : CariRaporPenceresi(*CariRaporAyarlari(QStringLiteral("TRCrstekstre")), parent) {
    setObjectName(QStringLiteral("RCrstekstre"));
    dateColumns_ = {QStringLiteral("Tarih"), QStringLiteral("Vade")};
    QWidget* sayfa = filterForm()->parentWidget();

    auto* cari = new QGroupBox(QStringLiteral(" Cari Hesap "), sayfa);
    EKodbas = ormo::ui::textField(cari, QStringLiteral("EKodbas"), 20);
    BKodsec = ormo::ui::toolButton(cari, QStringLiteral("BKodsec"), QStringLiteral("..."));
    // The hidden label keeps the account's key as text, and fillWorkTable turns it back into a
    // number. It starts at "0", the value clearFilters also restores.
    LSirano = ormo::ui::named(new QLabel(QStringLiteral("0"), cari), QStringLiteral("LSirano"));
    LSirano->hide();
    LUnvan = ormo::ui::named(new QLabel(cari), QStringLiteral("LUnvan"));
    auto* c = new QFormLayout(cari);
    c->addRow(QStringLiteral("Başlangıç Kodu"), ormo::ui::sideBySide({EKodbas, BKodsec}, cari));
    c->addRow(QString(), LUnvan);
    filterForm()->addRow(cari);

    auto* tarih = new QGroupBox(QStringLiteral(" Hareket Tarih Aralığı "), sayfa);
    Tarbas = ormo::ui::dateField(tarih, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(tarih, QStringLiteral("Tarbit"));
    auto* t = new QHBoxLayout(tarih);
    t->addWidget(Tarbas);
    t->addWidget(Tarbit);
    filterForm()->addRow(tarih);
    finishFilters();
    connect(BKodsec, &QToolButton::clicked, this, &TRCrstekstre::EKodbasButtonClick);
    resize(820, 560);
}

// Opens the picker with the typed code as the search text. The typed text does not select an
// account by itself.
void TRCrstekstre::EKodbasButtonClick() {
    CariSecimIstegi istek;
    istek.SiralamaTuru = 1;
    istek.Aranan = EKodbas->text();
    istek.SadeceSecim = true;
    // A cancelled picker leaves the code, key and name as they were. After a choice all three are
    // set together, so that the name printed belongs to the account whose key is used.
    const CariSecimSonucu s = CariSecKodlu(this, istek);
    if (!s.Secildi)
        return;
    EKodbas->setText(s.Carikod);
    LSirano->setText(QString::number(s.Crsirano));
    LUnvan->setText(s.Unvan);
}

void TRCrstekstre::pickFor(QWidget* field) {
    if (field == EKodbas)
        EKodbasButtonClick();
}

void TRCrstekstre::clearFilters() {
    LSirano->setText(QStringLiteral("0"));
    LUnvan->clear();
    EKodbas->clear();
    // Both dates go to today and are not emptied, so a cleared window asks for a single day.
    Tarbas->setDate(QDate::currentDate());
    Tarbit->setDate(QDate::currentDate());
}

void TRCrstekstre::fillWorkTable() {
    // Starts a new run with the key and dates as they stand now. This has to come before moreRows,
    // which passes neither of them.
    yazici_.basla(Dm->DBK_Ormodb, LSirano->text().toInt(), Tarbas->date(), Tarbit->date(),
                  StokluEkstreIlkHareket);
}

bool TRCrstekstre::rowsComplete() const {
    return yazici_.bitti();
}

void TRCrstekstre::moreRows() {
    // Continues the run held in yazici_. Since the fields are not read again, a date changed in
    // the meantime does not mix two periods in one statement.
    yazici_.devam(Dm->DBK_Ormodb, StokluEkstreParcaHareket);
}

ormo::reporting::ReportWindow::QueryParts TRCrstekstre::buildQuery() {
    QueryParts p;
    // The column list comes from StokluEkstreAlanlari, and its order matters: resultShown hides
    // columns by position.
    p.select = QStringLiteral("SELECT ") + StokluEkstreAlanlari().join(QStringLiteral(", "));
    p.from = QStringLiteral("FROM ") + Dm->DBK_Ormodb.work(QStringLiteral("Dcariekst"));
    p.orderBy = StokluEkstreSirasi();
    p.key = QStringLiteral("Sirano");
    return p;
}

void TRCrstekstre::resultShown() {
    CariRaporPenceresi::resultShown();
    // Columns from StokluEkstreGosterilenSayisi onwards are hidden, so those to be shown must come
    // first in the field list. With a count of 3, for example, columns 0 to 2 would stay visible.
    // Hidden columns are still in the result, where the totals and the row hook find them by name.
    for (int i = 0; i < resultColumns().size(); ++i)
        RxRapor->setColumnHidden(i, i >= StokluEkstreGosterilenSayisi);
}

// Looks the name up without regard to case, so both "Cikan" and "CIKAN" give "Çıkan". A name not
// in the table, such as Vade, is its own caption.
QString TRCrstekstre::captionFor(const QString& field) const {
    for (const auto& s : kBasliklar)
        if (field.compare(QLatin1String(s.first), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(s.second);
    return field;
}

void TRCrstekstre::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Bastar"), Tarbas->date());
    Rapor.setVariable(QStringLiteral("Bittar"), Tarbit->date());
    Rapor.setVariable(QStringLiteral("CariHesap"), LUnvan->text());
    // The totals of the rows listed, which this build holds.
    StokluEkstreToplamlari t;
    const ormo::report::DataSet& d = result();
    // Finds a column by name, or gives -1 if there is none. The seven names looked up below must
    // therefore stay in StokluEkstreAlanlari.
    const auto sutun = [&](const char* ad) {
        for (int c = 0; c < d.columnCount(); ++c)
            if (d.columns()[c].compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    };
    // The positions are the same for every row, so they are looked up once before the loop.
    const int brut = sutun("BrutMiktar"), fire = sutun("FireMiktar"), miktar = sutun("Miktar"),
              giren = sutun("Giren"), cikan = sutun("Cikan"), dg = sutun("DovGiren"),
              dc = sutun("DovCikan");
    for (int r = 0; r < d.rowCount(); ++r) {
        t.Brut += d.value(r, brut).toDouble();
        t.Fire += d.value(r, fire).toDouble();
        t.Miktar += d.value(r, miktar).toDouble();
        t.Giren += d.value(r, giren).toDouble();
        t.Cikan += d.value(r, cikan).toDouble();
        t.DovGiren += d.value(r, dg).toDouble();
        t.DovCikan += d.value(r, dc).toDouble();
    }
    // Has to run after the loop, because it works on the finished sums, and before Bakiye and
    // BakiyeAck are passed on, because the loop does not set them.
    StokluEkstreBakiyesi(t);
    Rapor.setVariable(QStringLiteral("BrutToplam"), t.Brut);
    Rapor.setVariable(QStringLiteral("FireToplam"), t.Fire);
    Rapor.setVariable(QStringLiteral("MiktarToplam"), t.Miktar);
    Rapor.setVariable(QStringLiteral("Girentoplam"), t.Giren);
    Rapor.setVariable(QStringLiteral("Cikantoplam"), t.Cikan);
    Rapor.setVariable(QStringLiteral("Dovgirtop"), t.DovGiren);
    Rapor.setVariable(QStringLiteral("Dovciktop"), t.DovCikan);
    Rapor.setVariable(QStringLiteral("BakiyeToplam"), t.Bakiye);
    Rapor.setVariable(QStringLiteral("BakiyeAck"), t.BakiyeAck);
    // The start value for the running balance, which the row hook overwrites as it goes.
    Rapor.setVariable(QStringLiteral("Satirbakiye"), 0.0);
}

void TRCrstekstre::prepareReport(ormo::report::Report& Rapor) {
    // The running balance, positive on the credit side, row by row as printed.
    Rapor.setRowHook(QStringLiteral("frDbRapor"), [](const ormo::report::DataSet& d, int satir,
                                                     QVariantMap& degiskenler) {
        // The first row starts again from 0, so a second pass over the report does not continue
        // from the closing balance of the one before. Later rows take up the value left by the
        // previous row, which requires the rows to come in order.
        double bakiye =
            satir == 0 ? 0 : degiskenler.value(QStringLiteral("Satirbakiye")).toDouble();
        for (int c = 0; c < d.columnCount(); ++c) {
            if (d.columns()[c].compare(QLatin1String("Giren"), Qt::CaseInsensitive) == 0)
                bakiye += d.value(satir, c).toDouble();
            else if (d.columns()[c].compare(QLatin1String("Cikan"), Qt::CaseInsensitive) == 0)
                bakiye -= d.value(satir, c).toDouble();
        }
        // Stored both for printing on this row and as the start of the next. Giren 100 followed by
        // Cikan 30 prints 100 and then 70.
        degiskenler.insert(QStringLiteral("Satirbakiye"), bakiye);
    });
}
