/*
 * Builds the expense filter dialog and carries Filtre into its widgets and back. prepareFields
 * fills two tick lists from the database and then applies the stored ticks, dates and title text;
 * write collects them again. List entries and stored ticks are matched by the number at the start
 * of each entry's text, so neither the order nor the wording of a description matters.
 */
#include "cashbank/windows/tfgiderfilitre.h"

#include "accounts/filtre_kosulu.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Puts the key in front of the text, so Sirano 3 with "Kira" becomes "3-Kira"; TipOgesiKodu later
// takes the number from there.
QStringList ogeler(ormo::db::Connection& c, const QString& sql) {
    ormo::db::Query q(c, sql);
    QStringList s;
    for (q.open(); !q.eof(); q.next())
        s << QString::number(q.asInt(QStringLiteral("Sirano"))) + u'-' +
                 q.asText(QStringLiteral("Aciklama"));
    return s;
}

// The ticks of the list as the pairs say, by number: a number without a pair stays ticked.
void isaretle(QListWidget* liste, const std::vector<std::pair<int, bool>>& ciftler) {
    // Only ever removes ticks, so it relies on the list starting out fully ticked.
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem* oge = liste->item(i);
        const int no = TipOgesiKodu(oge->text());
        for (const auto& [n, secili] : ciftler)
            if (n == no && !secili)
                oge->setCheckState(Qt::Unchecked);
    }
}

// Unticked entries are stored too, as false, because isaretle treats a missing number as ticked.
std::vector<std::pair<int, bool>> ciftler(const QListWidget* liste) {
    std::vector<std::pair<int, bool>> c;
    for (int i = 0; i < liste->count(); ++i)
        c.emplace_back(TipOgesiKodu(liste->item(i)->text()),
                       liste->item(i)->checkState() == Qt::Checked);
    return c;
}

} // namespace

TFGiderfilitre::TFGiderfilitre(QWidget* parent) : FilterDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FGiderfilitre"));
    setWindowTitle(QStringLiteral("Gider Filitresi ..."));
    QWidget* b = body();
    auto* y = new QVBoxLayout(b);
    // The add helpers create the list and date widgets and set the member pointers, so each must
    // run before its member is used. The order of the calls is the order on screen.
    QHBoxLayout* turDugmeleri =
        ormo::ui::addTickList(y, QStringLiteral(" Gider Fiş Türleri "), EHartip);
    EHartip->setObjectName(QStringLiteral("EHartip"));
    addTickAllButtons(turDugmeleri, EHartip, Sbhepsinisec, Sbhepsinisil);
    ormo::ui::addDateRange(y, QStringLiteral(" Tarihi Aralığı "), QStringLiteral("ETarbas"),
                           ETarbas, QStringLiteral("ETarbit"), ETarbit);
    auto* gUnvan = new QGroupBox(QStringLiteral(" Gider Faturası Ünvan İçinde "), b);
    EUnvicinde = ormo::ui::textField(gUnvan, QStringLiteral("EUnvicinde"), 50);
    (new QHBoxLayout(gUnvan))->addWidget(EUnvicinde);
    y->addWidget(gUnvan);
    QHBoxLayout* giderDugmeleri =
        ormo::ui::addTickList(y, QStringLiteral(" Gider Fişlerindeki Gider Türleri "), EGiderler);
    EGiderler->setObjectName(QStringLiteral("EGiderler"));
    addTickAllButtons(giderDugmeleri, EGiderler, Gidersechepsi, Gidersilhepsi);
    Gidersechepsi->setObjectName(QStringLiteral("Gidersechepsi"));
    Gidersilhepsi->setObjectName(QStringLiteral("Gidersilhepsi"));
    BCikis = finishDocumentFilter(EHartip);
}

// The lists have to be filled before isaretle runs, since it walks the existing items.
void TFGiderfilitre::prepareFields() {
    ormo::db::Connection& c = hooks().database();
    ormo::ui::fillTickList(
        EHartip,
        ogeler(c, QStringLiteral("SELECT Sirano, Aciklama FROM Gidhartip ORDER BY Sirano")));
    ormo::ui::fillTickList(
        EGiderler,
        ogeler(c, QStringLiteral("SELECT Sirano, Aciklama FROM Gidertur ORDER BY Aciklama")));
    isaretle(EHartip, Filtre.Turler);
    isaretle(EGiderler, Filtre.Giderler);
    ETarbas->setDate(Filtre.Bastar);
    ETarbit->setDate(Filtre.Bittar);
    EUnvicinde->setText(Filtre.Unvan);
}

// A cleared filter means everything ticked, the same state an empty list of pairs gives.
void TFGiderfilitre::clearFields() {
    FilterDialog::clearFields();
    ormo::ui::tickAll(EHartip, true);
    ormo::ui::tickAll(EGiderler, true);
}

// Replaces both pair lists whole, so numbers no longer in the tables drop out of Filtre.
bool TFGiderfilitre::write() {
    Filtre.Bastar = ETarbas->date();
    Filtre.Bittar = ETarbit->date();
    Filtre.Unvan = EUnvicinde->text();
    Filtre.Turler = ciftler(EHartip);
    Filtre.Giderler = ciftler(EGiderler);
    return true;
}
