/*
 * Asks where an export is to go and in which file type, and closes with result 1 once the target
 * path is free. showEvent fills the defaults and shows the type list that belongs to AktarimModu,
 * so the caller sets that field before the dialog is shown. "Aktar" runs HedefDosyaKontrol, which
 * checks name and folder and removes an existing file if the user agrees; nothing is exported
 * here. HedefYol and HedefDosya are worked out from the fields at each call.
 */
#include "reporting/windows/tfdosyaaktar.h"

#include "platform/ui/window_placement.h"
#include "shell/core/program_folder.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/settings/ormo_ini.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Tip is the row number in the type list, so the cases depend on the order of the addItems calls
// in the constructor: an item moved there needs its case moved here. The same row means different
// things in the two modes: Tip 4 gives ".htm" for AktarimModu 1 and ".csv" otherwise. A row
// outside the list, such as -1 for no current row, gives an empty string.
QString AktarimUzantisi(int AktarimModu, int Tip) {
    if (AktarimModu == 1) {
        if (Tip >= 0 && Tip <= 3)
            return QStringLiteral(".xlsx");
        if (Tip == 4)
            return QStringLiteral(".htm");
        if (Tip == 5)
            return QStringLiteral(".txt");
        if (Tip >= 6 && Tip <= 8)
            return QStringLiteral(".dbf");
        return {};
    }
    switch (Tip) {
    case 0:
        return QStringLiteral(".xlsx");
    case 1:
    case 2:
        return QStringLiteral(".html");
    case 3:
        return QStringLiteral(".rtf");
    case 4:
        return QStringLiteral(".csv");
    default:
        return {};
    }
}

TFdosyaaktar::TFdosyaaktar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Fdosyaaktar"));
    setWindowTitle(QStringLiteral("Dosyaya Aktarım"));
    Grtip1 = new QGroupBox(QStringLiteral(" Aktarım Tipi "), this);
    EDosyatipi = new QListWidget(Grtip1);
    EDosyatipi->setObjectName(QStringLiteral("EDosyatipi"));
    EDosyatipi->addItems(
        {QStringLiteral("Excel 8.0"), QStringLiteral("Excel 5.0"), QStringLiteral("Excel 4.0"),
         QStringLiteral("Excel 3.0"), QStringLiteral("HTML"), QStringLiteral("Text"),
         QStringLiteral("Dbase 5.0"), QStringLiteral("Dbase IV"), QStringLiteral("Dbase III")});
    (new QVBoxLayout(Grtip1))->addWidget(EDosyatipi);
    GrTip2 = new QGroupBox(QStringLiteral(" Aktarım Tipi "), this);
    EDosyatipi2 = new QListWidget(GrTip2);
    EDosyatipi2->setObjectName(QStringLiteral("EDosyatipi2"));
    EDosyatipi2->addItems({QStringLiteral("Excel"), QStringLiteral("HTML"),
                           QStringLiteral("HTML (Mail)"), QStringLiteral("Word"),
                           QStringLiteral("Csv")});
    (new QVBoxLayout(GrTip2))->addWidget(EDosyatipi2);

    // The fields are created with the dialog as parent; adding them to the layout of the box moves
    // them into it. extra goes to the right of the field and is used for the folder button.
    auto group = [this](const QString& caption, QWidget* w, QWidget* extra = nullptr) {
        auto* g = new QGroupBox(caption, this);
        auto* l = new QHBoxLayout(g);
        l->addWidget(w);
        if (extra)
            l->addWidget(extra);
        return g;
    };
    EDosyaadi = new QLineEdit(this);
    EDosyaadi->setObjectName(QStringLiteral("EDosyaadi"));
    EDizinadi = new QLineEdit(this);
    EDizinadi->setObjectName(QStringLiteral("EDizinadi"));
    BDizinSec = new QPushButton(QStringLiteral("..."), this);
    BDizinSec->setObjectName(QStringLiteral("BDizinSec"));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter in a text field
    // would press it. It is off for all three buttons, so Enter neither opens the folder choice
    // nor starts the export.
    BDizinSec->setAutoDefault(false);
    Etabloadi = new QLineEdit(this);
    Etabloadi->setObjectName(QStringLiteral("Etabloadi"));
    BitBtn1 = new QPushButton(QStringLiteral("Aktar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("Çıkış"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);

    auto* right = new QVBoxLayout;
    right->addWidget(group(QStringLiteral(" Dosya Adı "), EDosyaadi));
    right->addWidget(group(QStringLiteral(" Atılacağı Yer "), EDizinadi, BDizinSec));
    right->addWidget(group(QStringLiteral(" Tablo Adı "), Etabloadi));
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    right->addLayout(buttons);
    auto* main = new QHBoxLayout(this);
    main->addWidget(Grtip1);
    main->addWidget(GrTip2);
    main->addLayout(right, 1);
    resize(560, 300);

    connect(BitBtn1, &QPushButton::clicked, this, &TFdosyaaktar::HedefDosyaKontrol);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BDizinSec, &QPushButton::clicked, this, [this] {
        const QString dir = QFileDialog::getExistingDirectory(this, QStringLiteral("Atılacağı Yer"),
                                                              EDizinadi->text());
        // Cancelling the folder choice returns an empty string; the folder typed so far then
        // stays.
        if (!dir.isEmpty())
            EDizinadi->setText(QDir::toNativeSeparators(dir));
    });
    // Comes after resize, so that the default size cannot overwrite the restored one. The
    // destructor saves under the same section name.
    ormo::ui::restorePlacement(this, IniDosyasi(), QStringLiteral("DosyaAktar"));
}

TFdosyaaktar::~TFdosyaaktar() {
    ormo::ui::savePlacement(this, IniDosyasi(), QStringLiteral("DosyaAktar"));
}

// Type, folder and table name go back to their defaults at each show, while EDosyaadi is left
// alone, so a name the caller has put there stays.
void TFdosyaaktar::showEvent(QShowEvent* event) {
    EDosyatipi->setCurrentRow(0);
    QString folder = ProgramKlasoru();
    // Cuts slashes from the end, so "/opt/app//" becomes "/opt/app"; the size test keeps a bare
    // "/" from becoming empty.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    EDizinadi->setText(folder);
    Etabloadi->setText(QStringLiteral("Tablo-1"));
    Grtip1->setVisible(AktarimModu == 1);
    GrTip2->setVisible(AktarimModu == 2);
    EDosyatipi2->setCurrentRow(-1);
    EDosyatipi2->clearSelection();
    QDialog::showEvent(event);
}

QString TFdosyaaktar::HedefYol() const {
    return QDir(EDizinadi->text()).filePath(ormo::report::sanitizedFileName(EDosyaadi->text()));
}

// With AktarimModu 1, row 5, folder "/tmp" and a name that cleans to "liste" this is
// "/tmp/liste.txt".
QString TFdosyaaktar::HedefDosya() const {
    const int tip = AktarimModu == 1 ? EDosyatipi->currentRow() : EDosyatipi2->currentRow();
    return HedefYol() + AktarimUzantisi(AktarimModu, tip);
}

void TFdosyaaktar::HedefDosyaKontrol() {
    // The cleaned name is tested, not the typed one, so a name of which cleaning leaves nothing is
    // refused too.
    if (ormo::report::sanitizedFileName(EDosyaadi->text()).isEmpty()) {
        UyariMesaj(QStringLiteral("Dosya Adını Girmelisiniz !.."), 10001);
        return;
    }
    if (!QDir(EDizinadi->text()).exists()) {
        UyariMesaj(QStringLiteral("Atılacağı Yer Bulunamadı !.."), 10001);
        return;
    }
    const QString target = HedefDosya();
    if (QFile::exists(target)) {
        const int answer =
            MesajGoster(QStringLiteral("Bu isimde bir dosya mevcut !.. Silmek İstiyormusunuz ?.."),
                        3, true, true, true, QStringLiteral("Evet"), QStringLiteral("Hayır"),
                        QStringLiteral("İptal"), 10001, 2);
        // Only answer 1 goes on to delete; any other answer leaves the file untouched and the
        // dialog open for another name.
        if (answer != 1)
            return;
        QFile::remove(target);
        // Looking at the disk again decides whether the deletion worked, so a file that could not
        // be removed never leads to result 1.
        if (QFile::exists(target)) {
            UyariMesaj(QStringLiteral("Dosya Silinemedi !.."), 10001);
            return;
        }
    }
    done(1);
}
