#include "cashbank/windows/trkasaguntop.h"

#include "cashbank/windows/rapor_filtreleri.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <limits>

namespace {
// The types a user enters in this edition (35).
constexpr int kProgramTipi = 35;
// The boxes of every box's report read each as a range of their own, at most.
constexpr int kEnCokKasa = 100;
} // namespace

TRKasaguntop::TRKasaguntop(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Gün Gün Kasa Raporu ..."),
                         .kind = 118,
                         .placement = QStringLiteral("Rkasagunrap")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RKasaguntop"));
    EKodbas = ormo::ui::comboField(Sayfa1, QStringLiteral("EKodbas"));
    Tarbas = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbit"));
    EFisOzkod = ormo::ui::textField(Sayfa1, QStringLiteral("EFisOzkod"), 10);
    filterForm()->addRow(QStringLiteral("Kasa Kodu"), EKodbas);
    filterForm()->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
                         ormo::ui::sideBySide({Tarbas, Tarbit}));
    filterForm()->addRow(QStringLiteral(" Hareket Özel Kod"), EFisOzkod);
    EHartip = turListesiEkle(Sayfa1, filterForm());
    dateColumns_ << QStringLiteral("Tarih");
    Gridgrup->setTitle(QStringLiteral(" Kasa Hareketleri "));
    finishFilters();
    resize(780, 600);
}

void TRKasaguntop::firstShown() {
    turListesiDoldur(EHartip,
                     QStringLiteral("SELECT Kasahtip, Tipprompt FROM Kasahtip WHERE Duzelt = 1 AND "
                                    "Progtip <= %1 ORDER BY Kasahtip")
                         .arg(kProgramTipi),
                     QStringLiteral("Kasahtip"), QStringLiteral("Tipprompt"));
    kasaKutusuDoldur(EKodbas);
    EKodbas->setFocus();
}

void TRKasaguntop::clearFilters() {
    // From the first of the month of last week's date: on the 3rd the previous month counts.
    anahtarKutusuSec(EKodbas, 0);
    Tarbas->setDate(AyBasiSonu(1, QDate::currentDate().addDays(-7)));
    Tarbit->setDate(QDate::currentDate());
    EFisOzkod->clear();
}

ormo::reporting::ReportWindow::QueryParts TRKasaguntop::buildQuery() {
    QueryParts q;
    q.select = QStringLiteral("SELECT Tarih, SUM(Kasahar.Giren) AS GirenToplam, "
                              "SUM(Kasahar.Cikan) AS CikanToplam, "
                              "SUM(Kasahar.Giren - Kasahar.Cikan) AS Bakiye");
    q.from = QStringLiteral("FROM Kasahar");
    if (Tarbas->date().isValid()) {
        q.conditions << QStringLiteral("Kasahar.Tarih >= :Bastar");
        q.parameters.insert(QStringLiteral("Bastar"), Tarbas->date());
    }
    if (Tarbit->date().isValid()) {
        q.conditions << QStringLiteral("Kasahar.Tarih < :Bittar");
        q.parameters.insert(QStringLiteral("Bittar"), Tarbit->date().addDays(1));
    }
    if (const int kasa = anahtarKutusuSecili(EKodbas)) {
        q.conditions << QStringLiteral("Kasahar.Kasasira = :Kasa");
        q.parameters.insert(QStringLiteral("Kasa"), kasa);
    } else if (const QList<int> kasalar = hareketliKasalar(); !kasalar.isEmpty()) {
        // Every box: the range of each box the movements name, in the box totals' index that
        // leads with the box, where the index read whole walks the years outside the range too
        // (two of five years: 0.31 s against 0.51 s on a server).
        QStringList adlar;
        for (int i = 0; i < kasalar.size(); ++i) {
            adlar << QStringLiteral(":Kasa%1").arg(i);
            q.parameters.insert(QStringLiteral("Kasa%1").arg(i), kasalar[i]);
        }
        q.conditions << QStringLiteral("Kasahar.Kasasira IN (") + adlar.join(QStringLiteral(", ")) +
                            u')';
    }
    if (!EFisOzkod->text().isEmpty()) {
        q.conditions << QStringLiteral("Kasahar.Ozelkod = :Ozelkod");
        q.parameters.insert(QStringLiteral("Ozelkod"), EFisOzkod->text());
    }
    const QList<int> disarida = disaridakiTurler(EHartip);
    for (int i = 0; i < disarida.size(); ++i) {
        q.conditions << QStringLiteral("Kasahar.Tur <> :Tip%1").arg(i);
        q.parameters.insert(QStringLiteral("Tip%1").arg(i), disarida[i]);
    }
    // Without a special code or a type left out, the box totals' index holds every column the
    // days are summed from: read alone, whatever the range, where the date's index would look
    // up every movement of the range in the table (two years of 900,000 movements: 0.4 s
    // against 1.1 s on a server, 0.5 against 0.7 s and many seconds from a cold cache on the
    // file engine).
    if (EFisOzkod->text().isEmpty() && disarida.isEmpty())
        q.from += Dm->DBK_Ormodb.dialect().lookUpOverIndex(QStringLiteral("Kasahar_KasaToplam"));
    // The days in date order, not in whatever order the engine groups them.
    q.orderBy = QStringLiteral("GROUP BY Tarih ORDER BY Tarih");
    return q;
}

QList<int> TRKasaguntop::hareketliKasalar() const {
    // A seek of the box index for each box after the last one found; none where a movement
    // names no box, which a list of boxes would leave out.
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    if (c.scalar(QStringLiteral("SELECT 1 FROM Kasahar WHERE Kasasira IS NULL LIMIT 1")).isValid())
        return {};
    QList<int> kasalar;
    ormo::db::Query q(c, QStringLiteral("SELECT MIN(Kasasira) FROM Kasahar WHERE Kasasira > :Son"));
    for (QVariant son = std::numeric_limits<int>::min();; son = kasalar.back()) {
        q.bind(QStringLiteral("Son"), son);
        q.open();
        const QVariant kasa = q.value(0);
        q.close();
        if (kasa.isNull())
            return kasalar;
        // More boxes than a statement binds at ease: the index read whole.
        if (kasalar.size() == kEnCokKasa)
            return {};
        kasalar << kasa.toInt();
    }
}

QString TRKasaguntop::captionFor(const QString& field) const {
    if (field == QLatin1String("GirenToplam"))
        return QStringLiteral("Giren Toplam");
    if (field == QLatin1String("CikanToplam"))
        return QStringLiteral("Cıkan Toplam");
    if (field == QLatin1String("Bakiye"))
        return QStringLiteral("Günlük Bakiye");
    return field;
}

void TRKasaguntop::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Bastar"), Tarbas->date());
    Rapor.setVariable(QStringLiteral("Bittar"), Tarbit->date());
}
