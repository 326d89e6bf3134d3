/*
 * Builds and runs the dialog that turns one document into a ledger voucher, with a draft kept by
 * MuhFisServisi and shown from a work table. prepareFields creates the service, has it fill the
 * draft, takes the numbers and shows the result; until then servis_ is null and no handler may
 * run. Each correction changes the draft first, then gridiAc reloads the grid, then
 * KaydetDurumuAyarla recomputes the totals and the state of the save button. write relies on that
 * button state, so a new correction has to follow the same three steps.
 */
#include "ledger/windows/tfmuhfisnew.h"

#include "ledger/windows/tfhesapsec.h"
#include "ledger/windows/tfmuhasebelestirsatduz.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/shell_hooks.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ormo::ui::ColumnKind;

TFMuhFisNew::TFMuhFisNew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FMuhFisNew"));
    setWindowTitle(QStringLiteral("Muhasebeleştir"));
    QWidget* g = body();
    ormo::ui::Form f(g);
    EFisno = ormo::ui::textField(g, QStringLiteral("EFisno"), 20);
    EFisno->setReadOnly(true);
    EYevmiyeno = ormo::ui::textField(g, QStringLiteral("EYevmiyeno"), 20);
    EYevmiyeno->setReadOnly(true);
    Lfistipi = ormo::ui::named(new QLabel(g), QStringLiteral("Lfistipi"));
    Lfistipi->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
    f.row(QStringLiteral("Fiş No"),
          {EFisno, new QLabel(QStringLiteral("Yevmiye No"), g), EYevmiyeno, Lfistipi});
    EBelgeno = ormo::ui::textField(g, QStringLiteral("EBelgeno"), 20);
    EOzelkod = ormo::ui::textField(g, QStringLiteral("EOzelkod"), 10);
    ETarih = ormo::ui::dateField(g, QStringLiteral("ETarih"));
    f.row(QStringLiteral("Belge No"), {EBelgeno, new QLabel(QStringLiteral("Özelkod"), g), EOzelkod,
                                       new QLabel(QStringLiteral("Tarih"), g), ETarih});
    EAciklama = ormo::ui::textField(g, QStringLiteral("EAciklama"), 50);
    f.row(QStringLiteral("Açıklama"), {EAciklama});
    DbMuhfis = ormo::ui::named(new ormo::ui::GridView(g), QStringLiteral("DbMuhfis"));
    // Dmsirano, the key of a draft line, is not among the shown columns. currentLine still reads
    // it from the model by name, so the query in gridiAc has to keep returning it.
    DbMuhfis->gridModel().setColumns({
        {QStringLiteral("Satirno"), QStringLiteral("Satır No"), ColumnKind::Integer, 50},
        {QStringLiteral("Hesapfadr"), QStringLiteral("Hesap No"), ColumnKind::Integer, 60},
        {QStringLiteral("Hesapkod"), QStringLiteral("Hesap Kod"), ColumnKind::Text, 100},
        {QStringLiteral("Hesapadi"), QStringLiteral("Hesap Adi"), ColumnKind::Text, 160},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 200},
        {QStringLiteral("Borc"), QStringLiteral("Borç"), ColumnKind::Float, 90, 0, 2},
        {QStringLiteral("Alacak"), QStringLiteral("Alacak"), ColumnKind::Float, 90, 0, 2},
        {QStringLiteral("Miktar"), QStringLiteral("Miktar"), ColumnKind::Float, 70},
    });
    connect(DbMuhfis, &ormo::ui::GridView::rowActivated, this, [this](int) { SatirDuzeltClick(); });
    f.row(DbMuhfis);
    RBorcToplam = ormo::ui::numberField(g, QStringLiteral("RBorcToplam"));
    RAlacakToplam = ormo::ui::numberField(g, QStringLiteral("RAlacakToplam"));
    Rolmasigeren = ormo::ui::numberField(g, QStringLiteral("Rolmasigeren"));
    for (ormo::ui::NumberEdit* e : {RBorcToplam, RAlacakToplam, Rolmasigeren})
        e->setReadOnly(true);
    f.row(QStringLiteral("Borç"),
          {RBorcToplam, new QLabel(QStringLiteral("Alacak"), g), RAlacakToplam,
           new QLabel(QStringLiteral(" Olması Gereken Toplam "), g), Rolmasigeren});
    LMuhfisNo = ormo::ui::named(new QLabel(QStringLiteral("0"), g), QStringLiteral("LMuhfisNo"));
    LMuhfisNo->hide();

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Kaydetme, ÇIK"));
    BSatirDuzelt = addButton(
        QStringLiteral("BSatirDuzelt"), QStringLiteral("Satır Düzelt"),
        [this] { SatirDuzeltClick(); }, QKeySequence(Qt::Key_F8));
    BIptal = addButton(QStringLiteral("BIptal"), QStringLiteral("İptal Et"), [this] { done(2); });
    BHesapDegistir = addButton(
        QStringLiteral("BHesapDegistir"), QStringLiteral("Hesabı Değiştir"),
        [this] { HesabiDegistirClick(); }, QKeySequence(Qt::Key_F10));
    BTopla = addButton(
        QStringLiteral("BTopla"), QStringLiteral("Aynı Olanları Topla"),
        [this] { AyniOlanlariToplaClick(); }, QKeySequence(Qt::Key_F6));
    // "Satırı Sil" has no button: only its key.
    auto* sil = new QAction(QStringLiteral("Satırı Sil"), this);
    sil->setShortcut(QKeySequence(Qt::Key_F3));
    connect(sil, &QAction::triggered, this, [this] { SatiriSilClick(); });
    // A QAction's shortcut works only once the action belongs to a widget, so without this line F3
    // would do nothing.
    addAction(sil);
    setFirstField(EFisno);
    resize(820, 480);
    keepPlacement(QStringLiteral("MuhFisNew"));
}

TFMuhFisNew::~TFMuhFisNew() = default;

// Filled by position, so the order must follow the members of MuhFisIstegi. The two amounts are
// the ones prepareFields copied back after filling the draft, so a save works with the same target
// that the totals row shows.
MuhFisIstegi TFMuhFisNew::istek() const {
    return {IslemTipi, BelgeSirano, AltTip, OlmasiGerekenTutar, OlmasiGerekenEk, VadeMetni};
}

// Also filled by position: number, journal number, document number, special code, description,
// date, voucher type. basligiGoster is its counterpart, and a header field added to one must be
// added to the other or it is lost on the way through the service.
MuhFisBasligi TFMuhFisNew::baslik() const {
    return {EFisno->text(),    EYevmiyeno->text(), EBelgeno->text(), EOzelkod->text(),
            EAciklama->text(), ETarih->date(),     Lfistipi->text()};
}

void TFMuhFisNew::basligiGoster(const MuhFisBasligi& b) {
    EFisno->setText(b.Fisno);
    EYevmiyeno->setText(b.Yevmiyeno);
    EBelgeno->setText(b.Belgeno);
    EOzelkod->setText(b.Ozelkod);
    EAciklama->setText(b.Aciklama);
    ETarih->setDate(b.Tarih);
    Lfistipi->setText(b.Fistipi);
}

// Runs when the opener's inputs are already set. If a database error comes before the numbers are
// taken, numaraVar_ stays false and later corrections cannot enable saving. The refresh after the
// catch runs in either case, so the grid and totals show whatever draft there is.
void TFMuhFisNew::prepareFields() {
    servis_ = std::make_unique<MuhFisServisi>(hooks().database());
    BKaydet->setEnabled(false);
    bool doldu = false;
    try {
        // Doldur works on these local copies and may change both. The amounts go back into the
        // members because istek and KaydetDurumuAyarla read them there; after an exception the
        // members keep the opener's values.
        MuhFisIstegi i = istek();
        // A bulk voucher keeps the date and description its opener gave.
        MuhFisBasligi b = baslik();
        doldu = servis_->Doldur(i, b);
        OlmasiGerekenTutar = i.OlmasiGerekenTutar;
        OlmasiGerekenEk = i.OlmasiGerekenEk;
        basligiGoster(b);
        gridiAc(0);
        MuhFisNumarasiVer();
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    TaslakFisYenile(false);
    // A builder that stopped leaves a partial draft, which may well balance (an empty one):
    // saving waits for the user's first correction.
    if (!doldu)
        BKaydet->setEnabled(false);
    EFisno->setFocus();
}

// The service receives the whole header, but only the two numbers are written back to the window,
// so the other fields stay as they are. Its result is kept in numaraVar_, without which
// KaydetDurumuAyarla never enables saving.
void TFMuhFisNew::MuhFisNumarasiVer() {
    MuhFisBasligi b = baslik();
    numaraVar_ = servis_->MuhFisNumarasiVer(b);
    EFisno->setText(b.Fisno);
    EYevmiyeno->setText(b.Yevmiyeno);
}

// Gives the key of the selected draft line, not its row index or its Satirno. 0 means that no row
// is selected, and the handlers that work on one line return on it.
int TFMuhFisNew::currentLine() const {
    const int r = DbMuhfis->currentRow();
    return r < 0 ? 0 : DbMuhfis->gridModel().value(r, QStringLiteral("Dmsirano")).toInt();
}

// The grid reads the work table and not the draft object, so Yaz has to come before the query or
// the grid would show the state before the last change. Dmsirano as second sort key keeps lines
// with an equal Satirno in a fixed order. The argument is the line to select again, 0 for none in
// particular.
void TFMuhFisNew::gridiAc(int Dmsirano) {
    servis_->Taslak().Yaz();
    ormo::db::Query q(hooks().database(), QStringLiteral("SELECT * FROM ") +
                                              hooks().database().work(QStringLiteral("DMuhfis")) +
                                              QStringLiteral(" ORDER BY Satirno, Dmsirano"));
    q.open();
    DbMuhfis->load(q, QStringLiteral("Dmsirano"), Dmsirano, 0);
}

// The selected key is read first, because the refresh and the reload that follow replace the rows
// it comes from.
void TFMuhFisNew::TaslakFisYenile(bool Numarala) {
    const int satir = currentLine();
    servis_->Taslak().TaslakFisYenile(Numarala);
    gridiAc(satir);
    KaydetDurumuAyarla();
}

// The target is the sum of both amounts: with 1000 and 180 the Rolmasigeren field shows 1180, and
// the draft is checked against the same 1180. Saving needs both a voucher number and the draft's
// consent. Call it after every change to the draft or the amounts, since nothing else refreshes
// the totals.
void TFMuhFisNew::KaydetDurumuAyarla() {
    MuhasebeTaslagi& t = servis_->Taslak();
    RBorcToplam->setValue(t.BorcToplam());
    RAlacakToplam->setValue(t.AlacakToplam());
    Rolmasigeren->setValue(OlmasiGerekenTutar + OlmasiGerekenEk);
    BKaydet->setEnabled(numaraVar_ && t.KaydetDurumuAyarla(OlmasiGerekenTutar + OlmasiGerekenEk));
}

// The line key is taken before the picker opens, and leaving the picker changes nothing. Key, code
// and name of the account are replaced together so that the line cannot show one account and post
// to another.
void TFMuhFisNew::HesabiDegistirClick() {
    const int dm = currentLine();
    if (dm == 0)
        return;
    SecilenHesap h;
    if (!HesapSec(this, QString(), h))
        return;
    servis_->Taslak().HesabiDegistir(dm, h.Sirano, h.Hesapkod, h.Hesapadi);
    gridiAc(dm);
    KaydetDurumuAyarla();
}

// The edit dialog is filled from the grid's row, not from the draft, so the grid must be up to
// date when this runs. The account key travels as text in LSirano and is turned back into a number
// afterwards. Any result other than 1 leaves the draft untouched.
void TFMuhFisNew::SatirDuzeltClick() {
    const int dm = currentLine();
    if (dm == 0)
        return;
    const int r = DbMuhfis->currentRow();
    const ormo::ui::GridModel& m = DbMuhfis->gridModel();
    TFMuhasebelestirsatduz F(this);
    F.EBorc->setValue(m.value(r, QStringLiteral("Borc")).toDouble());
    F.EAlacak->setValue(m.value(r, QStringLiteral("Alacak")).toDouble());
    F.EHesapkod->setText(m.value(r, QStringLiteral("Hesapkod")).toString());
    F.LHesapadi->setText(m.value(r, QStringLiteral("Hesapadi")).toString());
    F.LSirano->setText(QString::number(m.value(r, QStringLiteral("Hesapfadr")).toInt()));
    F.EAciklama->setText(m.value(r, QStringLiteral("Aciklama")).toString());
    if (F.exec() != 1)
        return;
    // Only the values that the dialog carries are set here; the line itself is identified by dm,
    // not by anything in s.
    TaslakSatir s;
    s.Hesapfadr = F.LSirano->text().toInt();
    s.Hesapkod = F.EHesapkod->text();
    s.Hesapadi = F.LHesapadi->text();
    s.Aciklama = F.EAciklama->text();
    s.Borc = F.EBorc->value();
    s.Alacak = F.EAlacak->value();
    servis_->Taslak().SatirDuzelt(dm, s);
    gridiAc(dm);
    KaydetDurumuAyarla();
}

// currentLine is called after the draft has changed but before the grid is reloaded, so it still
// gives the key of the line that was selected beforehand.
void TFMuhFisNew::AyniOlanlariToplaClick() {
    servis_->Taslak().AyniOlanlariTopla();
    gridiAc(currentLine());
    KaydetDurumuAyarla();
}

// The deleted key cannot be selected again, so the grid is reloaded with 0 and the last row is
// chosen. With three lines, deleting one leaves two and selects row 1; deleting the only line
// gives -1, which currentLine would report as no line.
void TFMuhFisNew::SatiriSilClick() {
    const int dm = currentLine();
    if (dm == 0)
        return;
    servis_->Taslak().SatirSil(dm);
    gridiAc(0);
    DbMuhfis->setCurrentRow(DbMuhfis->gridModel().rowCount() - 1);
    KaydetDurumuAyarla();
}

// An enabled button stands for two conditions, a number taken and a draft that meets the target,
// so it is tested here too, whichever way the save was started.
bool TFMuhFisNew::write() {
    if (!BKaydet->isEnabled())
        return false;
    MuhFisBasligi b = baslik();
    // The save may change the numbers in b. They are shown before the key is tested, so the window
    // has the current ones even when 0 comes back and nothing was saved.
    const int key = servis_->TaslakKaydet(istek(), b);
    EFisno->setText(b.Fisno);
    EYevmiyeno->setText(b.Yevmiyeno);
    if (key == 0)
        return false;
    // The opener reads the voucher key from this hidden label, so it is set before the voucher
    // goes to printing.
    LMuhfisNo->setText(QString::number(key));
    MuhasebeFisiYazdir(this, key);
    return true;
}
