/*
 * Sets up the filter page of a report on one week of collections or payments, turns its fields
 * into a request for a table, and writes that table as an Excel workbook. The date fields are the
 * shared state: clearFilters proposes a week, parametersComplete checks it and writes it back,
 * offThreadBuild copies it into the request, and ExceleAktar passes it on with the table.
 * ExceleAktar builds nothing itself, so it depends on result() having been filled.
 */
#include "accounts/windows/trtahsilrapor.h"

#include "accounts/tahsilat_listesi.h"
#include "accounts/windows/cari_rapor_penceresi.h"
#include "platform/messages/messages.h"
#include "platform/report_data/report_error.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QUrl>

TRTahsilrapor::TRTahsilrapor(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Tahsilat Listesi"),
                         .kind = 0,
                         .placement = QStringLiteral("Rtahsilraporu")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RTahsilrapor"));
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    Tarbas = ormo::ui::dateField(sayfa, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(sayfa, QStringLiteral("Tarbit"));
    form->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
                 ormo::ui::sideBySide({Tarbas, Tarbit}, sayfa));
    Rbakiyedurum =
        ormo::ui::comboField(sayfa, QStringLiteral("Rbakiyedurum"),
                             {QStringLiteral("Gösterilmesin"), QStringLiteral("Gösterilsin")});
    form->addRow(QStringLiteral(" Bakiye Vermeyen Kayıtlar "), Rbakiyedurum);
    Rislemtipi = ormo::ui::comboField(
        sayfa, QStringLiteral("Rislemtipi"),
        {QStringLiteral("Alış Faturaları"), QStringLiteral("Satış Faturaları")});
    form->addRow(QStringLiteral(" İşlem Tipi"), Rislemtipi);
    Rcekbakiye = ormo::ui::comboField(sayfa, QStringLiteral("Rcekbakiye"),
                                      {QStringLiteral("Düş"), QStringLiteral("Düşme")});
    form->addRow(QStringLiteral(" Çekleri Fatura Bakiyesinden "), Rcekbakiye);
    Kodlar = std::make_unique<CariFiltreBlogu>(sayfa, form, CariFiltreBlogu::Kod);
    EOzelkod = ormo::ui::textField(sayfa, QStringLiteral("EOzelkod"), 10);
    EOzelkod2 = ormo::ui::textField(sayfa, QStringLiteral("EOzelkod2"), 10);
    EOzelkod3 = ormo::ui::textField(sayfa, QStringLiteral("EOzelkod3"), 10);
    form->addRow(QStringLiteral(" Özel Kod "),
                 ormo::ui::sideBySide({EOzelkod, EOzelkod2, EOzelkod3}, sayfa));
    // No layout: the list goes to Excel.
    Rapors->hide();
    Bonizle->hide();
    BTasarla->hide();
    BExcel = ormo::ui::button(GRapbut, QStringLiteral("BExcel"), QStringLiteral("Excel'de Göster"));
    // The cast is unchecked, so GRapbut has to keep a QHBoxLayout. BExcel takes the index Baktar
    // had and so stands directly before it.
    auto* satir = static_cast<QHBoxLayout*>(GRapbut->layout());
    satir->insertWidget(satir->indexOf(Baktar), BExcel);
    connect(BExcel, &QPushButton::clicked, this, [this] { ExceleAktar(1); });
    finishFilters();
    resize(1000, 640);
}

// Defined here because the header only forward-declares CariFiltreBlogu, and the unique_ptr needs
// the complete type to delete it.
TRTahsilrapor::~TRTahsilrapor() = default;

void TRTahsilrapor::clearFilters() {
    // The Monday after today (for a Sunday the one after it) to the Sunday after that.
    const QDate bugun = QDate::currentDate();
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), and the remainder renumbers it to Sunday 1 up
    // to Saturday 7. A Wednesday gives 3 % 7 + 1 = 4, so 5 days on; a Monday gives 2, so 7 days; a
    // Sunday gives 1, so 8 days, past the Monday that follows it directly.
    const QDate bas = bugun.addDays(9 - (bugun.dayOfWeek() % 7 + 1));
    Tarbas->setDate(bas);
    Tarbit->setDate(bas.addDays(6));
    Rbakiyedurum->setCurrentIndex(0);
    Rislemtipi->setCurrentIndex(1);
    Rcekbakiye->setCurrentIndex(0);
    Kodlar->Temizle();
    for (QLineEdit* e : {EOzelkod, EOzelkod2, EOzelkod3})
        e->clear();
}

bool TRTahsilrapor::parametersComplete() {
    QDate bas = Tarbas->date(), bit = Tarbit->date();
    // An empty text means the week is accepted. What bas and bit hold after the check goes back
    // into the fields in both outcomes, before the text is tested.
    const QString uyari = HaftaKontrol(bas, bit);
    Tarbas->setDate(bas);
    Tarbit->setDate(bit);
    if (uyari.isEmpty())
        return true;
    UyariMesaj(uyari, 10001);
    // A build asked for by the report tab keeps the filter page.
    Sayfalar->setCurrentIndex(0);
    return false;
}

std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TRTahsilrapor::offThreadBuild() {
    // The fields are read here, and the lambda captures the request by value, so the work done off
    // the thread touches no widget and later edits of the filters do not reach it.
    TahsilatIstegi istek;
    istek.Bastar = Tarbas->date();
    istek.Bittar = Tarbit->date();
    istek.BakiyesizGoster = Rbakiyedurum->currentIndex() == 1;
    istek.Satis = Rislemtipi->currentIndex() == 1;
    istek.Kodbas = Kodlar->EKodbas->text();
    istek.Kodbit = Kodlar->EKodbit->text();
    istek.Ozkod1 = EOzelkod->text();
    istek.Ozkod2 = EOzelkod2->text();
    istek.Ozkod3 = EOzelkod3->text();
    return OffThreadBuild{.work = [istek](ormo::db::Connection& c, ormo::report::DataSet& Rows) {
        Rows = TahsilatTablosuDoldur(c, istek);
        return true;
    }};
}

QString TRTahsilrapor::gridTitle() const {
    return QStringLiteral("Rapor Kayıtları");
}

void TRTahsilrapor::pickFor(QWidget* field) {
    Kodlar->Sec(field, this);
}

void TRTahsilrapor::ExceleAktar(int Tur) {
    QString dosya;
    if (Tur == 1) {
        QTemporaryFile gecici(QDir::temp().filePath(QStringLiteral("TahsilatXXXXXX.xlsx")));
        // The file must outlive gecici, which goes at the end of this block: only its unique name
        // is wanted, for the workbook written below and the program that opens it.
        gecici.setAutoRemove(false);
        if (!gecici.open())
            return;
        dosya = gecici.fileName();
    } else {
        QFileDialog d(this, QStringLiteral("Kaydet"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("xlsx"));
        d.setNameFilter(QStringLiteral("Excel (*.xlsx)"));
        d.selectFile(QStringLiteral("Ormorap.xlsx"));
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return;
        dosya = d.selectedFiles().front();
    }
    try {
        TahsilatListesiYaz(result(), Tarbas->date(), Tarbit->date(), dosya);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
        return;
    }
    // Reached only after the workbook was written: a cancelled dialog or a ReportError leaves the
    // earlier path in place.
    SonDosya = dosya;
    if (Tur == 1)
        QDesktopServices::openUrl(QUrl::fromLocalFile(dosya));
}
