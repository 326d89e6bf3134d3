/*
 * Keeps the label definitions and prints labels from them. The list window opens the editor for a
 * new or an existing definition; the selection dialog picks a definition and a printer for one
 * run. Openers go on only when exec returns 1 and then read the choice from the dialog object,
 * which must still live. Item labels pass through the queue of the company database, which is
 * emptied, given one card and printed; account labels are printed directly, card by card.
 * Definitions come from DBK_Zodozezel, cards from DBK_Ormodb.
 */
#include "reporting/windows/barkod_etiket_pencereleri.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/printing/raw_printer.h"
#include "platform/printing/sistem_yazicilari.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "reporting/etiket_kuyrugu.h"
#include "reporting/windows/genel_hooks.h"
#include "shell/data/tdm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

// The printers of the machine in a combo, the default one chosen (none when `secimsiz`).
void yazicilariDoldur(QComboBox* Kutu, bool secimsiz) {
    Kutu->clear();
    int varsayilan = 0;
    Kutu->addItems(SistemYazicilari(varsayilan));
    // A combo box selects its first item by itself when it is filled, so "none" has to be set as
    // -1. The editor relies on this: its printer check fails until the user has chosen one.
    Kutu->setCurrentIndex(secimsiz || Kutu->count() == 0 ? -1 : varsayilan);
}

// The first printer, then the one of that exact name when it is installed.
void yaziciSec(QComboBox* Kutu, const QString& Ad) {
    // The first printer is the fallback, so a stored name that is no longer installed ends there
    // and not on the printer chosen before. This also replaces the empty choice that
    // yazicilariDoldur leaves in the editor.
    Kutu->setCurrentIndex(Kutu->count() ? 0 : -1);
    const int i = Kutu->findText(Ad, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        Kutu->setCurrentIndex(i);
}

} // namespace

// --- TFBarkodyazetisec ---------------------------------------------------------------------

TFBarkodyazetisec::TFBarkodyazetisec(QWidget* parent)
    : EntryDialog(genelVeritabaniHooks(), parent) {
    setObjectName(QStringLiteral("FBarkodyazetisec"));
    setWindowTitle(QStringLiteral("Barkod Basımı İçin Etiket Seçimi ..."));
    EEtiket = ormo::ui::comboField(body(), QStringLiteral("EEtiket"));
    EYaziciadi = ormo::ui::comboField(body(), QStringLiteral("EYaziciadi"));
    Gradet = new QGroupBox(QStringLiteral(" Basılacak Adet "), body());
    Gradet->setObjectName(QStringLiteral("Gradet"));
    EAdet = ormo::ui::named(new QSpinBox(Gradet), QStringLiteral("EAdet"));
    // At least one copy can be asked for. A spin box clamps setValue to its range, so a larger
    // count reported during printing is shown as 32767.
    EAdet->setRange(1, 32767);
    (new QHBoxLayout(Gradet))->addWidget(EAdet);
    ProgBekle = ormo::ui::named(new QProgressBar(body()), QStringLiteral("ProgBekle"));
    ormo::ui::Form(body())
        .row(QStringLiteral(" Basılacak Etiket "), {EEtiket})
        .row(QStringLiteral(" Yazıcı "), {EYaziciadi})
        .row(QString(), {Gradet})
        .row(QString(), {ProgBekle});
    BYazdir = addSaveButton(QStringLiteral("BYazdir"), QStringLiteral("Yazdır"));
    BCik = addLeaveButton(QStringLiteral("BCik"), QStringLiteral("Çık"));
    setFirstField(EEtiket);
    // Each change of label proposes that label's own printer. The user may then pick another one,
    // which holds until the label changes again.
    connect(EEtiket, &QComboBox::currentIndexChanged, this, [this] { tanimSecildi(); });
    resize(440, 230);
}

// AdetGoster is read here, so the opener sets it before exec. EAdet is not reset, which lets a
// count set by the opener stand.
void TFBarkodyazetisec::prepareFields() {
    ProgBekle->hide();
    yazicilariDoldur(EYaziciadi, false);
    // The first added item becomes current at once; with signals on, tanimSecildi would read the
    // database while the list is still being filled.
    EEtiket->blockSignals(true);
    EEtiket->clear();
    ormo::db::Query q(Dm->DBK_Zodozezel, QStringLiteral("Select Baryazicibas.* From Baryazicibas"));
    q.setForwardOnly(true);
    q.open();
    // The key travels as item data, so the chosen row is found by Sirano and not by its place in
    // the list.
    for (; !q.eof(); q.next())
        EEtiket->addItem(q.asText(QStringLiteral("Etiketadi")), q.asInt(QStringLiteral("Sirano")));
    EEtiket->blockSignals(false);
    BYazdir->setEnabled(EEtiket->count() > 0);
    // After filling, the index is already 0, so this call emits no signal for a list with items.
    // That is why tanimSecildi is called by hand afterwards.
    EEtiket->setCurrentIndex(EEtiket->count() ? 0 : -1);
    tanimSecildi();
    Gradet->setVisible(AdetGoster);
}

// When nothing is chosen or the row can't be read, the printer stays as it is.
void TFBarkodyazetisec::tanimSecildi() {
    BarkodEtiketKaydi t;
    if (SeciliTanim(t))
        yaziciSec(EYaziciadi, t.YaziciAdi);
}

bool TFBarkodyazetisec::SeciliTanim(BarkodEtiketKaydi& Tanim) const {
    // At index -1 the data is invalid. Without the isValid test it would turn into key 0 and be
    // looked up as if it had been chosen.
    const QVariant s = EEtiket->currentData();
    return s.isValid() && BarkodEtiketiOku(Dm->DBK_Zodozezel, s.toInt(), Tanim);
}

QString TFBarkodyazetisec::SeciliYazici() const {
    return EYaziciadi->currentText();
}

// Uses the label and printer left in the fields after exec. The definition is read before the
// progress bar is touched, so a missing one returns false without any display.
bool TFBarkodyazetisec::KuyruguBas(ormo::db::Connection& Baglanti) {
    BarkodEtiketKaydi tanim;
    if (!SeciliTanim(tanim))
        return false;
    ProgBekle->setValue(0);
    ProgBekle->show();
    try {
        return BarkodKuyrugunuBas(Baglanti, tanim, SeciliYazici(),
                                  [this](int Sira, int Toplam, int Adet) {
                                      // The maximum goes first because a progress bar ignores
                                      // values beyond its range: with the default of 100, step 150
                                      // of 250 would not be shown.
                                      ProgBekle->setMaximum(Toplam);
                                      ProgBekle->setValue(Sira);
                                      // A count of 0 leaves the number shown before.
                                      if (Adet > 0)
                                          EAdet->setValue(Adet);
                                      // repaint draws at once, whereas update would wait for the
                                      // event loop.
                                      ProgBekle->repaint();
                                  });
    } catch (const ormo::printing::YaziciHatasi& e) {
        // Only printer errors become a message and false; other exceptions pass on to the caller.
        HataMesaj(e.mesaj(), 10001);
        return false;
    }
}

// --- TFBarkodyazetiket ---------------------------------------------------------------------

TFBarkodyazetiket::TFBarkodyazetiket(QWidget* parent)
    : DefinitionList(genelVeritabaniHooks(), parent) {
    setObjectName(QStringLiteral("FBarkodyazetiket"));
    setWindowTitle(QStringLiteral("Barkod Yazıcı Etiketleri ..."));
    setPlacementSection(QStringLiteral("Barkodyazeti"));
    Dbetikets = grid();
    Dbetikets->setObjectName(QStringLiteral("Dbetikets"));
    addColumn(QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60);
    addColumn(QStringLiteral("Dosyaadi"), QStringLiteral("Dosyaadi"), ColumnKind::Text, 90);
    addColumn(QStringLiteral("Etiketadi"), QStringLiteral("Etiket Adı"), ColumnKind::Text, 220);
    addColumn(QStringLiteral("YaziciAdi"), QStringLiteral("Yazıcı"), ColumnKind::Text, 200);
    // Sirano is the key column: openEntry and deleteCurrent take the current row's number from it.
    setQuery(QStringLiteral("Select Baryazicibas.* From Baryazicibas"), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Sirano"));
    BYeni->setText(QStringLiteral("Yeni"));
    BDuzelt->setText(QStringLiteral("Düzelt"));
    BSil->setText(QStringLiteral("Sil"));
    BCikis->setText(QStringLiteral("Çık"));
    BDeneme = addButton(QStringLiteral("BDeneme"), QStringLiteral("Deneme Etiketi Yazdır"),
                        [this] { denemeEtiketi(); });
    resize(640, 380);
}

ormo::ui::SavedEntry TFBarkodyazetiket::openEntry(bool isNew) {
    // An empty list has no key to change, while a new definition can still be added.
    if (!isNew && isEmpty())
        return {};
    TFBarkodyazetiekle F(this);
    F.KayitModu = isNew ? 1 : 2;
    // A new definition starts with 0. After a successful save the same field holds the stored key,
    // which is handed back below to name the saved row.
    F.EtiketSirano = isNew ? 0 : currentKey().toInt();
    if (F.exec() != 1)
        return {};
    return {true, QStringLiteral("Sirano"), F.EtiketSirano};
}

bool TFBarkodyazetiket::deleteCurrent() {
    BarkodEtiketiSil(Dm->DBK_Zodozezel, currentKey().toInt());
    return true;
}

void TFBarkodyazetiket::denemeEtiketi() {
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    // The LEFT JOIN keeps cards whose VAT group has no row in Kdvorans. The comparison with ''
    // leaves out both empty and NULL barcodes.
    ormo::db::Query q(c, QStringLiteral("SELECT Stokkart.*, (Stokkart.Alinan-Stokkart.Satilan) AS "
                                        "Miktar, Kdvorans.Kdvorani AS Kdvor FROM Stokkart LEFT "
                                        "JOIN Kdvorans ON Stokkart.Kdvorani = Kdvorans.Kdvgrubu "
                                        "WHERE Stokkart.Barkod > ''"));
    q.setForwardOnly(true);
    q.open();
    if (q.eof()) {
        UyariMesaj(QStringLiteral("Önce Barkodlu Bir Stok Kart Girin !.."), 10001);
        return;
    }
    // The row is copied into a map by field name so that the query can be closed before the dialog
    // opens. The alias Kdvor matters here: a second column named Kdvorani would replace the card's
    // own group in the map.
    QVariantMap kart;
    for (int f = 0; f < q.fieldCount(); ++f)
        kart.insert(q.fieldName(f), q.value(f));
    q.close();
    TFBarkodyazetisec F(this);
    F.AdetGoster = true;
    F.EAdet->setValue(1);
    if (F.exec() != 1)
        return;
    // KuyruguBas prints the whole queue, so rows left from an earlier run would come out with this
    // card if they were not removed first.
    BarkodKuyrugunuTemizle(c);
    BarkodKuyrugaEkle(c, kart, F.EAdet->value(), 1);
    F.KuyruguBas(c);
}

// --- TFBarkodyazetiekle --------------------------------------------------------------------

const QStringList& TFBarkodyazetiekle::Alanlar() {
    // Built once, at the first call; later calls return the same list of 34 placeholders.
    static const QStringList alanlar = [] {
        QStringList a{QStringLiteral("~BARKOD~"),   QStringLiteral("~STOKKOD~"),
                      QStringLiteral("~STOKADI~"),  QStringLiteral("~BIRIM~"),
                      QStringLiteral("~KDVORANI~"), QStringLiteral("~NOT~")};
        for (int n = 1; n <= 6; ++n)
            a << QStringLiteral("~FIYAT%1~").arg(n);
        // arg replaces both %1 marks with the same number, so n = 3 gives ~FIYAT33~, next to
        // ~FIYAT3~ from the loop above.
        for (int n = 1; n <= 6; ++n)
            a << QStringLiteral("~FIYAT%1%1~").arg(n);
        a << QStringLiteral("~KISAISMI~") << QStringLiteral("~OZELKOD1~")
          << QStringLiteral("~OZELKOD2~") << QStringLiteral("~OZELKOD3~")
          << QStringLiteral("~LOKASYON~");
        // Adds ~NOT1~ to ~NOT10~; the plain ~NOT~ above is an entry of its own.
        for (int n = 1; n <= 10; ++n)
            a << QStringLiteral("~NOT%1~").arg(n);
        a << QStringLiteral("~ETIKETADET~");
        return a;
    }();
    return alanlar;
}

TFBarkodyazetiekle::TFBarkodyazetiekle(QWidget* parent)
    : EntryDialog(genelVeritabaniHooks(), parent) {
    setObjectName(QStringLiteral("FBarkodyazetiekle"));
    setWindowTitle(QStringLiteral("Barkod Etiketi Ekle ..."));
    auto* ust = new QGroupBox(QStringLiteral(" Barkod Yazıcı "), body());
    EYaziciadi = ormo::ui::comboField(ust, QStringLiteral("EYaziciadi"));
    auto* ustDuzen = new QVBoxLayout(ust);
    ustDuzen->addWidget(EYaziciadi);
    ustDuzen->addWidget(
        new QLabel(QStringLiteral("Barkod Yazıcı Windows'a Tanıtılmış Olmalıdır."), ust));
    EKod = ormo::ui::textField(body(), QStringLiteral("EKod"), 10);
    EAciklama = ormo::ui::textField(body(), QStringLiteral("EAciklama"), 50);
    auto* dosya = new QGroupBox(QStringLiteral(" Etiket Dosyası "), body());
    EEtikettanim = ormo::ui::named(new QPlainTextEdit(dosya), QStringLiteral("EEtikettanim"));
    // Without wrapping, a line on the screen is exactly one line of the template.
    EEtikettanim->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(dosya))->addWidget(EEtikettanim);
    auto* alanKutusu = new QGroupBox(QStringLiteral(" Alanlar "), body());
    EAlanlar = ormo::ui::named(new QListWidget(alanKutusu), QStringLiteral("EAlanlar"));
    BAlaniAta =
        ormo::ui::button(alanKutusu, QStringLiteral("BAlaniAta"), QStringLiteral("Alanı Ata"));
    auto* alanDuzen = new QVBoxLayout(alanKutusu);
    alanDuzen->addWidget(EAlanlar);
    alanDuzen->addWidget(BAlaniAta);
    EAdetTamamla = ormo::ui::checkField(body(), QStringLiteral("EAdetTamamla"),
                                        QStringLiteral("Adeti Tamamla"));
    EHane = ormo::ui::named(new QSpinBox(body()), QStringLiteral("EHane"));
    EHane->setRange(0, 10);
    auto* orta = new QHBoxLayout;
    orta->addWidget(dosya, 3);
    orta->addWidget(alanKutusu, 1);
    auto* duzen = new QVBoxLayout(body());
    duzen->addWidget(ust);
    QWidget* alanlar = new QWidget(body());
    ormo::ui::Form(alanlar)
        .row(QStringLiteral("Kod"), {EKod})
        .row(QStringLiteral("Açıklama"), {EAciklama})
        .row(QString(),
             {ormo::ui::sideBySide(
                 {EAdetTamamla, new QLabel(QStringLiteral("Hane Sayısı"), body()), EHane})});
    duzen->addWidget(alanlar);
    duzen->addLayout(orta, 1);
    BOku = addButton(QStringLiteral("BOku"), QStringLiteral("Etiket Tanımını Oku"),
                     [this] { tanimOku(); });
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCik = addLeaveButton(QStringLiteral("BCik"), QStringLiteral("Çık"));
    setFirstField(EKod);
    connect(BAlaniAta, &QPushButton::clicked, this, [this] { alaniAta(); });
    connect(EAlanlar, &QListWidget::itemDoubleClicked, this, [this] { alaniAta(); });
    // Unticking sets the digit count back to 0; ticking leaves it for the user to fill in.
    connect(EAdetTamamla, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            EHane->setValue(0);
    });

    requireText(EKod, QStringLiteral("Tanım için bir kod girmelisiniz !.."));
    // The code names the template file: a plain name, never a path.
    addCheck(
        EKod, [this] { return EtiketKoduGecerli(EKod->text()); },
        QStringLiteral("Kod bir dosya adı olmalıdır !.."));
    requireText(EAciklama, QStringLiteral("Tanım için bir açıklama girmelisiniz !.."));
    addCheck(
        EYaziciadi, [this] { return !EYaziciadi->currentText().isEmpty(); },
        QStringLiteral("Yazıcıyı Seçmelisiniz !.."));
    addCheck(
        EEtikettanim, [this] { return !EEtikettanim->toPlainText().isEmpty(); },
        QStringLiteral("Etiket Tanımını Seçmemişsiniz !.."));
    // Only a new definition is stopped by an existing file, since a changed one normally has its
    // file already. The test looks at the file and not at the row, so a code stays taken after its
    // definition was deleted as long as the template remains.
    addCheck(
        EKod, [this] { return KayitModu != 1 || !QFile::exists(EtiketSablonYolu(EKod->text())); },
        QStringLiteral("Bu kodda bir dosya tanımlanmış !.."));
    resize(720, 560);
}

// Every field is emptied first and then filled for a change. If the row can no longer be read, the
// code stays empty and locked, and the required-text check on it prevents saving.
void TFBarkodyazetiekle::prepareFields() {
    EAlanlar->clear();
    EAlanlar->addItems(Alanlar());
    EKod->clear();
    EAciklama->clear();
    EEtikettanim->clear();
    EAdetTamamla->setChecked(false);
    EHane->setValue(0);
    EKod->setReadOnly(false);
    // No printer is chosen at first, so that a new definition can't silently take the default one.
    yazicilariDoldur(EYaziciadi, true);
    if (KayitModu == 2) {
        BarkodEtiketKaydi k;
        if (BarkodEtiketiOku(Dm->DBK_Zodozezel, EtiketSirano, k)) {
            EKod->setText(k.Dosyaadi);
            EAciklama->setText(k.Etiketadi);
            // Stored as 1 for yes and 2 for no, the same pair that write uses.
            EAdetTamamla->setChecked(k.Adettamamla == 1);
            EHane->setValue(k.Adethane);
            yaziciSec(EYaziciadi, k.YaziciAdi);
            QString metin, hata;
            const QString yol = EtiketSablonYolu(k.Dosyaadi);
            // A missing or unreadable template gives no message here; the editor stays empty, and
            // saving is refused until it has text.
            if (!yol.isEmpty() && QFile::exists(yol) && EtiketTanimiOku(yol, metin, hata))
                EEtikettanim->setPlainText(metin);
        }
        // The code names the template file, so changing it would tie the row to another file.
        EKod->setReadOnly(true);
    }
}

bool TFBarkodyazetiekle::write() {
    BarkodEtiketKaydi k;
    k.Sirano = EtiketSirano;
    k.Dosyaadi = EKod->text();
    k.Etiketadi = EAciklama->text();
    k.YaziciAdi = EYaziciadi->currentText();
    k.Adettamamla = EAdetTamamla->isChecked() ? 1 : 2;
    k.Adethane = EHane->value();
    // The flag tells whether the definition is new. The key is read back from k afterwards,
    // because a new record goes in with 0 and openEntry needs the stored number.
    BarkodEtiketiKaydet(Dm->DBK_Zodozezel, k, EEtikettanim->toPlainText(), KayitModu == 1);
    EtiketSirano = k.Sirano;
    return true;
}

void TFBarkodyazetiekle::alaniAta() {
    const QListWidgetItem* a = EAlanlar->currentItem();
    // The button can be pressed while no placeholder is current.
    if (!a)
        return;
    EEtikettanim->insertPlainText(a->text()); // replaces a selection
    // Gives the cursor back to the template, so typing goes on right after the inserted
    // placeholder.
    EEtikettanim->setFocus();
}

// The file's text only goes into the editor; nothing is stored until "Kaydet". When reading fails,
// the text already there is kept.
void TFBarkodyazetiekle::tanimOku() {
    QFileDialog d(this, QStringLiteral("Etiket Tanımını Oku"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFile);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    QString metin, hata;
    if (!EtiketTanimiOku(d.selectedFiles().constFirst(), metin, hata)) {
        HataMesaj(hata, 10001);
        return;
    }
    EEtikettanim->setPlainText(metin);
}

// --- Labels from other windows --------------------------------------------------------------

void CariEtiketleriniBas(QWidget* parent, const QList<int>& Kartlar) {
    TFBarkodyazetisec F(parent);
    // Each account gets one print call, so the number of copies is not offered.
    F.AdetGoster = false;
    if (F.exec() != 1)
        return;
    BarkodEtiketKaydi tanim;
    const QString yazici = F.SeciliYazici();
    // Ends without a message when there is no printer or the definition can't be read.
    if (yazici.isEmpty() || !F.SeciliTanim(tanim))
        return;
    try {
        for (const int k : Kartlar) {
            CariEtiketBilgisi kart;
            // The order of the two calls decides the outcome: a card that can't be read is skipped
            // and the run goes on, while a false from CariEtiketBas ends it.
            if (CariEtiketBilgisiOku(Dm->DBK_Ormodb, k, kart) &&
                !CariEtiketBas(kart, yazici, tanim.Dosyaadi))
                return;
        }
    } catch (const ormo::printing::YaziciHatasi& e) {
        // The exception has left the loop, so the remaining cards are not printed; those before it
        // are not taken back.
        HataMesaj(e.mesaj(), 10001);
    }
}

void StokEtiketiBas(QWidget* parent, int Stsirano) {
    TFBarkodyazetisec F(parent);
    F.AdetGoster = true;
    F.EAdet->setValue(1);
    if (F.exec() != 1)
        return;
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    const int adet = F.EAdet->value();
    ormo::db::Query q(c, QStringLiteral("SELECT Stokkart.*, Kdvorans.Kdvorani As KdvOr FROM "
                                        "Stokkart LEFT JOIN Kdvorans ON Stokkart.Kdvorani = "
                                        "Kdvorans.Kdvgrubu WHERE (Stokkart.Stsirano=:Stsirano)"));
    q.bind(QStringLiteral("Stsirano"), Stsirano);
    q.open();
    // An unknown key returns before the queue is touched.
    if (q.eof())
        return;
    QVariantMap kart;
    for (int f = 0; f < q.fieldCount(); ++f)
        kart.insert(q.fieldName(f), q.value(f));
    q.close();
    // Here Miktar is the number of copies, so 5 copies give 5; the trial label instead takes it
    // from its query as Alinan minus Satilan.
    kart.insert(QStringLiteral("Miktar"), adet); // the label's quantity: its copies
    // The queue must hold this card alone, as the run below prints all of it.
    BarkodKuyrugunuTemizle(c);
    BarkodKuyrugaEkle(c, kart, adet, 1);
    F.KuyruguBas(c);
}
