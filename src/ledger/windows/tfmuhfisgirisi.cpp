/*
 * Edits one accounting voucher: header fields above, a grid of lines below, and running totals.
 * The lines live in the work table DMuhfis; giris_ applies the changes to them, and the window
 * then lists the table again and shows the new totals. A command therefore usually posts the
 * pending grid row, calls giris_, then runs gridiAc() and toplamlariGoster(). The flag hazir_ is
 * false while the window itself changes the grid, so that such changes are not taken for typing.
 * Mod, FisSirano and FisTipi must be set before prepareFields() runs, as it creates giris_ and
 * loads the voucher by them.
 */
#include "ledger/windows/tfmuhfisgirisi.h"

#include "ledger/kapanis_acilis_fisi.h"
#include "ledger/windows/tfhesapsec.h"
#include "ledger/windows/tfmuhhesaylik.h"
#include "ledger/windows/trmuavin.h"
#include "ledger/windows/trmuhmizan.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/tfhesapmakinasi.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/diger_firma_acici.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/shell_hooks.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

// Set by the constructor and cleared by the destructor; MuhasebeFisiGirisiAc() reads it to refuse
// a second window.
TFMuhfisgirisi* TFMuhfisgirisi::Acik = nullptr;

namespace {

// These names serve both as grid fields and as column names of the work table, and hucreDegisti()
// compares against them, so they must stay equal to the table's names.
const QString kKod = QStringLiteral("Hesapkod");
const QString kAd = QStringLiteral("Hesapadi");
const QString kBorc = QStringLiteral("Borc");
const QString kAlacak = QStringLiteral("Alacak");
// The columns the user types into, in their order.
const QStringList kSutunlar = {kKod,  kAd,     QStringLiteral("Aciklama"),
                               kBorc, kAlacak, QStringLiteral("Ozelkod")};

// The wait window's text of each stage of a generated voucher.
FisAsamasi asamaGoster(WaitWindow& Bekle) {
    // The returned function keeps a reference to the wait window, so it must not be used after
    // that window is gone. Both callers pass it straight into a call made while the window lives.
    return [&Bekle](int Asama) {
        static const char* metinler[] = {"Hesaplar hazırlanıyor...", "Dosya düzenleniyor...",
                                         "Fiş oluşturuluyor..."};
        // Stages count from 1: stage 1 takes the first text and stage 3 the last. A new stage
        // needs a new text, as the index is not checked.
        Bekle.setText(QString::fromUtf8(metinler[Asama - 1]));
    };
}

ormo::ui::NumberEdit* toplamAlani(QWidget* parent, const char* ad) {
    ormo::ui::NumberEdit* e = ormo::ui::numberField(parent, QString::fromLatin1(ad), 2);
    e->setReadOnly(true);
    return e;
}

} // namespace

// Builds the widgets and their connections but loads nothing. giris_ does not exist until
// prepareFields(), which is why the menu commands and the change handler test hazir_ first.
TFMuhfisgirisi::TFMuhfisgirisi(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    Acik = this;
    setObjectName(QStringLiteral("FMuhfisgirisi"));
    setWindowTitle(QStringLiteral("Muhasebe Fişi Girişi ..."));
    QWidget* g = body();
    ormo::ui::Form f(g);
    LKayittip = ormo::ui::named(new QLabel(g), QStringLiteral("LKayittip"));
    LFistipi = ormo::ui::named(new QLabel(g), QStringLiteral("LFistipi"));
    LKdvdurum = ormo::ui::named(new QLabel(g), QStringLiteral("LKdvdurum"));
    for (QLabel* l : {LKayittip, LFistipi, LKdvdurum})
        l->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
    f.row(QString(), {LKayittip, LFistipi, LKdvdurum});
    ETarih = ormo::ui::dateField(g, QStringLiteral("ETarih"));
    EFisno = ormo::ui::textField(g, QStringLiteral("EFisno"), 10);
    EYevmiyeno = ormo::ui::textField(g, QStringLiteral("EYevmiyeno"), 10);
    BFisnobul = new QPushButton(QStringLiteral("Fiş ve Yevmiye No Ver"), g);
    BFisnobul->setObjectName(QStringLiteral("BFisnobul"));
    connect(BFisnobul, &QPushButton::clicked, this, [this] { BFisnobulClick(); });
    f.row(QStringLiteral("Tarih"),
          {ETarih, new QLabel(QStringLiteral("Fiş No"), g), EFisno,
           new QLabel(QStringLiteral("Geçici Yevmiye No"), g), EYevmiyeno, BFisnobul});
    EBelgeno = ormo::ui::textField(g, QStringLiteral("EBelgeno"), 10);
    EOzelkod = ormo::ui::textField(g, QStringLiteral("EOzelkod"), 10);
    EAsilyevmiye = ormo::ui::textField(g, QStringLiteral("EAsilyevmiye"), 10);
    EAsilyevmiye->setReadOnly(true);
    f.row(QStringLiteral("Belge No"),
          {EBelgeno, new QLabel(QStringLiteral("Özel Kod"), g), EOzelkod,
           new QLabel(QStringLiteral("Asıl Yevmiye No"), g), EAsilyevmiye});
    EAciklama = ormo::ui::textField(g, QStringLiteral("EAciklama"), 50);
    f.row(QStringLiteral(" Açıklama "), {EAciklama});

    DbMuhfis = ormo::ui::named(new ormo::ui::GridView(g), QStringLiteral("DbMuhfis"));
    DbMuhfis->setLook(hooks().gridLook());
    DbMuhfis->setSelectionBehavior(QAbstractItemView::SelectItems);
    ormo::ui::GridModel& m = DbMuhfis->gridModel();
    m.setColumns({
        {kKod, QStringLiteral("Hesap Kodu"), ColumnKind::Text, 110, 20},
        {kAd, QStringLiteral("Hesap Adı"), ColumnKind::Text, 200, 50},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama "), ColumnKind::Text, 220, 50},
        {kBorc, QStringLiteral("Borç"), ColumnKind::Float, 100, 0, 2},
        {kAlacak, QStringLiteral("Alacak"), ColumnKind::Float, 100, 0, 2},
        {QStringLiteral("Ozelkod"), QStringLiteral("Özel Kod"), ColumnKind::Text, 70, 10},
    });
    // The grid stores an edited row through satirYaz(), so postPending() before a command brings
    // typed values into the work table.
    DbMuhfis->setRowWriter([this](int satir) { satirYaz(satir); });
    DbMuhfis->setErrorHandler([this](const QString& metin) { hooks().showError(metin); });
    DbMuhfis->installEventFilter(this);
    // The line is remembered by its key and the column by its field name, because row numbers may
    // have changed by the time the queued call runs. Only the first changed cell is looked at.
    connect(&m, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& ilk, const QModelIndex&) {
                if (!hazir_ || !ilk.isValid())
                    return;
                const ormo::ui::GridModel& gm = DbMuhfis->gridModel();
                const int dm = gm.value(ilk.row(), QStringLiteral("Dmsirano")).toInt();
                const QString alan = gm.column(ilk.column()).field;
                // After the editor has closed: the handler may list the lines again.
                QMetaObject::invokeMethod(
                    this, [this, dm, alan] { hucreDegisti(dm, alan); }, Qt::QueuedConnection);
            });
    f.row(DbMuhfis);
    ETopborc = toplamAlani(g, "ETopborc");
    ETopalacak = toplamAlani(g, "ETopalacak");
    EBakborc = toplamAlani(g, "EBakborc");
    EBakalacak = toplamAlani(g, "EBakalacak");
    SBRefresh = ormo::ui::toolButton(g, QStringLiteral("SBRefresh"), QStringLiteral("↻"),
                                     QStringLiteral("Bakiyeyi Yeniden Hesapla"));
    // toplamlariGoster() merely copies figures giris_ already holds, so they are calculated anew
    // first.
    connect(SBRefresh, &QToolButton::clicked, this, [this] {
        giris_->ToplamlariHesapla();
        toplamlariGoster();
    });
    f.row(QStringLiteral("Toplam"), {ETopborc, ETopalacak, new QLabel(QStringLiteral("Bakiye"), g),
                                     EBakborc, EBakalacak, SBRefresh});
    f.row(
        new QLabel(QStringLiteral("F10 : Hesap Seç, Seçenekler İçin Farenin Sağ Tuşuna Basın"), g));

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));

    FisMenu = new QMenu(this);
    FisMenu->setObjectName(QStringLiteral("FisMenu"));
    // Adding the action to the window as well makes its key work while the menu is closed. hazir_
    // is tested when the action fires, not when it is built, so commands do nothing during a load.
    const auto menu = [this](const QString& baslik, const QKeySequence& tus,
                             std::function<void()> is) {
        QAction* a = FisMenu->addAction(baslik);
        if (!tus.isEmpty()) {
            a->setShortcut(tus);
            a->setShortcutContext(Qt::WindowShortcut);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, [this, is = std::move(is)] {
            if (hazir_)
                is();
        });
        return a;
    };
    menu(QStringLiteral("Satır Sil"), QKeySequence(Qt::Key_F3), [this] { SatrSil1Click(); });
    menu(QStringLiteral("Bulunulan Yere Satır Ekle"), {},
         [this] { BulunulanYereSatrEkle1Click(); });
    FisMenu->addSeparator();
    menu(QStringLiteral("Hesap Durumu"), QKeySequence(Qt::CTRL | Qt::Key_A),
         [this] { HesapDurumu1Click(); });
    menu(QStringLiteral("Muavin Defter"), QKeySequence(Qt::CTRL | Qt::Key_E),
         [this] { MuavinDefter1Click(); });
    menu(QStringLiteral("Mizan"), QKeySequence(Qt::CTRL | Qt::Key_M), [this] { MsMizanClick(); });
    menu(QStringLiteral("Hesap Makinası"), {}, [this] { MsgelirrapClick(); });
    FisMenu->addSeparator();
    menu(QStringLiteral("Fişi Kapat"), QKeySequence(Qt::Key_F8), [this] { MsFisiKapatClick(); });
    menu(QStringLiteral("Hesap Bakiyesini Ata"), {}, [this] { MsHesapBakAtaClick(false); });
    menu(QStringLiteral("Hesap Bakiyesini Ters Ata"), QKeySequence(Qt::CTRL | Qt::Key_B),
         [this] { MsHesapBakAtaClick(true); });
    // KDV mode 1 means tax included and 2 means tax excluded.
    menu(QStringLiteral("Kdv Dahil Hesapla"), QKeySequence(Qt::CTRL | Qt::Key_D),
         [this] { KdvModuAyarla(1); });
    menu(QStringLiteral("Kdv Hariç Hesapla"), QKeySequence(Qt::CTRL | Qt::Key_H),
         [this] { KdvModuAyarla(2); });
    FisMenu->addSeparator();
    menu(QStringLiteral("Kapanış Fişi Oluştur"), {}, [this] { MsKapFisOlusturClick(); });
    menu(QStringLiteral("Eski Şirketden Açılış Fişi Oluştur"), {},
         [this] { EskiirketdenAlFiiOlutur1Click(); });
    // A hint for the user rather than a command, hence disabled. prepareFields() leaves it so,
    // since its caption is not in the list of items switched there.
    FisMenu->addAction(QStringLiteral("* Üstteki açıklamayı kopyala"))->setEnabled(false);
    // The position arrives in viewport coordinates, so it is mapped from the viewport and not from
    // the grid's frame.
    DbMuhfis->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DbMuhfis, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { FisMenu->exec(DbMuhfis->viewport()->mapToGlobal(p)); });

    setFirstField(ETarih);
    setArrowKeysMoveFocus(true);
    resize(900, 600);
    keepPlacement(QStringLiteral("Muhfisgirisi"));
}

// The comparison keeps a window that is not the registered one from clearing the pointer.
TFMuhfisgirisi::~TFMuhfisgirisi() {
    if (Acik == this)
        Acik = nullptr;
}

// The voucher and journal numbers are trimmed, while the other texts are taken as typed.
// EAsilyevmiye is left out because it is for display only.
MuhFisBasligi TFMuhfisgirisi::baslik() const {
    MuhFisBasligi b;
    b.Fisno = EFisno->text().trimmed();
    b.Yevmiyeno = EYevmiyeno->text().trimmed();
    b.Belgeno = EBelgeno->text();
    b.Ozelkod = EOzelkod->text();
    b.Aciklama = EAciklama->text();
    b.Tarih = ETarih->date();
    return b;
}

void TFMuhfisgirisi::basligiGoster(const MuhFisBasligi& b) {
    ETarih->setDate(b.Tarih);
    EFisno->setText(b.Fisno);
    EYevmiyeno->setText(b.Yevmiyeno);
    EBelgeno->setText(b.Belgeno);
    EOzelkod->setText(b.Ozelkod);
    EAciklama->setText(b.Aciklama);
}

// Starts each entry with a new giris_, so nothing of an earlier voucher remains in it. hazir_
// stays false until the last line, when fields, grid and totals all agree.
void TFMuhfisgirisi::prepareFields() {
    hazir_ = false;
    giris_ = std::make_unique<MuhFisGirisi>(hooks().database());
    MuhFisBasligi b;
    try {
        // A database error is reported and the window still opens, with whatever the header holds
        // at that point.
        giris_->FisiYukle(Mod, FisSirano, b);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    basligiGoster(b);
    EAsilyevmiye->setText(giris_->AsilYevmiye());
    // Must be decided before Mod 4 becomes 1 below; otherwise a copy would be given the caller's
    // type in place of the one loaded with its voucher.
    if (Mod == 1)
        giris_->FisTuruAyarla(FisTipi);
    else
        FisTipi = giris_->FisTuru(); // a copy keeps the type of its voucher
    // Mod 4 is a copy. It matters for loading alone; from here on the copy is a new voucher, with
    // the title "Yeni Fiş", a visible save button and saving under Mod 1.
    if (Mod == 4)
        Mod = 1;
    static const QStringList kBasliklar = {QStringLiteral("Yeni Fiş"), QStringLiteral("Düzeltme"),
                                           QStringLiteral("İnceleme")};
    // Mod 1 to 3 map to index 0 to 2; another value shows no title instead of reading past the
    // list.
    LKayittip->setText(Mod >= 1 && Mod <= 3 ? kBasliklar.at(Mod - 1) : QString());
    BKaydet->setVisible(Mod == 1 || Mod == 2);
    // Saving may have been switched off by a failed numbering or by undefined accounts in an
    // opening voucher, so it is allowed again.
    BKaydet->setEnabled(true);
    // Inspection shows everything and changes nothing.
    const bool inceleme = Mod == 3;
    for (QLineEdit* e : {EFisno, EYevmiyeno, EBelgeno, EOzelkod, EAciklama})
        e->setReadOnly(inceleme);
    ETarih->setReadOnly(inceleme);
    DbMuhfis->setEditTriggers(inceleme ? QAbstractItemView::NoEditTriggers
                                       : QAbstractItemView::DoubleClicked |
                                             QAbstractItemView::EditKeyPressed |
                                             QAbstractItemView::AnyKeyPressed);
    BFisnobul->setEnabled(!inceleme);
    // The items are found by their caption. A caption changed in the constructor must be changed
    // here too, or the item would stay enabled during inspection. Reports and the KDV mode are not
    // listed, so they remain available.
    static const QStringList kDegistirenler = {QStringLiteral("Satır Sil"),
                                               QStringLiteral("Bulunulan Yere Satır Ekle"),
                                               QStringLiteral("Hesap Makinası"),
                                               QStringLiteral("Fişi Kapat"),
                                               QStringLiteral("Hesap Bakiyesini Ata"),
                                               QStringLiteral("Hesap Bakiyesini Ters Ata"),
                                               QStringLiteral("Kapanış Fişi Oluştur"),
                                               QStringLiteral("Eski Şirketden Açılış Fişi "
                                                              "Oluştur")};
    for (QAction* a : FisMenu->actions())
        if (kDegistirenler.contains(a->text()))
            a->setEnabled(!inceleme);
    // A type without a row or with an empty name is shown as "Mahsup Fişi".
    const QString tip =
        hooks()
            .database()
            .scalar(QStringLiteral("SELECT Tipprompt FROM Muhfistip WHERE Fistip = :T"),
                    {{QStringLiteral("T"), FisTipi}})
            .toString();
    LFistipi->setText(tip.isEmpty() ? QStringLiteral("Mahsup Fişi") : tip);
    // giris_ is new, so its mode is set together with the label; a mode chosen for an earlier
    // voucher does not carry over.
    KdvModuAyarla(1);
    gridiAc(0, kKod);
    toplamlariGoster();
    hazir_ = true;
}

// Gives the key of the current line, not its row number, and 0 when there is none. Handlers treat
// 0 as nothing to do.
int TFMuhfisgirisi::currentLine() const {
    const int r = DbMuhfis->currentRow();
    return r < 0 ? 0 : DbMuhfis->gridModel().value(r, QStringLiteral("Dmsirano")).toInt();
}

QString TFMuhfisgirisi::currentField() const {
    const ormo::ui::GridColumn* c = DbMuhfis->currentColumn();
    return c ? c->field : QString();
}

// Lists the work table again and puts the cursor on the given line and field. The old value of
// hazir_ is restored instead of set to true, so a caller that has closed the gate finds it still
// closed afterwards.
void TFMuhfisgirisi::gridiAc(int Dmsirano, const QString& Alan) {
    const bool onceki = hazir_;
    hazir_ = false;
    ormo::db::Connection& c = hooks().database();
    // All columns are read because the code also needs fields the grid does not show, such as
    // Dmsirano and Hesapfadr. Dmsirano as second sort key gives lines with the same Satirno a
    // fixed order.
    ormo::db::Query q(c, QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("DMuhfis")) +
                             QStringLiteral(" ORDER BY Satirno, Dmsirano"));
    q.open();
    DbMuhfis->load(q, QStringLiteral("Dmsirano"), Dmsirano, 0);
    // currentField() is empty without a current column; the account code column then takes its
    // place. An unknown field leaves the cursor where the load put it.
    const int sutun = DbMuhfis->gridModel().columnOf(Alan.isEmpty() ? kKod : Alan);
    if (DbMuhfis->currentRow() >= 0 && sutun >= 0)
        DbMuhfis->setCurrentIndex(DbMuhfis->gridModel().index(DbMuhfis->currentRow(), sutun));
    hazir_ = onceki;
}

void TFMuhfisgirisi::toplamlariGoster() {
    ETopborc->setValue(giris_->BorcToplam());
    ETopalacak->setValue(giris_->AlacakToplam());
    EBakborc->setValue(giris_->BorcBakiye());
    EBakalacak->setValue(giris_->AlacakBakiye());
}

// Account code and name are not written here. They change through HesapAta() and SatirTemizle(),
// so a code typed into the grid is not stored before it has been looked up.
void TFMuhfisgirisi::satirYaz(int Satir) {
    const ormo::ui::GridModel& m = DbMuhfis->gridModel();
    giris_->SatirYaz(m.value(Satir, QStringLiteral("Dmsirano")).toInt(),
                     m.value(Satir, QStringLiteral("Aciklama")).toString(),
                     m.value(Satir, kBorc).toDouble(), m.value(Satir, kAlacak).toDouble(),
                     m.value(Satir, QStringLiteral("Ozelkod")).toString());
}

// Follows up one edited cell: stores the row, applies what the field calls for, then lists the
// lines and totals again. It runs queued, so hazir_ is tested once more; a load may have started
// since the edit.
void TFMuhfisgirisi::hucreDegisti(int Dmsirano, const QString& Alan) {
    if (!giris_ || !hazir_)
        return;
    hazir_ = false;
    const ormo::ui::GridModel& m = DbMuhfis->gridModel();
    // The line may have disappeared in the meantime; then the grid is just listed again.
    const int satir = m.findRow(QStringLiteral("Dmsirano"), Dmsirano);
    int hedef = Dmsirano;
    QString hedefAlan = currentField();
    try {
        if (satir >= 0) {
            // The calls below receive only the line's key, so the typed values have to be stored
            // first.
            satirYaz(satir);
            if (Alan == kKod) {
                const QString yazilan = m.value(satir, kKod).toString();
                // An emptied code clears the line, a known one assigns the account. An unknown one
                // brings a warning, and the listing below restores the stored code.
                if (yazilan.trimmed().isEmpty()) {
                    giris_->SatirTemizle(Dmsirano);
                } else if (const auto h = giris_->HesapKoduBul(yazilan)) {
                    hedef = giris_->HesapAta(Dmsirano, *h);
                    hedefAlan = hedef == Dmsirano ? kAd : kKod;
                } else {
                    UyariMesaj(QStringLiteral("Tanımsız Hesap Kod"), 10001);
                }
            } else if (Alan == QLatin1String("Aciklama")) {
                giris_->AciklamaKopyala(Dmsirano);
            } else if (Alan == kBorc || Alan == kAlacak) {
                giris_->TutarDegisti(Dmsirano);
            }
        }
        gridiAc(hedef, hedefAlan);
        toplamlariGoster();
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    // Also reached after a database error; otherwise the window would ignore all further typing.
    hazir_ = true;
}

// Moves right, then to the first cell of the next row, and past the last cell adds a line. With
// six columns and three rows, row index 1 and column 5 lead to row 2, column 0; row 2 and column 5
// lead to a new line.
void TFMuhfisgirisi::sonrakiHucre() {
    const int r = DbMuhfis->currentRow();
    const int sutun = DbMuhfis->currentIndex().column();
    ormo::ui::GridModel& m = DbMuhfis->gridModel();
    if (r < 0)
        return;
    if (sutun + 1 < m.columnCount()) {
        DbMuhfis->setCurrentIndex(m.index(r, sutun + 1));
        return;
    }
    if (r + 1 < m.rowCount()) {
        DbMuhfis->setCurrentIndex(m.index(r + 1, 0));
        return;
    }
    // The typed row is stored before the grid is loaded again, which would otherwise replace it
    // with the stored values.
    DbMuhfis->postPending();
    gridiAc(giris_->SonaSatirEkle(), kKod);
}

bool TFMuhfisgirisi::eventFilter(QObject* watched, QEvent* event) {
    // Keys typed into an open cell editor go to the editor, not here.
    if (watched == DbMuhfis && event->type() == QEvent::KeyPress && hazir_) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Down adds a line on the last row alone. In an empty grid a current row of -1 equals 0 -
        // 1, so there it adds the first line.
        const bool sonSatir = DbMuhfis->currentRow() == DbMuhfis->gridModel().rowCount() - 1;
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            k->modifiers() == Qt::NoModifier) {
            sonrakiHucre();
            // Returning true keeps the grid from acting on the same key a second time.
            return true;
        }
        if (k->key() == Qt::Key_Down && k->modifiers() == Qt::NoModifier && sonSatir) {
            DbMuhfis->postPending();
            gridiAc(giris_->SonaSatirEkle(), currentField());
            return true;
        }
        if (k->key() == Qt::Key_F10) {
            HesapSecClick();
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}

// Works in the code and name columns. The code cell's text is handed to the picker as the search
// text; from the name column the search starts empty.
void TFMuhfisgirisi::HesapSecClick() {
    const QString alan = currentField();
    const int dm = currentLine();
    if (dm == 0 || (alan != kKod && alan != kAd))
        return;
    DbMuhfis->postPending();
    SecilenHesap h;
    const QString arama =
        DbMuhfis->gridModel().value(DbMuhfis->currentRow(), alan).toString().trimmed();
    if (!HesapSec(this, alan == kKod ? arama : QString(), h))
        return;
    hazir_ = false;
    const int hedef = giris_->HesapAta(dm, {h.Sirano, h.Hesapkod, h.Hesapadi});
    // Unlike after typing a code, the cursor stays in its column when the line is the same; on
    // another line it goes to the code.
    gridiAc(hedef, hedef == dm ? alan : kKod);
    toplamlariGoster();
    hazir_ = true;
}

// The numbers are filled into the header copy and shown whether or not the call succeeds. On
// failure saving is switched off, and write() respects that.
void TFMuhfisgirisi::BFisnobulClick() {
    MuhFisBasligi b = baslik();
    const bool alindi = giris_->Servis().MuhFisNumarasiVer(b);
    EFisno->setText(b.Fisno);
    EYevmiyeno->setText(b.Yevmiyeno);
    if (!alindi)
        BKaydet->setEnabled(false);
}

void TFMuhfisgirisi::SatrSil1Click() {
    const int dm = currentLine();
    if (dm == 0)
        return;
    // Taken before the reload, which moves the cursor.
    const QString alan = currentField();
    gridiAc(giris_->SatirSil(dm), alan);
    toplamlariGoster();
}

void TFMuhfisgirisi::BulunulanYereSatrEkle1Click() {
    const int dm = currentLine();
    if (dm == 0)
        return;
    DbMuhfis->postPending();
    gridiAc(giris_->BulunulanYereSatirEkle(dm), kKod);
    toplamlariGoster();
}

// Does nothing while such a window is open or when the line has no account. The account is passed
// by its key Hesapfadr along with code and name.
void TFMuhfisgirisi::HesapDurumu1Click() {
    const int r = DbMuhfis->currentRow();
    if (r < 0 || TFMuhhesaylik::Acik)
        return;
    const ormo::ui::GridModel& m = DbMuhfis->gridModel();
    if (m.value(r, kKod).toString().isEmpty())
        return;
    HesapAylikDurumuAc(this, m.value(r, QStringLiteral("Hesapfadr")).toInt(),
                       m.value(r, kKod).toString(), m.value(r, kAd).toString());
}

void TFMuhfisgirisi::MuavinDefter1Click() {
    const int r = DbMuhfis->currentRow();
    if (r < 0 || TRMuavin::Acik)
        return;
    const ormo::ui::GridModel& m = DbMuhfis->gridModel();
    if (m.value(r, kKod).toString().isEmpty())
        return;
    // The window is local and modal, so hiding the button affects this opening alone.
    TRMuavin F(this);
    F.BDuzelt->hide();
    MuavinKur(F, m.value(r, kKod).toString(), m.value(r, kAd).toString(),
              m.value(r, QStringLiteral("Hesapfadr")).toInt());
    F.exec();
}

void TFMuhfisgirisi::MsMizanClick() {
    const int r = DbMuhfis->currentRow();
    if (r < 0 || TRMuhmizan::Acik)
        return;
    if (DbMuhfis->gridModel().value(r, kKod).toString().isEmpty())
        return;
    TRMuhmizan F(this);
    F.BMuavin->hide();
    F.exec();
}

// The cell is noted before the calculator opens. The calculator can be used from any cell, but its
// result is written just to a debit or credit cell.
void TFMuhfisgirisi::MsgelirrapClick() {
    const QString alan = currentField();
    const int dm = currentLine();
    TFHesapmakinasi f(this);
    f.exec();
    double deger = 0;
    QString metin = f.EGosterge->text();
    // Dots are removed as thousands separators before parsing, so "1.250" is read as 1250. Text
    // that is not a number changes nothing.
    if (f.result() != 1 || !ormo::numeric::parseNumber(metin.remove(u'.'), deger))
        return;
    if (dm == 0 || (alan != kBorc && alan != kAlacak))
        return;
    hazir_ = false;
    // Posting comes before TutarYaz(), so that the older amount of a pending row cannot overwrite
    // the new one.
    DbMuhfis->postPending();
    giris_->TutarYaz(dm, alan, deger);
    gridiAc(dm, alan);
    toplamlariGoster();
    hazir_ = true;
}

void TFMuhfisgirisi::MsFisiKapatClick() {
    const int dm = currentLine();
    if (dm == 0)
        return;
    const QString alan = currentField();
    DbMuhfis->postPending();
    giris_->FisiKapat(dm);
    gridiAc(dm, alan);
    toplamlariGoster();
}

// Ters is passed on unchanged; it is true for the "Ters Ata" command on Ctrl+B.
void TFMuhfisgirisi::MsHesapBakAtaClick(bool Ters) {
    const int dm = currentLine();
    if (dm == 0)
        return;
    const QString alan = currentField();
    DbMuhfis->postPending();
    giris_->HesapBakiyesiAta(dm, Ters);
    gridiAc(dm, alan);
    toplamlariGoster();
}

// The lines are replaced directly in the database, past giris_, so fisiYenile() must follow, after
// an error too. It also sets hazir_ to true again.
void TFMuhfisgirisi::MsKapFisOlusturClick() {
    hazir_ = false;
    DbMuhfis->postPending();
    try {
        // Declared inside the try block, so the wait window is gone before an error message
        // appears.
        WaitWindow bekle(QStringLiteral("Hesaplar hazırlanıyor..."));
        KapanisFisiOlustur(hooks().database(), asamaGoster(bekle));
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    fisiYenile();
}

void TFMuhfisgirisi::EskiirketdenAlFiiOlutur1Click() {
    AcilisFisiSonucu r;
    // The callback receives the other company's connection. If nothing was read, the voucher on
    // screen is left as it is.
    const bool okundu = DigerFirmadanOku(this, [&](ormo::db::Connection& Karsi) {
        hazir_ = false;
        // An earlier attempt with undefined accounts may have switched saving off; this attempt is
        // judged by its own result.
        BKaydet->setEnabled(true);
        try {
            WaitWindow bekle(QStringLiteral("Hesaplar hazırlanıyor..."));
            r = AcilisFisiOlustur(hooks().database(), Karsi, asamaGoster(bekle));
        } catch (const ormo::db::DbError& e) {
            HataMesaj(e.message(), 10001);
        }
    });
    if (!okundu)
        return;
    fisiYenile();
    if (r.Tanimsiz > 0) {
        // The lines of such codes have no account here: nothing is saved until they are
        // put right in a new entry.
        UyariMesaj(QStringLiteral("Tanımsız hesap var"), 0);
        BKaydet->setEnabled(false);
    }
}

// The order matters: giris_ first recalculates from the new lines, then grid and totals are shown,
// and only then are edits accepted again.
void TFMuhfisgirisi::fisiYenile() {
    giris_->ToplamlariHesapla();
    gridiAc(0, kKod);
    toplamlariGoster();
    hazir_ = true;
}

void TFMuhfisgirisi::KdvModuAyarla(int KdvModu) {
    // Tested because giris_ is empty until prepareFields() has run.
    if (giris_)
        giris_->KdvModu = KdvModu;
    LKdvdurum->setText(KdvModu == 1 ? QStringLiteral("Kdv Hesap Şekli : Dahil")
                                    : QStringLiteral("Kdv Hesap Şekli : Hariç"));
}

// Checks and saves the voucher; returning false keeps the window open. The state of the save
// button is the permission to save, tested here because saving need not start with a click on it.
bool TFMuhfisgirisi::write() {
    if (!BKaydet->isVisible() || !BKaydet->isEnabled())
        return false;
    hazir_ = false;
    DbMuhfis->postPending();
    MuhFisBasligi b = baslik();
    int hatali = 0;
    int key = 0;
    try {
        // A result of 0 means the voucher may be saved; otherwise hatali can name the line at
        // fault. The header's numbers are shown again in case the check has changed them.
        const int red = giris_->FisKontrol(b, Mod, FisSirano, hatali);
        EFisno->setText(b.Fisno);
        EYevmiyeno->setText(b.Yevmiyeno);
        if (red == 0)
            key = giris_->FisKaydet(b, Mod, FisSirano);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    // A refusal and a database error both leave key at 0 and end here. The cursor goes to the
    // faulty line if one was named, else it stays on the current one.
    if (key == 0) {
        gridiAc(hatali != 0 ? hatali : currentLine(), currentField());
        DbMuhfis->setFocus();
        hazir_ = true;
        return false;
    }
    // The opener returns this key, so a new voucher's key has to replace the old value.
    FisSirano = key;
    return true;
}

// Returns the key of the saved voucher, or 0 when the user leaves without saving or an entry
// window is already open. The three values are set before exec() because loading depends on them.
int MuhasebeFisiGirisiAc(QWidget* parent, int Mod, int Sirano, int FisTipi) {
    if (TFMuhfisgirisi::Acik)
        return 0;
    TFMuhfisgirisi F(parent);
    F.Mod = Mod;
    F.FisSirano = Sirano;
    F.FisTipi = FisTipi;
    return F.exec() == 1 ? F.FisSirano : 0;
}
