/*
 * Edits the invoice data kept in a contract's record and prints the invoice through a report form.
 * The opener sets Sozlesme and Musteri first: prepareFields loads the contract by the one,
 * MusteridenGetir refills the address fields from the customer by the other. Kaydet writes the
 * fields back to the contract. The flag degisti_ ties these paths together: an edit, a refill or a
 * finished print sets it, a load or a successful save clears it, and while it is set printing is
 * refused and leaving asks first.
 */
#include "instalments/windows/tfmusfatyazhaz.h"

#include "instalments/sozlesme_kayitlari.h"
#include "instalments/sozlesme_servisi.h"
#include "platform/db/query.h"
#include "platform/report/document_report.h"
#include "platform/report_data/report_error.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "reporting/formlar.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/form_belgesi.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/amounts_in_words.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

using ormo::ui::named;

namespace {

// The one name serves as the file name under the reports and as the form code given to BelgeYukle,
// so both must change together.
const QString kBelge = QStringLiteral("Taksitfat");

QString belgeYolu() {
    return RaporDosyaYolu(kBelge, QStringLiteral(".rep"));
}

} // namespace

// Builds the empty fields, the menu and the keys. No contract is read here, since Sozlesme is
// still 0 until the opener sets it.
TFMusfatyazhaz::TFMusfatyazhaz(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FMusfatyazhaz"));
    setWindowTitle(QStringLiteral("Fatura Yazdır ..."));
    QWidget* b = body();
    LKod = named(new QLabel(b), QStringLiteral("LKod"));
    LAd = named(new QLabel(b), QStringLiteral("LAd"));
    EUnvan = ormo::ui::textField(b, QStringLiteral("EUnvan"), 40);
    EAdres1 = ormo::ui::textField(b, QStringLiteral("EAdres1"), 40);
    EAdres2 = ormo::ui::textField(b, QStringLiteral("EAdres2"), 40);
    EAdres3 = ormo::ui::textField(b, QStringLiteral("EAdres3"), 40);
    ESehir = ormo::ui::textField(b, QStringLiteral("ESehir"), 25);
    EVerda = ormo::ui::textField(b, QStringLiteral("EVerda"), 20);
    EVerno = ormo::ui::textField(b, QStringLiteral("EVerno"), 20);
    EFaturano = ormo::ui::textField(b, QStringLiteral("EFaturano"), 10);
    ETarih = ormo::ui::dateField(b, QStringLiteral("ETarih"));
    Eaciklama = ormo::ui::textField(b, QStringLiteral("Eaciklama"), 40);
    EYazdurum =
        ormo::ui::comboField(b, QStringLiteral("EYazdurum"),
                             {QStringLiteral("Yazdırılmadı"), QStringLiteral("Yazdırıldı")});
    // The sums belong to the contract and are only shown, with two decimals; Kaydet does not write
    // the four totals back.
    const auto toplam = [b](const char* ad) {
        auto* e = ormo::ui::numberField(b, QString::fromLatin1(ad), 2);
        e->setReadOnly(true);
        return e;
    };
    EAratoplam = toplam("EAratoplam");
    Eiskonto = toplam("Eiskonto");
    EKdv = toplam("EKdv");
    ETutar = toplam("ETutar");
    EEnsonyaztut = toplam("EEnsonyaztut");
    EEnsonyaztar = named(new QLabel(b), QStringLiteral("EEnsonyaztar"));

    ormo::ui::Form f(b);
    f.group(QStringLiteral("GMusteri"), QStringLiteral(" Müşteri Bilgileri "))
        .row(QStringLiteral("Müşteri"), {LKod, LAd});
    f.group(QStringLiteral("GIrtibat"), QStringLiteral(" Fatura İrtibat Bilgileri "))
        .row(QStringLiteral("Ünvan"), {EUnvan})
        .row(QStringLiteral("Adres"), {EAdres1})
        .row(QString(), {EAdres2})
        .row(QString(), {EAdres3})
        .row(QStringLiteral("Şehir"), {ESehir})
        .row(QStringLiteral("Vergi Dairesi"), {EVerda})
        .row(QStringLiteral("Vergi No"), {EVerno});
    f.group(QStringLiteral("GFatura"), QStringLiteral(" Fatura Bilgileri "))
        .row(QStringLiteral("Fatura No "), {EFaturano})
        .row(QStringLiteral("Tarih"), {ETarih})
        .row(QStringLiteral("Açıklama"), {Eaciklama})
        .row(QStringLiteral("Ara Toplam"), {EAratoplam})
        .row(QStringLiteral("İskonto"), {Eiskonto})
        .row(QStringLiteral("Kdv"), {EKdv})
        .row(QStringLiteral("Tutar"), {ETutar});
    f.group(QStringLiteral("GYazdurum"), QStringLiteral(" Yazdırma Durumu "))
        .row(QString(), {EYazdurum})
        .row(QStringLiteral(" En Son Yazdırılan Tutar "), {EEnsonyaztut})
        .row(QStringLiteral(" En Son Yazdırıldığı Tarih "), {EEnsonyaztar});

    Fatbilgipopup = new QMenu(this);
    Fatbilgipopup->setObjectName(QStringLiteral("Fatbilgipopup"));
    connect(Fatbilgipopup->addAction(QStringLiteral("Müşteri Fatura Sayfasından Getir")),
            &QAction::triggered, this, [this] { MusteridenGetir(true); });
    connect(Fatbilgipopup->addAction(QStringLiteral("Müşteri Bilgilerinden Getir")),
            &QAction::triggered, this, [this] { MusteridenGetir(false); });
    hooks().styleMenu(*Fatbilgipopup);
    BKaydet = addButton(
        QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"), [this] { Kaydet(); },
        QKeySequence(Qt::Key_F9));
    BFatbilgial = addButton(
        QStringLiteral("BFatbilgial"), QStringLiteral("Fatura Bilgileri-F8"),
        [this] { Fatbilgipopup->popup(mapToGlobal(BFatbilgial->geometry().center())); },
        QKeySequence(Qt::Key_F8));
    BFattasarla = addButton(
        QStringLiteral("BFattasarla"), QStringLiteral("Fatura Tasarla - F4"), [this] { Tasarla(); },
        QKeySequence(Qt::Key_F4));
    BFatyazdir = addButton(QStringLiteral("BFatyazdir"), QStringLiteral("Fatura Yazdır - F2"),
                           [this] { Yazdir(); });
    // F2 asks for the print even while unsaved data hold the button back, and so is told why.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    // The shortcut works while the focus is in any field of the dialog. Auto-repeat is off so that
    // holding F2 down asks for one print, not for a row of them.
    f2->setContext(Qt::WidgetWithChildrenShortcut);
    f2->setAutoRepeat(false);
    connect(f2, &QShortcut::activated, this, [this] { Yazdir(); });
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    // textEdited comes from the user's typing and not from setText, so filling the fields in
    // prepareFields does not mark the data as changed. Code that fills them and means a change has
    // to call degisiklik itself.
    for (QLineEdit* e : {EUnvan, EAdres1, EAdres2, EAdres3, ESehir, EVerda, EVerno, EFaturano,
                         static_cast<QLineEdit*>(ETarih), Eaciklama})
        connect(e, &QLineEdit::textEdited, this, [this] { degisiklik(); });
    // activated likewise answers only to the user's choice, not to setCurrentIndex.
    connect(EYazdurum, &QComboBox::activated, this, [this] { degisiklik(); });
    setFirstField(EUnvan);
    setArrowKeysMoveFocus(true);
}

// Keeps the flag and the print button in step. Setting degisti_ directly would leave the button in
// the wrong state.
void TFMusfatyazhaz::degistiAyarla(bool Degisti) {
    degisti_ = Degisti;
    BFatyazdir->setEnabled(!Degisti);
}

void TFMusfatyazhaz::degisiklik() {
    degistiAyarla(true);
}

void TFMusfatyazhaz::prepareFields() {
    ormo::db::Query q(hooks().database());
    SozlesmeKaydi k;
    SozlesmeTemizle(k);
    SozlesmeOku(Sozlesme, q, k);
    EUnvan->setText(k.FUnvan);
    EAdres1->setText(k.FAdres1);
    EAdres2->setText(k.FAdres2);
    EAdres3->setText(k.FAdres3);
    ESehir->setText(k.FSehir);
    EVerda->setText(k.Fvergida);
    EVerno->setText(k.FVergino);
    EFaturano->setText(k.FBelgeno);
    // A year up to 1900 counts as no date. A stored 30.12.1899 shows today's date, while
    // 01.01.1901 is shown as it is.
    ETarih->setDate(k.FTarih.isValid() && k.FTarih.date().year() > 1900 ? k.FTarih.date()
                                                                        : QDate::currentDate());
    Eaciklama->setText(k.FAciklama);
    // Any stored value other than 1 shows as not printed, and the next save then writes 0 for it.
    EYazdurum->setCurrentIndex(k.FYazdurum == 1 ? 1 : 0);
    EEnsonyaztut->setValue(k.FEnsonyaztut);
    // The label below gets only text to the minute, so the exact moment is kept here for Kaydet to
    // hand back.
    sonYazdirma_ = k.FEnsonyaztar;
    EEnsonyaztar->setText(k.FEnsonyaztar.isValid() && k.FEnsonyaztar.date().year() > 1900
                              ? k.FEnsonyaztar.toString(QStringLiteral("dd.MM.yyyy hh:mm"))
                              : QString());
    EAratoplam->setValue(k.Toplam);
    Eiskonto->setValue(k.Isktop);
    EKdv->setValue(k.Kdvtop);
    ETutar->setValue(k.Tutar);
    // A fresh load counts as unchanged, so an invoice can be printed without a save first.
    degistiAyarla(false);
}

// Overwrites the name, the address, the tax data and the city with the customer's. The two sources
// differ in the name and the three address lines; the tax office, the tax number and the city come
// from the same columns either way. Nothing is stored until Kaydet.
void TFMusfatyazhaz::MusteridenGetir(bool FaturaSayfasi) {
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Musteri.* FROM Musteri WHERE Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), Musteri);
    q.open();
    // With no such customer the fields and the changed flag stay as they were.
    if (q.eof())
        return;
    const auto alan = [&q](const char* ad) { return q.asText(QLatin1String(ad)); };
    if (FaturaSayfasi) {
        EUnvan->setText(alan("Unvan"));
        EAdres1->setText(alan("Isadres1"));
        EAdres2->setText(alan("Isadres2"));
        EAdres3->setText(alan("Isadres3"));
    } else {
        // Trimming removes the joining space when one part is empty: "Ali" with no surname gives
        // "Ali", not "Ali ".
        EUnvan->setText(QString(alan("Ad") + u' ' + alan("Soyad")).trimmed());
        EAdres1->setText(alan("Adres1"));
        EAdres2->setText(alan("Adres2"));
        EAdres3->setText(alan("Adres3"));
    }
    EVerda->setText(alan("Vergid"));
    EVerno->setText(alan("Vergino"));
    ESehir->setText(alan("Sehir"));
    // setText raises no textEdited, so the change is marked by hand; otherwise the print would be
    // allowed with data not yet saved.
    degisiklik();
}

void TFMusfatyazhaz::Kaydet() {
    // Only the invoice columns are written: the rest of the record is not read.
    SozlesmeKaydi k;
    k.Sirano = Sozlesme;
    k.FUnvan = EUnvan->text();
    k.FAdres1 = EAdres1->text();
    k.FAdres2 = EAdres2->text();
    k.FAdres3 = EAdres3->text();
    k.FSehir = ESehir->text();
    k.Fvergida = EVerda->text();
    k.FVergino = EVerno->text();
    k.FBelgeno = EFaturano->text();
    // The field holds a day only, so the time is set to midnight.
    k.FTarih = QDateTime(ETarih->date(), QTime(0, 0));
    k.FAciklama = Eaciklama->text();
    // The index itself is stored, so the order of the items in EYazdurum matters: 0 is not
    // printed, 1 is printed.
    k.FYazdurum = EYazdurum->currentIndex();
    k.FEnsonyaztut = EEnsonyaztut->value();
    k.FEnsonyaztar = sonYazdirma_;
    // On failure the method returns before the flag is cleared, so the typed data stay, printing
    // remains closed and the save can be tried again.
    if (!SozlesmeServisi(hooks().database()).FaturaBilgileriniYaz(k)) {
        hooks().warn(QStringLiteral("Sözleşme Bilgilerine Ulaşılamadı !.."), 10001);
        return;
    }
    degistiAyarla(false);
}

// Checks that can stop the print come before the form is loaded, and the parameters are set last,
// on the loaded document. Yazdir relies on the result and runs the document only on true.
bool TFMusfatyazhaz::FaturaHazirla(ormo::report::DocumentReport& Belge) {
    // The document is given the contract's key, not the text of the fields, so edits that are not
    // saved would not reach it from here. F2 gets this far even while the button is disabled.
    if (degisti_) {
        hooks().warn(QStringLiteral("Değiştirdiğiniz Bilgileri Kaydetmeden Faturayı Yazamazsınız. "
                                    "Önce Bilgileri Kaydedin ?.."),
                     10001);
        return false;
    }
    const QString dosya = belgeYolu();
    if (dosya.isEmpty() || !QFile::exists(dosya)) {
        hooks().warn(QStringLiteral("Fatura Formu Bulunamadı !.. Form Adı : ") + dosya, 10001);
        return false;
    }
    FormKaydi form;
    form.Formkod = kBelge;
    if (!BelgeYukle(Belge, form))
        return false;
    // The words are made from the total loaded with the contract, the same figure the window shows
    // in ETutar.
    Belge.setParameter(QStringLiteral("YAZIYLA"),
                       YaziyaCevir(QString(), QString(), ETutar->value()));
    Belge.setParameter(QStringLiteral("SOZNO"), Sozlesme);
    return true;
}

void TFMusfatyazhaz::Yazdir() {
    ormo::report::DocumentReport belge;
    if (!FaturaHazirla(belge))
        return;
    belge.setPreview(true);
    try {
        // Printed: the state shows it, to be stored with the next save.
        if (belge.run(this)) {
            // setCurrentIndex does not raise activated, so the change is marked on the next line.
            // That also closes the print button: a second print needs a save first.
            EYazdurum->setCurrentIndex(1);
            degistiAyarla(true);
        }
    } catch (const ormo::report::ReportError& e) {
        // A report that fails throws before the state is touched, so the invoice is not shown as
        // printed.
        HataMesaj(e.message(), 10001);
    }
}

// Opens the form in the designer. No contract data are passed to it, so unsaved changes do not
// stand in the way as they do in Yazdir.
void TFMusfatyazhaz::Tasarla() {
    const QString dosya = belgeYolu();
    if (dosya.isEmpty() || !QFile::exists(dosya)) {
        hooks().warn(QStringLiteral("Fatura Formu Bulunamadı !.. Form Adı : ") + dosya, 10001);
        return;
    }
    ormo::report::DocumentReport belge;
    FormKaydi form;
    form.Formkod = kBelge;
    if (BelgeYukle(belge, form))
        belge.design(this);
}

// Escape arrives here as well, since QDialog turns that key into reject. When the user chooses not
// to leave, the dialog stays open with its changes.
void TFMusfatyazhaz::reject() {
    if (degisti_ && !hooks().leaveUnsaved(10001))
        return;
    // Ends with -1 where QDialog's own reject would give 0, so an opener comparing results must
    // expect -1.
    done(-1);
}
