/*
 * Collects a choice of stock cards, lists them in a grid and writes them into a file for the
 * selected scale. TeraziUrunleriGetir keeps the choice in secim_, and both the grid query and the
 * file writer are fed from that member, so the file is built from the choice and not from the rows
 * on screen. A choice therefore has to come before BGonderClick, which checks secildi_ and an
 * empty grid first. After a successful write it may also offer to start a command that belongs to
 * the scale model.
 */
#include "exchange/windows/tfterazigonder.h"

#include "platform/db/db_error.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "shell/core/program_folder.h"
#include "shell/ui/shell_hooks.h"
#include "stock/windows/tfstokaraliksec.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::ColumnKind;

namespace {

constexpr int kTeraziYardim = 10001;

// The first string of a row is the field name. Stsirano is also the name TeraziUrunleriGetir
// passes to setQuery, so a rename has to be made in both places and in the query.
constexpr ormo::ui::ColumnSpec kTeraziSutunlari[] = {
    {"Stsirano", "Stok Sıra", ColumnKind::Integer, 60},
    {"Stokkod", "Stok Kod", ColumnKind::Text, 100},
    {"Stokadi", "Stok Adı", ColumnKind::Text, 220},
    {"Teraziplu", "Terazi Plu Kodu", ColumnKind::Text, 90},
    {"Barkod", "Barkod", ColumnKind::Text, 110},
    {"Birim", "Birim", ColumnKind::Text, 50},
    {"Ozkod1", "Özel Kod-1", ColumnKind::Text, 80},
    {"Ozkod2", "Özel Kod - 2", ColumnKind::Text, 80},
    {"Ozkod3", "Özel Kod - 3", ColumnKind::Text, 80},
};

// Adding icerik to the layout makes it a child of the new box, whatever parent it was created
// with, so callers need not keep or delete either one.
QGroupBox* teraziGrubu(QWidget* parent, const QString& baslik, QWidget* icerik) {
    auto* g = new QGroupBox(baslik, parent);
    (new QHBoxLayout(g))->addWidget(icerik);
    return g;
}

} // namespace

TFTerazigonder::TFTerazigonder(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FTerazigonder"));
    setWindowTitle(QStringLiteral(" Terazi Ürün Gönderme ..."));
    setPlacementSection(QStringLiteral("Terazigonder"));
    auto* ust = new QWidget(this);
    auto* satir = new QHBoxLayout(ust);
    satir->setContentsMargins(0, 0, 0, 0);
    EDosyaadi = ormo::ui::textField(ust, QStringLiteral("EDosyaadi"));
    EDosyaadi->setText(
        QDir::toNativeSeparators(QDir(ProgramKlasoru()).filePath(QStringLiteral("OrmoTer.plu"))));
    QToolButton* gozat =
        ormo::ui::toolButton(ust, QStringLiteral("SbDosya"), QStringLiteral("..."));
    connect(gozat, &QToolButton::clicked, this, [this] {
        // A cancelled file dialog returns an empty path, and the name already in the field is then
        // kept.
        const QString yol =
            QFileDialog::getSaveFileName(this, QStringLiteral("Terazi Dosyası"), ProgramKlasoru());
        if (!yol.isEmpty())
            EDosyaadi->setText(yol);
    });
    satir->addWidget(teraziGrubu(ust, QStringLiteral(" Oluşturulacak Dosya Adı "),
                                 ormo::ui::sideBySide({EDosyaadi, gozat}, ust)),
                     3);
    ETerazi = ormo::ui::comboField(ust, QStringLiteral("ETerazi"),
                                   {QStringLiteral("Cas - Densi"), QStringLiteral("Digi Sm-80"),
                                    QStringLiteral("Digi Sm-25")});
    // No scale is preselected: index -1 makes BGonderClick ask for one instead of writing a file
    // in a format nobody chose.
    ETerazi->setCurrentIndex(-1);
    satir->addWidget(teraziGrubu(ust, QStringLiteral(" Terazi Markası "), ETerazi), 1);
    QStringList fiyatlar;
    for (int n = 1; n <= 6; ++n)
        fiyatlar << QStringLiteral("Fiyat-") + QString::number(n);
    EFiyat = ormo::ui::comboField(ust, QStringLiteral("EFiyat"), fiyatlar);
    // Index 3 is "Fiyat-4". BGonderClick adds 1 to the index, so this default goes to the writer
    // as price 4.
    EFiyat->setCurrentIndex(3);
    satir->addWidget(teraziGrubu(ust, QStringLiteral(" Gönderilecek Fiyat "), EFiyat), 1);
    topLayout()->addWidget(ust);
    LMesaj = ormo::ui::named(new QLabel(this), QStringLiteral("LMesaj"));
    LMesaj->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    topLayout()->addWidget(LMesaj);

    gridBox()->setTitle(QStringLiteral(" Ürünler "));
    grid()->setObjectName(QStringLiteral("DbUrunler"));
    addColumns(kTeraziSutunlari);
    BSec = addButton(QStringLiteral("BSec"), QStringLiteral("Ürün Seç"), [this] { BSecClick(); });
    BGonder = addButton(QStringLiteral("BGonder"), QStringLiteral("Terazi Dosyası Oluştur"),
                        [this] { BGonderClick(); });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış"), {});
    // Connected after the starting indexes are set, so building the window does not run
    // ETeraziChange.
    connect(ETerazi, &QComboBox::currentIndexChanged, this, [this] { ETeraziChange(); });
    connect(EFiyat, &QComboBox::currentIndexChanged, this, [this] { ETeraziChange(); });
    resize(900, 560);
}

void TFTerazigonder::BSecClick() {
    TFStokaraliksec F(this);
    if (F.exec() != 1)
        return;
    // The dialog is closed by now but F still lives, so its fields can be read. The values fill
    // TeraziSecimi by position: first and last barcode, then the three special codes.
    TeraziUrunleriGetir({F.EBarbas->text().trimmed(), F.EBarbit->text().trimmed(),
                         F.EOzelkod1->text().trimmed(), F.EOzelkod2->text().trimmed(),
                         F.EOzelkod3->text().trimmed()});
}

// The binder captures this and reads secim_ when it runs, not a copy made here. That is why secim_
// is stored before the query is set.
void TFTerazigonder::TeraziUrunleriGetir(const TeraziSecimi& Secim) {
    secim_ = Secim;
    secildi_ = true;
    setQuery(TeraziUrunSorgusu(secim_), QStringLiteral("Stsirano"),
             [this](ormo::db::Query& q) { TeraziSecimiBagla(q, secim_); });
    setDefaultOrder(QString::fromLatin1(TeraziSirasi));
    refresh();
}

// An empty command clears the label, so the name of a previously chosen scale's command does not
// stay on screen.
void TFTerazigonder::ETeraziChange() {
    const QString komut = TeraziKomutu(static_cast<TeraziModeli>(ETerazi->currentIndex()));
    LMesaj->setText(komut.isEmpty() ? QString() : QStringLiteral("Çağırılacak Dosya : ") + komut);
}

void TFTerazigonder::BGonderClick() {
    if (!secildi_ || isEmpty()) {
        UyariMesaj(QStringLiteral("Gönderilecek Ürün Yok !.. Önce Ürün Seçin."), kTeraziYardim);
        return;
    }
    const int i = ETerazi->currentIndex();
    // The bounds match the three entries of ETerazi. The index is cast straight to TeraziModeli,
    // so adding or reordering entries means changing the enum, this check and the list together.
    if (i < 0 || i > 2) {
        UyariMesaj(QStringLiteral("Terazinizin markasını seçin."), kTeraziYardim);
        return;
    }
    const auto model = static_cast<TeraziModeli>(i);
    const QString dosya = EDosyaadi->text().trimmed();
    QString hata;
    // The empty name is tested first, so the writer is not called without a file name. A negative
    // result is a failure; zero or more counts as written.
    if (dosya.isEmpty() || TeraziDosyasiYaz(hooks().database(), secim_, model,
                                            EFiyat->currentIndex() + 1, dosya, hata) < 0) {
        HataMesaj(dosya + QStringLiteral(" dosyası oluşturulamadı !.."), kTeraziYardim);
        return;
    }
    const QString komut = TeraziKomutu(model);
    // Saying no to the question, or having no command for the model, falls through to the plain
    // "file is ready" message. Saying yes reports the start or its failure and returns, so one
    // message is shown either way.
    if (!komut.isEmpty() && EvetHayirSor(QStringLiteral("Ürünler hazırlandı. ") + komut +
                                         QStringLiteral(" çalıştırılsın mı ?")) == 1) {
        if (TeraziKomutunuCalistir(komut, dosya))
            UyariMesaj(QStringLiteral("Ürünler hazırlandı ve ") + komut +
                           QStringLiteral(" çağrıldı."),
                       kTeraziYardim);
        else
            HataMesaj(komut + QStringLiteral(" çalıştırılamadı !.."), kTeraziYardim);
        return;
    }
    UyariMesaj(dosya + QStringLiteral(" dosyası hazırlandı."), kTeraziYardim);
}
