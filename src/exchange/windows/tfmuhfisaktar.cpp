/*
 * Collects the accounting voucher lines between two dates, shows them and writes them to a text or
 * an XML file in the program folder. BFisgetirClick has the lines prepared and then lists the work
 * table Dfistemp; the two export handlers pass on only the connection and the folder, not the
 * dates on the screen. Every handler empties the grid before it starts its work. Database errors
 * are shown in a message, and an export closes the window afterwards.
 */
#include "exchange/windows/tfmuhfisaktar.h"

#include "exchange/muhfis_aktar.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_placement.h"
#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

const QString kMuhfisYerlesim = QStringLiteral("Muhfisaktar");

// The one place that names the database, so that fetching the lines and both exports use the same
// connection.
ormo::db::Connection& muhfisSirketi() {
    return Dm->DBK_Ormodb;
}

// Speaks up only when the file could not be written; other results pass without a message. Dosya
// serves the message text alone and does not choose the file that is written.
void sonuc(MuhfisSonucu Sonuc, const char* Dosya) {
    if (Sonuc == MuhfisSonucu::Yazilamadi)
        HataMesaj(QString::fromLatin1(Dosya) + QStringLiteral(" Dosyası Oluşturulamadı !.."), 0);
}

} // namespace

TFMuhfisaktar::TFMuhfisaktar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FMuhfisaktar"));
    setWindowTitle(QStringLiteral("Muhasebe Fişi Aktar ..."));
    EBastar = ormo::ui::dateField(this, QStringLiteral("EBastar"));
    EBittar = ormo::ui::dateField(this, QStringLiteral("EBittar"));
    // Both ends start at today, so fetching at once asks for a single day.
    EBastar->setDate(QDate::currentDate());
    EBittar->setDate(QDate::currentDate());
    BFisgetir =
        ormo::ui::button(this, QStringLiteral("BFisgetir"), QStringLiteral("Fişleri Getir"));
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi"), this));
    ust->addWidget(EBastar);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi"), this));
    ust->addWidget(EBittar);
    ust->addWidget(BFisgetir);
    ust->addStretch(1);

    auto* kutu = new QGroupBox(QStringLiteral(" Muhasebe Fiş Satırları "), this);
    DBGrid1 = ormo::ui::named(new ormo::ui::GridView(kutu), QStringLiteral("DBGrid1"));
    // The field names must match the columns the SELECT in BFisgetirClick returns. That query also
    // returns Satir and Sirano, which have no column here; Satir is its key.
    DBGrid1->gridModel().setColumns({
        {QStringLiteral("Hesapkod"), QStringLiteral("Hesap Kod"), ColumnKind::Text, 100},
        {QStringLiteral("Hesapadi"), QStringLiteral("Hesap Adı"), ColumnKind::Text, 180},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 180},
        {QStringLiteral("Borc"), QStringLiteral("Borç"), ColumnKind::Currency, 90, 0, 2},
        {QStringLiteral("Alacak"), QStringLiteral("Alacak"), ColumnKind::Currency, 90, 0, 2},
        {QStringLiteral("Miktar"), QStringLiteral("Miktar"), ColumnKind::Float, 70},
        {QStringLiteral("Ozelkod"), QStringLiteral("Özel Kod"), ColumnKind::Text, 60},
        {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
    });
    GridFontAyarla(*DBGrid1);
    (new QVBoxLayout(kutu))->addWidget(DBGrid1);

    BAktar = ormo::ui::button(this, QStringLiteral("BAktar"), QStringLiteral("Aktar"));
    // The menu belongs to the button. Once it is set, pressing the button opens the menu, so
    // BAktar has no click handler and the two actions do the work.
    auto* menu = new QMenu(BAktar);
    MsEtaDosyaAktar = menu->addAction(QStringLiteral("Eta 7.xx için Dosyaya Aktar"));
    MsTeknoMaxXmlAta = menu->addAction(QStringLiteral("Teknomax Xml Olarak"));
    BAktar->setMenu(menu);
    BCikis = ormo::ui::button(this, QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BAktar);
    alt->addWidget(BCikis);

    auto* l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(kutu, 1);
    l->addLayout(alt);
    connect(BFisgetir, &QPushButton::clicked, this, &TFMuhfisaktar::BFisgetirClick);
    connect(MsEtaDosyaAktar, &QAction::triggered, this, &TFMuhfisaktar::MsEtaDosyaAktarClick);
    connect(MsTeknoMaxXmlAta, &QAction::triggered, this, &TFMuhfisaktar::MsTeknoMaxXmlAtaClick);
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 520);
    ormo::ui::restorePlacement(this, ormo::ui::placementIniFile(), kMuhfisYerlesim);
}

TFMuhfisaktar::~TFMuhfisaktar() = default;

// The grid is emptied here too, so no list over the work table stays open once the window has
// closed.
void TFMuhfisaktar::done(int r) {
    ormo::ui::savePlacement(this, ormo::ui::placementIniFile(), kMuhfisYerlesim);
    DBGrid1->gridModel().clear();
    QDialog::done(r);
}

// Prepares the lines for the chosen dates and then opens the list over them. The join to Hesplan
// is a LEFT JOIN, so a line whose account is not in the chart still appears, with empty code and
// name; an inner join would silently drop it.
void TFMuhfisaktar::BFisgetirClick() {
    ormo::db::Connection& c = muhfisSirketi();
    // The list on the screen reads Dfistemp, so it is closed before the lines are fetched anew.
    // After an error the grid therefore stays empty and shows no lines of an earlier period.
    DBGrid1->gridModel().clear();
    try {
        // Must come before the list is opened, because the query takes no dates of its own and
        // shows whatever lines the work table holds.
        MuhfisSatirlariniGetir(c, EBastar->date(), EBittar->date());
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
        return;
    }
    // The lines keep their account's key; its code and name come from the chart.
    DBGrid1->gridModel().open(std::make_unique<ormo::db::ListQuery>(
        c,
        QStringLiteral("SELECT Dfistemp.Satir, Dfistemp.Sirano, Dfistemp.Alacak, Dfistemp.Borc, "
                       "Hesplan.Hesapkod, Hesplan.Hesapadi, Dfistemp.Aciklama, Dfistemp.Miktar, "
                       "Dfistemp.Ozelkod, Dfistemp.Tarih FROM ") +
            c.work(QStringLiteral("Dfistemp")) +
            QStringLiteral(" Dfistemp LEFT JOIN Hesplan ON Hesplan.Sirano = Dfistemp.Hesapfadr"),
        QStringLiteral("Dfistemp.Satir"), QStringLiteral("Satir")));
}

// Writes the text file for Eta. The grid is emptied first, as in BFisgetirClick, and its contents
// are not passed to the writer.
void TFMuhfisaktar::MsEtaDosyaAktarClick() {
    DBGrid1->gridModel().clear();
    try {
        // A failure reaches the user in one of two ways: a file that cannot be written comes back
        // as a result and is reported by sonuc(), while a database error is thrown and caught
        // below.
        sonuc(MuhfisMetinYaz(muhfisSirketi(), ProgramKlasoru()), "Muhfis.txt");
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
    // Runs after success and after a reported error alike, so another try means opening the window
    // again.
    accept();
}

// The XML counterpart of MsEtaDosyaAktarClick, with the same order of steps; only the writer and
// the file name in the message differ.
void TFMuhfisaktar::MsTeknoMaxXmlAtaClick() {
    DBGrid1->gridModel().clear();
    try {
        sonuc(MuhfisXmlYaz(muhfisSirketi(), ProgramKlasoru()), "Muhfis.xml");
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
    // Like the text export, this goes through done(), so the placement is saved after an export as
    // well.
    accept();
}
