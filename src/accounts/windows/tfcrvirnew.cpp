/*
 * Edits one transfer in memory: the caller fills Kayit and Mod before exec and stores Kayit itself
 * when the result is 1. prepareFields and VirmanKaydiniGoster put the record into the fields. From
 * then on the two account codes lead, and VirmanCarileriniGetir derives title, hidden record
 * number and balance from them, whether a code was typed or picked. On saving, write repeats that
 * lookup, runs VirmanKontrol and only then lets VirmanAlanlariniAl copy the fields back. The flag
 * dolduruluyor_ keeps the change handlers quiet while the fields are being filled.
 */
#include "accounts/windows/tfcrvirnew.h"

#include "accounts/windows/cari_secimi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/definitions/windows/tftiptanimla.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::named;
using ormo::ui::textField;
using ormo::ui::toolButton;

namespace {

constexpr int kYardim = 10001;
// The position is stored as Harekettipi or Verhartip, so the order must not change: "Gider" is
// saved as 2. The empty first entry means no type chosen, which HarTipZorunlu refuses for the
// upper account.
const QStringList kHareketTipleri{QString(), QStringLiteral("Gelir"), QStringLiteral("Gider"),
                                  QStringLiteral("Mahsup")};

// The initializer in cariKutusu lists its values in exactly this order, so a field moved here has
// to be moved there too.
struct CariKutusu {
    QLineEdit* Kod;
    QToolButton* KodSec;
    QLineEdit* Unvan;
    QToolButton* UnvanSec;
    QLabel* Sirano;
    QLabel* Bakiye;
    QLabel* Agac;
    QComboBox* Tip;
};

// Builds one account's block. The prefix goes into the object names, so "Al" gives EAlkod,
// BAlkodsec and LAlsirano, and "Ver" gives EVerkod and so on. The widgets belong to the group box;
// the returned struct only points at them.
CariKutusu cariKutusu(QGroupBox* g, const QString& onek) {
    CariKutusu k{textField(g, QStringLiteral("E%1kod").arg(onek), 15),
                 toolButton(g, QStringLiteral("B%1kodsec").arg(onek), QStringLiteral("...")),
                 textField(g, QStringLiteral("E%1unvan").arg(onek)),
                 toolButton(g, QStringLiteral("B%1unvansec").arg(onek), QStringLiteral("...")),
                 named(new QLabel(QStringLiteral("0"), g), QStringLiteral("L%1sirano").arg(onek)),
                 named(new QLabel(g), QStringLiteral("L%1bakiye").arg(onek)),
                 named(new QLabel(g), QStringLiteral("L%1agac").arg(onek)),
                 ormo::ui::comboField(g, QStringLiteral("E%1hartip").arg(onek), kHareketTipleri)};
    // Never shown: the label just holds the account's record number, with "0" for no account.
    // VirmanKontrol tests that text and VirmanAlanlariniAl turns it into the stored number.
    k.Sirano->hide();
    auto* l = new QGridLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Kod"), g), 0, 0);
    l->addWidget(k.Kod, 0, 1);
    l->addWidget(k.KodSec, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Ünvan"), g), 1, 0);
    l->addWidget(k.Unvan, 1, 1);
    l->addWidget(k.UnvanSec, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Bakiye"), g), 2, 0);
    l->addWidget(k.Bakiye, 2, 1);
    l->addWidget(k.Agac, 3, 1);
    l->addWidget(new QLabel(QStringLiteral("Haraket Tipi"), g), 4, 0);
    l->addWidget(k.Tip, 4, 1);
    return k;
}

// Turns the two totals into one balance with its direction: debit 1200 and credit 200 give 1000
// with "(Bize Borçlu)", the reverse gives 1000 with "(Bizden Alacaklı)".
QString bakiyeMetni(double Borc, double Alacak) {
    // Rounded before the comparison, so that remainders below a cent do not count as a balance:
    // 100.001 against 100.004 is shown as "0".
    const double borc = Yuvarla(2, Borc);
    const double alacak = Yuvarla(2, Alacak);
    if (borc > alacak)
        return ormo::numeric::groupedNumber(borc - alacak, 2) + QStringLiteral(" (Bize Borçlu)");
    if (borc == alacak)
        return QStringLiteral("0");
    return ormo::numeric::groupedNumber(alacak - borc, 2) + QStringLiteral(" (Bizden Alacaklı)");
}

} // namespace

TFcrvirnew::TFcrvirnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fcrvirnew"));
    setWindowTitle(QStringLiteral("Cari Virman Girişi ..."));
    setArrowKeysMoveFocus(true);
    QWidget* b = body();
    auto* govde = new QVBoxLayout(b);
    LMod = named(new QLabel(b), QStringLiteral("LMod"));
    govde->addWidget(LMod);

    auto* ust = named(new QGroupBox(QStringLiteral("Alınan Cari Hesap (Bu İşlem Sonucu Alacaklı "
                                                   "Olacak)"),
                                    b),
                      QStringLiteral("GAlinan"));
    const CariKutusu al = cariKutusu(ust, QStringLiteral("Al"));
    auto* bakiye = named(new QGroupBox(QStringLiteral(" Bakiye "), b), QStringLiteral("RGBakiye"));
    RAlacak = named(new QRadioButton(QStringLiteral("Alacak"), bakiye), QStringLiteral("RAlacak"));
    RBorc = named(new QRadioButton(QStringLiteral("Borç"), bakiye), QStringLiteral("RBorc"));
    auto* bl = new QVBoxLayout(bakiye);
    bl->addWidget(RAlacak);
    bl->addWidget(RBorc);
    auto* ustSatir = new QHBoxLayout;
    ustSatir->addWidget(ust, 1);
    ustSatir->addWidget(bakiye);
    govde->addLayout(ustSatir);
    auto* alt = named(new QGroupBox(QStringLiteral("Verilen Cari Hesap (Bu İşlem Sonucu "
                                                   "Borçlanacak)"),
                                    b),
                      QStringLiteral("GVerilen"));
    const CariKutusu ver = cariKutusu(alt, QStringLiteral("Ver"));
    govde->addWidget(alt);
    // The two structs end with the constructor, so their pointers are copied into the members that
    // the other methods use.
    EAlkod = al.Kod, BAlkodsec = al.KodSec, EAlunvan = al.Unvan, BAlunvansec = al.UnvanSec;
    LAlsirano = al.Sirano, LAlbakiye = al.Bakiye, LAlagac = al.Agac, EAlhartip = al.Tip;
    EVerkod = ver.Kod, BVerkodsec = ver.KodSec, EVerunvan = ver.Unvan, BVerunvansec = ver.UnvanSec;
    LVersirano = ver.Sirano, LVerbakiye = ver.Bakiye, LVeragac = ver.Agac, EVerhartip = ver.Tip;

    auto* alanlar = new QFormLayout;
    EFistipi = textField(b, QStringLiteral("EFistipi"), 10);
    auto* fistipiSec = toolButton(b, QStringLiteral("BFistipisec"), QStringLiteral("..."));
    EFisno = textField(b, QStringLiteral("EFisno"), 10);
    alanlar->addRow(QStringLiteral("Fiş Tipi"), ormo::ui::sideBySide({EFistipi, fistipiSec}, b));
    alanlar->addRow(QStringLiteral("Fiş No"), EFisno);
    EEvrakno = textField(b, QStringLiteral("EEvrakno"), 20);
    EVade = ormo::ui::dateField(b, QStringLiteral("EVade"));
    alanlar->addRow(QStringLiteral("Evrak Seri No"), EEvrakno);
    alanlar->addRow(QStringLiteral("Vade"), EVade);
    ETarih = ormo::ui::dateField(b, QStringLiteral("ETarih"));
    ESaat = textField(b, QStringLiteral("ESaat"));
    // The mask admits digits only and fixes the colon, so the text has at most five characters,
    // the length VirmanAlanlariniAl keeps.
    ESaat->setInputMask(QStringLiteral("90:00;_"));
    ETutar = ormo::ui::numberField(b, QStringLiteral("ETutar"), 2);
    alanlar->addRow(QStringLiteral("Tarih"), ETarih);
    alanlar->addRow(QStringLiteral("Saat"), ESaat);
    alanlar->addRow(QStringLiteral("Tutar"), ETutar);
    EOzelkod = textField(b, QStringLiteral("EOzelkod"), 10);
    auto* ozelSec = toolButton(b, QStringLiteral("BOzelkodsec"), QStringLiteral("..."));
    EOzelkod2 = textField(b, QStringLiteral("EOzelkod2"), 10);
    auto* ozel2Sec = toolButton(b, QStringLiteral("BOzelkod2sec"), QStringLiteral("..."));
    alanlar->addRow(QStringLiteral("Özel Kod"), ormo::ui::sideBySide({EOzelkod, ozelSec}, b));
    alanlar->addRow(QStringLiteral("Özel Kod-2"), ormo::ui::sideBySide({EOzelkod2, ozel2Sec}, b));
    govde->addLayout(alanlar);

    auto* aciklama =
        named(new QGroupBox(QStringLiteral(" Açıklamalar "), b), QStringLiteral("GAciklama"));
    EAlacik = textField(aciklama, QStringLiteral("EAlacik"), 40);
    EVeracik = textField(aciklama, QStringLiteral("EVeracik"), 40);
    BAcikkopyala = ormo::ui::button(aciklama, QStringLiteral("BAcikkopyala"),
                                    QStringLiteral("Açıklamayı Aşağıya Kopyala"));
    auto* al2 = new QFormLayout(aciklama);
    al2->addRow(QStringLiteral("Alınan"), EAlacik);
    al2->addRow(QStringLiteral("Verilen"), EVeracik);
    al2->addRow(QString(), BAcikkopyala);
    govde->addWidget(aciklama);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EAlkod);

    connect(BAlkodsec, &QToolButton::clicked, this, [this] { cariSec(EAlkod); });
    connect(BAlunvansec, &QToolButton::clicked, this, [this] { cariSec(EAlunvan); });
    connect(BVerkodsec, &QToolButton::clicked, this, [this] { cariSec(EVerkod); });
    connect(BVerunvansec, &QToolButton::clicked, this, [this] { cariSec(EVerunvan); });
    connect(fistipiSec, &QToolButton::clicked, this, [this] { tanimSec(EFistipi, 8); });
    connect(ozelSec, &QToolButton::clicked, this, [this] { tanimSec(EOzelkod, 9); });
    connect(ozel2Sec, &QToolButton::clicked, this, [this] { tanimSec(EOzelkod2, 11); });
    // Only the code fields start a lookup when they are left. A title typed by hand is just search
    // text for the picker, and the next lookup overwrites it with the title of the code's account.
    connect(EAlkod, &QLineEdit::editingFinished, this, &TFcrvirnew::VirmanCarileriniGetir);
    connect(EVerkod, &QLineEdit::editingFinished, this, &TFcrvirnew::VirmanCarileriniGetir);
    // setValue changes the text as well, so this also fires while a record is being loaded;
    // dolduruluyor_ stops it there.
    connect(ETutar, &QLineEdit::textChanged, this, &TFcrvirnew::tutarDegisti);
    connect(BAcikkopyala, &QPushButton::clicked, this,
            [this] { EVeracik->setText(EAlacik->text()); });
    // These fields answer F10 through eventFilter. The casts give the list one common element
    // type.
    for (QWidget* w : {static_cast<QWidget*>(EAlkod), static_cast<QWidget*>(EAlunvan),
                       static_cast<QWidget*>(EVerkod), static_cast<QWidget*>(EVerunvan),
                       static_cast<QWidget*>(EFistipi), static_cast<QWidget*>(EOzelkod),
                       static_cast<QWidget*>(EAlhartip)})
        w->installEventFilter(this);
    resize(620, 640);
}

void TFcrvirnew::prepareFields() {
    // Held until the fields are complete; otherwise loading the amount would write account titles
    // into empty descriptions.
    dolduruluyor_ = true;
    setMode(Mod == 3 ? ormo::ui::EntryMode::Inspect
                     : (Mod == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New));
    for (QLabel* l : {LAlsirano, LVersirano})
        l->setText(QStringLiteral("0"));
    for (QLabel* l : {LAlbakiye, LVerbakiye, LAlagac, LVeragac})
        l->clear();
    // Credit is the default at each opening. The choice counts only for a new transfer, because
    // VirmanAlanlariniAl looks at RBorc with Mod 1 alone.
    RAlacak->setChecked(true);
    // Read at each opening, so a changed setting applies from the next transfer on.
    parametre_ = VirmanParametreleriOku(hooks().database());
    VirmanKaydiniGoster();
    dolduruluyor_ = false;
    EAlkod->setFocus();
}

void TFcrvirnew::VirmanKaydiniGoster() {
    const CariVirman& v = Kayit;
    EFisno->setText(v.Virmanno);
    LAlsirano->setText(QString::number(v.Valinan));
    LVersirano->setText(QString::number(v.Vverilen));
    ETarih->setDate(v.Vtarih.date());
    ESaat->setText(v.Vsaat);
    ETutar->setValue(v.Vmiktar);
    EOzelkod->setText(v.Vozelkod);
    EOzelkod2->setText(v.Ozelkod2);
    EAlacik->setText(v.Valacik);
    EVeracik->setText(v.Vveracik);
    EFistipi->setText(v.Fistipi);
    EEvrakno->setText(v.Evrakno);
    EVade->setDate(v.Vade);
    // Keeps an out-of-range stored value inside the four entries: 7 is shown as entry 3 and -1 as
    // the empty entry.
    EAlhartip->setCurrentIndex(qBound(0, v.Harekettipi, 3));
    EVerhartip->setCurrentIndex(qBound(0, v.Verhartip, 3));
    // The labels are the only carriers of these two texts, as VirmanAlanlariniAl reads them back
    // from here. For a new transfer they stay cleared, so empty texts are stored.
    if (Mod != 1) {
        LAlagac->setText(v.Alagac);
        LVeragac->setText(v.VerAgac);
    }
    Query q(hooks().database());
    QString kod, unvan;
    // The record knows its accounts by number while the fields work with codes, so each number is
    // first translated into code and title.
    CariKodAdiGetir(q, v.Valinan, kod, unvan);
    EAlkod->setText(kod);
    EAlunvan->setText(unvan);
    CariKodAdiGetir(q, v.Vverilen, kod, unvan);
    EVerkod->setText(kod);
    EVerunvan->setText(unvan);
    LMod->setText(Mod == 1 ? QStringLiteral("Yeni Kayıt") : QStringLiteral("Düzeltme"));
    // VirmanCarileriniGetir returns at once while the flag is set, so it is lowered for this one
    // call, which adds the balances. The flag is then raised again for prepareFields, which ends
    // the filling.
    dolduruluyor_ = false;
    VirmanCarileriniGetir();
    dolduruluyor_ = true;
}

void TFcrvirnew::VirmanCarileriniGetir() {
    if (dolduruluyor_)
        return;
    ormo::db::Connection& c = hooks().database();
    // Brings title, hidden number and balance of one side in line with its code. An unknown code
    // resets all three, so that no number of an earlier account stays behind.
    const auto getir = [&](QLineEdit* Kod, QLineEdit* Unvan, QLabel* Sirano, QLabel* Bakiye) {
        Query q(c, QStringLiteral("SELECT Crsirano, Unvan, Borc, Alacak FROM Carikart WHERE "
                                  "Carikod = :Kod"));
        q.bind(QStringLiteral("Kod"), Kod->text());
        q.open();
        // An empty code counts as not found even if some card should have an empty Carikod.
        if (Kod->text().isEmpty() || q.eof()) {
            Sirano->setText(QStringLiteral("0"));
            Unvan->clear();
            Bakiye->setText(QStringLiteral("0"));
            return;
        }
        Unvan->setText(q.asText(QStringLiteral("Unvan")));
        Sirano->setText(QString::number(q.asInt(QStringLiteral("Crsirano"))));
        Bakiye->setText(
            bakiyeMetni(q.asDouble(QStringLiteral("Borc")), q.asDouble(QStringLiteral("Alacak"))));
    };
    // Both sides are read at every call, whichever code was changed.
    getir(EAlkod, EAlunvan, LAlsirano, LAlbakiye);
    getir(EVerkod, EVerunvan, LVersirano, LVerbakiye);
}

void TFcrvirnew::tutarDegisti() {
    if (dolduruluyor_)
        return;
    // Each side's description gets the title of the opposite account, cut to the 40 characters of
    // the field. Only an empty description is filled, so further typing in the amount does not
    // replace it or a text entered by hand. If no account is chosen yet it stays empty, and the
    // next change of the amount tries again.
    if (EAlacik->text().isEmpty())
        EAlacik->setText(EVerunvan->text().left(40));
    if (EVeracik->text().isEmpty())
        EVeracik->setText(EAlunvan->text().left(40));
}

void TFcrvirnew::cariSec(QLineEdit* Alan) {
    if (mode() == ormo::ui::EntryMode::Inspect)
        return;
    CariSecimIstegi istek;
    // The picker is opened with order 1 from a code field and 2 from a title field, and searches
    // for the text already standing there.
    istek.SiralamaTuru = (Alan == EAlkod || Alan == EVerkod) ? 1 : 2;
    istek.Aranan = Alan->text();
    const CariSecimSonucu s = CariSecKodlu(this, istek);
    if (!s.Secildi)
        return;
    (Alan == EAlkod || Alan == EAlunvan ? EAlkod : EVerkod)->setText(s.Carikod);
    // setText does not emit editingFinished, so the lookup has to be called here. The picked code
    // goes into the code field even when the title field asked for it, since title and number are
    // derived from the code.
    VirmanCarileriniGetir();
    setChanged(true);
}

void TFcrvirnew::tanimSec(QLineEdit* Alan, int TipNo) {
    if (mode() == ormo::ui::EntryMode::Inspect)
        return;
    TFTiptanimla F(this);
    F.TipNo = TipNo;
    F.BSec->show();
    if (F.showModal() != 1 || F.isEmpty())
        return;
    // Cut to the length the target field accepts, because a definition's text may be longer.
    Alan->setText(F.currentValue(QStringLiteral("Aciklama")).toString().left(Alan->maxLength()));
    setChanged(true);
}

void TFcrvirnew::hareketTipiSec() {
    if (mode() == ormo::ui::EntryMode::Inspect)
        return;
    TFTiptanimla F(this);
    F.TipNo = 10;
    F.BSec->show();
    if (F.showModal() != 1 || F.isEmpty())
        return;
    // The chosen definition only counts if its text equals one of the combo's entries exactly;
    // with another text the selection stays as it was.
    const int i = EAlhartip->findText(F.currentValue(QStringLiteral("Aciklama")).toString());
    if (i >= 0)
        EAlhartip->setCurrentIndex(i);
}

bool TFcrvirnew::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, since only a key event may be treated as QKeyEvent.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        if (watched == EAlkod || watched == EAlunvan || watched == EVerkod || watched == EVerunvan)
            cariSec(static_cast<QLineEdit*>(watched));
        else if (watched == EFistipi)
            tanimSec(EFistipi, 8);
        else if (watched == EOzelkod)
            tanimSec(EOzelkod, 9);
        else if (watched == EAlhartip)
            hareketTipiSec();
        // F10 ends here even when no branch matched, so neither the field nor the base class sees
        // it.
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

// Returns false in every case, so a check can warn, set the focus and fail in one return
// statement. A null field leaves the focus where it is.
bool TFcrvirnew::uyar(QWidget* alan, const QString& mesaj) {
    hooks().warn(mesaj, kYardim);
    if (alan)
        alan->setFocus();
    return false;
}

// Stops at the first failing check and puts the cursor on its field. It reads the hidden numbers,
// so VirmanCarileriniGetir must have run for the present codes beforehand, as write sees to.
bool TFcrvirnew::VirmanKontrol() {
    ormo::db::Connection& c = hooks().database();
    Query q(c);
    if (EAlkod->text().isEmpty())
        return uyar(EAlkod, QStringLiteral("Alacaklı Cari Kodu Girmelisiniz !.."));
    if (EVerkod->text().isEmpty() || EVerkod->text() == QLatin1String("0"))
        return uyar(EVerkod, QStringLiteral("Borçlu Cari Kodu Girmelisiniz !.."));
    if (LAlsirano->text() == QLatin1String("0"))
        return uyar(EAlkod, QStringLiteral("Alacaklı Cari Hesabı Girmelisiniz !.."));
    if (LVersirano->text() == QLatin1String("0"))
        return uyar(EVerkod, QStringLiteral("Borçlu Cari Hesabı Girmelisiniz !.."));
    // Tested as it will be stored: 0.004 rounds to 0 and is refused like an empty amount.
    if (Yuvarla(2, ETutar->value()) == 0)
        return uyar(ETutar, QStringLiteral("Tutarı Girmelisiniz !.."));
    if (!TarihAraligiKontrol(true, ETarih->date())) {
        ETarih->setFocus();
        return false;
    }
    if (!CariKodVarmi(q, EAlkod->text()))
        return uyar(EAlkod, QStringLiteral("Tanımsız Cari Hesap (Alacaklı) !.."));
    if (!CariKodVarmi(q, EVerkod->text()))
        return uyar(EVerkod, QStringLiteral("Tanımsız Cari Hesap (Borçlu) !.."));
    // Only for new transfers: the query does not leave out the record being edited, which would
    // find its own number. An empty number is not checked. The list window asks for the same check
    // again when it writes, as another user may have used the number in between.
    if (Mod == 1 && parametre_.FisNoTekil && !EFisno->text().isEmpty() &&
        c.scalar(QStringLiteral("SELECT Sirano FROM Crvirman WHERE Virmanno = :No"),
                 {{QStringLiteral("No"), EFisno->text()}})
            .isValid())
        return uyar(EFisno, QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."));
    if (parametre_.HarTipZorunlu && EAlhartip->currentText().isEmpty())
        return uyar(EAlhartip, QStringLiteral("Hareket tipini seçmelisiniz !.."));
    return true;
}

void TFcrvirnew::VirmanAlanlariniAl() {
    CariVirman& v = Kayit;
    // The cuts repeat the field lengths, so the record stays within them whatever way a text came
    // into its field.
    v.Virmanno = EFisno->text().left(10);
    v.Valinan = LAlsirano->text().toInt();
    v.Vverilen = LVersirano->text().toInt();
    v.Vmiktar = Yuvarla(2, ETutar->value());
    v.Vozelkod = EOzelkod->text().left(10);
    v.Valacik = EAlacik->text().left(40);
    v.Vveracik = EVeracik->text().left(40);
    // Stored with midnight as its time; the hour entered by the user goes into Vsaat separately.
    v.Vtarih = QDateTime(ETarih->date(), QTime(0, 0));
    v.Vsaat = ESaat->text().left(5);
    v.Fistipi = EFistipi->text().left(10);
    v.Evrakno = EEvrakno->text().left(20);
    v.Harekettipi = EAlhartip->currentIndex();
    v.Verhartip = EVerhartip->currentIndex();
    v.Vade = EVade->date();
    v.Alagac = LAlagac->text().left(50);
    v.VerAgac = LVeragac->text().left(50);
    v.AlinanHartip = EAlhartip->currentText().left(10);
    v.VerilenHartip = EVerhartip->currentText().left(10);
    v.Ozelkod2 = EOzelkod2->text().left(10);
    // With upper account 12, lower account 34 and RBorc chosen, Valinan becomes 34 and Vverilen
    // 12. An existing record is left alone, since it already holds the final sides and swapping at
    // each save would turn them round again.
    if (Mod == 1 && RBorc->isChecked()) {
        // The upper account is debited: the sides change with their types.
        std::swap(v.Valinan, v.Vverilen);
        std::swap(v.AlinanHartip, v.VerilenHartip);
        std::swap(v.Harekettipi, v.Verhartip);
    }
    // A new record, a copy included, gets its own creator, time and key value; a change only notes
    // who changed it and when, and leaves the creation data untouched.
    if (Mod == 1) {
        v.Acan = Kullanici;
        v.Actarih = QDate::currentDate();
        v.Acsaat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        v.Keyvalue = KeyvalueUret();
    } else {
        v.Degistiren = Kullanici;
        v.Degtarih = QDate::currentDate();
        v.Degsaat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    }
}

bool TFcrvirnew::write() {
    // The save can come while the cursor is still in a code field, before editingFinished has
    // fired. Without this lookup the hidden number could belong to the code that stood there
    // before.
    VirmanCarileriniGetir();
    if (!VirmanKontrol())
        return false;
    // Reached only after all checks have passed, so a refused save leaves Kayit as it was.
    VirmanAlanlariniAl();
    return true;
}
