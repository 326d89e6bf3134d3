#include "cheques/windows/trcekayrap.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/report_data/format.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLayout>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const CekSenetRaporTanimi& aylikCekRaporu() {
    static const CekSenetRaporTanimi t =
        CekRaporuTanimi("RCekayrap", "Ay Ay Çek Raporu", 36, "RCekayrrap", "");
    return t;
}

// The place of the order by due date among the orderings.
constexpr int kVadeSirasi = 3;

const std::pair<const char*, const char*> kAySutunlari[] = {
    {"Ayno", "Ay No"}, {"Ayyil", "Yıl"}, {"ToplaCtutar", "Toplam Tutar"}};

} // namespace

TRCekayrap::TRCekayrap(QWidget* parent) : CekSenetRaporu(aylikCekRaporu(), parent) {
    setOrderings({{QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
                  {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
                  {QStringLiteral("İşlem Tarihi"), QStringLiteral("ORDER BY Cek.CAlvertar")},
                  {QStringLiteral("Vade"), QStringLiteral("ORDER BY Cek.CVade")}});
    gridColumns(kAySutunlari);
    // The cheques of the chosen month under the month grid.
    GCekler = new QGroupBox(QStringLiteral(" Çekler (0 Kayıt) "), Sayfa2);
    GCekler->setObjectName(QStringLiteral("GCekler"));
    DbCekler = ormo::ui::named(new QTableView(GCekler), QStringLiteral("DbCekler"));
    (new QVBoxLayout(GCekler))->addWidget(DbCekler);
    addUnderGridBox(GCekler, 2);
    Baktar->hide();
    finishFilters();
    resize(980, 720);
}

ormo::reporting::ReportWindow::QueryParts TRCekayrap::buildQuery() {
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    const QString yil = d.yearOfDate(QStringLiteral("Cek.Cvade"));
    const QString ay = d.monthOfDate(QStringLiteral("Cek.Cvade"));
    QueryParts q;
    q.select = QStringLiteral("SELECT %1 AS Ayyil, %2 AS Ayno, SUM(Cek.Ctutar) AS ToplaCtutar")
                   .arg(yil, ay);
    q.from = QStringLiteral("FROM Cek");
    belgeKosullari(q.conditions, q.parameters);
    // The grouping follows the conditions, which the base joins in.
    q.orderBy = QStringLiteral("GROUP BY %1, %2 ORDER BY %1, %2").arg(yil, ay);
    return q;
}

// The months are grouped over every chosen cheque: off the window's thread.
std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TRCekayrap::offThreadBuild() {
    return OffThreadBuild{};
}

ormo::reporting::ReportWindow::QueryParts TRCekayrap::cekler(int Ayyil, int Ayno) const {
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    const QString yil = d.yearOfDate(QStringLiteral("Cek.Cvade"));
    const QString ay = d.monthOfDate(QStringLiteral("Cek.Cvade"));
    QueryParts q;
    q.select =
        QStringLiteral("SELECT Cek.*, Cektip.*, Carikart.*, %1 AS Ayyil, %2 AS Ayno").arg(yil, ay);
    // A month's cheques by their due dates: over the due dates' index, whose range of one month
    // is narrower than the period of the dates they were taken or given. The cheques drive,
    // each one's account and kind looked up by their keys, so that the server reads them in the
    // order's index rather than start from the kinds and sort them all.
    q.from = QStringLiteral("FROM Cek") +
             (Ayno != 0 && chosenOrderIndex() == kVadeSirasi
                  ? d.readOverIndex(QStringLiteral("Cek_CvadeCsirano"))
                  : QString()) +
             u' ' +
             d.lookedUpJoin(QStringLiteral("Carikart"), QStringLiteral("Carikart_Crsirano")) +
             QStringLiteral(" ON Cek.Ccrsirano = Carikart.Crsirano ") +
             d.lookedUpJoin(QStringLiteral("Cektip"), QStringLiteral("Cektip_Cektip")) +
             QStringLiteral(" ON Cek.Ctur = Cektip.Cektip");
    cariKosullari(q.conditions, q.parameters);
    belgeKosullari(q.conditions, q.parameters);
    if (Ayno != 0) {
        // The month as a range of due dates, which their index reads.
        const QDate ay1(Ayyil, std::max(Ayno, 1), 1);
        if (Ayno < 0 || !ay1.isValid()) {
            q.conditions << QStringLiteral("1 = 0");
        } else {
            q.conditions << QStringLiteral("Cek.Cvade >= :Aybas")
                         << QStringLiteral("Cek.Cvade < :Aysonu");
            q.parameters.insert(QStringLiteral("Aybas"), ay1);
            q.parameters.insert(QStringLiteral("Aysonu"), ay1.addMonths(1));
        }
        q.key = QStringLiteral("Csirano");
    } else {
        q.orderBy = QStringLiteral("ORDER BY %1, %2, ").arg(yil, ay) +
                    chosenOrder().mid(QStringLiteral("ORDER BY ").size());
    }
    return q;
}

void TRCekayrap::resultShown() {
    CekSenetRaporu::resultShown();
    if (izlenen_ != RxRapor->selectionModel()) {
        izlenen_ = RxRapor->selectionModel();
        connect(izlenen_, &QItemSelectionModel::currentRowChanged, this, [this] { ayCekleri(); });
    }
    // The first month's cheques: once, as the change of row lists them, or here where the row
    // stays.
    const QModelIndex onceki = RxRapor->currentIndex();
    if (RxRapor->model()->rowCount() > 0)
        RxRapor->setCurrentIndex(RxRapor->model()->index(0, 0));
    if (RxRapor->currentIndex() == onceki)
        ayCekleri();
}

void TRCekayrap::ayCekleri() {
    const QAbstractItemModel* m = RxRapor->model();
    const int satir = RxRapor->currentIndex().row();
    const QStringList alanlar = resultColumns();
    int yil = 0, ay = 0;
    if (satir >= 0) {
        yil = m->index(satir, static_cast<int>(alanlar.indexOf(QStringLiteral("Ayyil"))))
                  .data(Qt::EditRole)
                  .toInt();
        ay = m->index(satir, static_cast<int>(alanlar.indexOf(QStringLiteral("Ayno"))))
                 .data(Qt::EditRole)
                 .toInt();
    }
    // No month: a condition nothing meets.
    // The month's cheques are counted and their first page read off the window's thread: the
    // keys of the month grid go on while they are read.
    GCekler->setTitle(QStringLiteral(" Çekler hazırlanıyor... "));
    listIntoOffThread(*DbCekler, cekler(yil, ay == 0 ? -1 : ay), [this] {
        const int sayi = DbCekler->model() ? DbCekler->model()->rowCount() : 0;
        GCekler->setTitle(QStringLiteral(" Çekler (") +
                          ormo::report::formatNumber(sayi, QStringLiteral("#,##0.")) +
                          QStringLiteral(" Kayıt) "));
    });
}

void TRCekayrap::clearFilters() {
    CekSenetRaporu::clearFilters();
    RSiralama->findChildren<QRadioButton*>().at(kVadeSirasi)->setChecked(true);
}

void TRCekayrap::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Aytoplam"), 0);
    Rapor.setVariable(QStringLiteral("Gentoplam"), 0);
}

// The layout reads every chosen cheque, by month, and the months' totals.
void TRCekayrap::prepareReport(ormo::report::Report& Rapor) {
    Rapor.setDataSet(QStringLiteral("frDbAylar"), result());
    const QueryParts q = cekler(0, 0);
    QString sql = q.select + u' ' + q.from;
    if (!q.conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + q.conditions.join(QStringLiteral(" AND "));
    ormo::db::Query c(Dm->DBK_Ormodb, sql + u' ' + q.orderBy);
    for (auto it = q.parameters.cbegin(); it != q.parameters.cend(); ++it)
        c.bind(it.key(), it.value());
    c.open();
    Rapor.setDataSet(QStringLiteral("frDbRapor"),
                     ormo::report::DataSet::fromQuery(c, dateColumns_));
}
