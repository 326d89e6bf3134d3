/*
 * Edits one recipe in a dialog: header fields, a grid of lines and a list of picture paths.
 * prepareFields loads the lines into a work table, and from then on adding, changing or deleting a
 * line alters that table and reloads the grid from it. The header and the pictures stay in memory,
 * in Kayit and Eresimler. On saving, write copies the header fields into Kayit and calls the
 * Kaydet callback, which does the storing. Kayit, its mode and Kaydet have to be set before the
 * dialog is run.
 */
#include "warehouse/windows/tfrecetenew.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/key_binding.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/resim_alani.h"
#include "shell/ui/shell_hooks.h"
#include "warehouse/recete_satirlari.h"
#include "warehouse/recete_servisi.h"
#include "warehouse/windows/tfrecsatgir.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::named;

namespace {

// Names the line number both as a grid column and as the key by which lines are found again, so
// the query for the lines must deliver it.
const QString kSatirno = QStringLiteral("Satirno");

// Gives the text for the mode label. Mode 1 and any value outside 2 to 4 fall to the default, a
// new record.
QString modAdi(int Mod) {
    switch (Mod) {
    case 2:
        return QStringLiteral("Düzeltme");
    case 3:
        return QStringLiteral("Kopyalama");
    case 4:
        return QStringLiteral("İnceleme");
    default:
        return QStringLiteral("Yeni Kayıt");
    }
}

} // namespace

TFRecetenew::TFRecetenew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FRecetenew"));
    setWindowTitle(QStringLiteral("Reçete Tanımlama"));
    QWidget* b = body();
    auto* dikey = new QVBoxLayout(b);
    dikey->setContentsMargins(0, 0, 0, 0);
    auto* ust = new QWidget(b);
    ormo::ui::Form f(ust);
    Ekod = ormo::ui::textField(ust, QStringLiteral("Ekod"), 20);
    LSirano = named(new QLabel(ust), QStringLiteral("LSirano"));
    f.row(QStringLiteral("Reçete Kodu"), {Ekod, LSirano});
    Eaciklama = ormo::ui::textField(ust, QStringLiteral("Eaciklama"), 50);
    f.row(QStringLiteral("Açıklama"), {Eaciklama});
    ETarih = ormo::ui::dateField(ust, QStringLiteral("ETarih"));
    f.row(QStringLiteral("Tarih"), {ETarih});
    dikey->addWidget(ust);

    Sayfalar = named(new QTabWidget(b), QStringLiteral("Sayfalar"));
    dikey->addWidget(Sayfalar, 1);
    auto* satirlar = named(new QWidget, QStringLiteral("SSatirlar"));
    Sayfalar->addTab(satirlar, QStringLiteral("Girdi - Çıktı Tanımları"));
    auto* sd = new QVBoxLayout(satirlar);
    Dbrecetesat = named(new ormo::ui::GridView(satirlar), QStringLiteral("Dbrecetesat"));
    // The first entry of each column is a field name in the result of ReceteSatirlariSorgusu; a
    // name changed on one side has to change on the other.
    Dbrecetesat->gridModel().setColumns({
        {kSatirno, QStringLiteral("Satır"), ColumnKind::Integer, 45},
        {QStringLiteral("Stokkod"), QStringLiteral("Kod"), ColumnKind::Text, 100},
        {QStringLiteral("Stokadi"), QStringLiteral("İsim"), ColumnKind::Text, 200},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 150},
        {QStringLiteral("Birim"), QStringLiteral("Birim"), ColumnKind::Text, 60},
        {QStringLiteral("Miktar"), QStringLiteral("Miktar"), ColumnKind::Float, 90},
        {QStringLiteral("Turacik"), QStringLiteral("Tür"), ColumnKind::Text, 60},
    });
    // Cells can't be typed into, so a line is changed through the line dialog, which checks it
    // before it reaches the work table.
    Dbrecetesat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Dbrecetesat->setLook(hooks().gridLook());
    sd->addWidget(Dbrecetesat, 1);
    auto* dugmeler = new QHBoxLayout;
    sd->addLayout(dugmeler);
    // The numbers 1, 2 and 3 become the Tur of the new line: input, output and expense.
    BGirdi = addButtonIn(dugmeler, QStringLiteral("BGirdi"), QStringLiteral("Girdi-F4"),
                         [this] { SatirEkle(1); });
    BCikti = addButtonIn(dugmeler, QStringLiteral("BCikti"), QStringLiteral("Çıktı-F5"),
                         [this] { SatirEkle(2); });
    BGider = addButtonIn(dugmeler, QStringLiteral("BGider"), QStringLiteral("Gider-F6"),
                         [this] { SatirEkle(3); });
    BDuzelt = addButtonIn(dugmeler, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt-F8"),
                          [this] { SatirDuzelt(); });
    BSil = addButtonIn(dugmeler, QStringLiteral("BSil"), QStringLiteral("Sil-F3"),
                       [this] { SatirSil(); });
    dugmeler->addStretch();
    // Activating a row does the same as the Düzelt button.
    connect(Dbrecetesat, &ormo::ui::GridView::rowActivated, this, [this] { SatirDuzelt(); });

    auto* resimler = named(new QWidget, QStringLiteral("SResimler"));
    Sayfalar->addTab(resimler, QStringLiteral("Resimler"));
    auto* rd = new QVBoxLayout(resimler);
    PResim = named(new QLabel(resimler), QStringLiteral("PResim"));
    // The picture is stretched to the label's size, so its proportions follow the window and not
    // the file.
    PResim->setScaledContents(true);
    PResim->setFrameShape(QFrame::Box);
    PResim->setMinimumSize(200, 150);
    rd->addWidget(PResim, 1);
    LResimsayisi = named(new QLabel(resimler), QStringLiteral("LResimsayisi"));
    rd->addWidget(LResimsayisi);
    auto* rb = new QHBoxLayout;
    rd->addLayout(rb);
    BResimEkle = addButtonIn(rb, QStringLiteral("BResimEkle"), QStringLiteral("Ekle"),
                             [this] { resimSec(); });
    BResimCikar = addButtonIn(rb, QStringLiteral("BResimCikar"), QStringLiteral("Çıkar"),
                              [this] { ResimCikar(); });
    BOnceki = addButtonIn(rb, QStringLiteral("BOnceki"), QStringLiteral("Önceki"),
                          [this] { ResimGit(-1); });
    BSonraki = addButtonIn(rb, QStringLiteral("BSonraki"), QStringLiteral("Sonraki"),
                           [this] { ResimGit(1); });
    rb->addStretch();

    // Keys of the line buttons, whichever field has the focus, while the lines are shown.
    const std::pair<QPushButton*, Qt::Key> tuslar[] = {{BSil, Qt::Key_F3},
                                                       {BGirdi, Qt::Key_F4},
                                                       {BCikti, Qt::Key_F5},
                                                       {BGider, Qt::Key_F6},
                                                       {BDuzelt, Qt::Key_F8}};
    for (const auto& [dugme, tus] : tuslar)
        ormo::ui::bindKey(this, QKeySequence(tus), dugme);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    LKayittip = named(new QLabel(this), QStringLiteral("LKayittip"));
    // The mode label goes to the far left, and the stretch after it pushes the save and leave
    // buttons to the right.
    buttonRow()->insertWidget(0, LKayittip);
    buttonRow()->insertStretch(1);
    setFirstField(Ekod);
    setArrowKeysMoveFocus(true);
    requireText(Ekod, QStringLiteral("Reçete Kodunu Girmelisiniz !.."));
    requireText(Eaciklama, QStringLiteral("Reçete Açıklamasını Girmelisiniz !.."));
    // Another recipe's code is refused in every mode (the save tests it again).
    requireUnique(Ekod, ReceteKoduMevcutMesaji(),
                  {QStringLiteral("SELECT Sirano, Kod FROM Uretbas WHERE Kod = :Kod"),
                   [this](ormo::db::Query& q) { q.bind(QStringLiteral("Kod"), Ekod->text()); },
                   QStringLiteral("Kod"), QStringLiteral("Sirano"),
                   [this]() -> QVariant { return Kayit.Kayitmodu == 2 ? Kayit.Sirano : -1; }});
    keepPlacement(QStringLiteral("ReceteTanim"));
    resize(760, 560);
}

// Fills the dialog from Kayit. The order matters: the work table is loaded before the grid reads
// it, and the mode is changed last, after the steps that still have to know about a copy.
void TFRecetenew::prepareFields() {
    // Clamping keeps the cast within the four modes: 0 becomes 1 and 7 becomes 4.
    setMode(static_cast<ormo::ui::EntryMode>(std::clamp(Kayit.Kayitmodu, 1, 4)));
    Sayfalar->setCurrentIndex(0);
    Ekod->setText(Kayit.Kod);
    Eaciklama->setText(Kayit.Aciklama);
    ETarih->setDate(Kayit.Tarih);
    LSirano->setText(QString::number(Kayit.Sirano));
    // Kept apart because Kayit.Kayitmodu changes at the end, while the loading and the label need
    // the mode the dialog was opened with.
    const int mod = Kayit.Kayitmodu;
    ormo::db::Connection& c = hooks().database();
    // A new recipe loads from key 0, the others from their own key. The last argument is true for
    // a copy alone: copying recipe 12 passes 12 and true, editing it passes 12 and false.
    ReceteSatirlariYukle(c, mod >= 2 ? Kayit.Sirano : 0, mod == 3);
    // For a copy, Kayit.Sirano is still the source recipe's key, so the copy starts with the
    // source's pictures.
    Eresimler = mod >= 2 ? ReceteResimleri(c, Kayit.Sirano) : QStringList();
    // Has to go back to 0 before resimGoster, which uses it as an index into the list just
    // replaced.
    Resimsira = 0;
    resimGoster();
    satirlariAc(0);
    LKayittip->setText(modAdi(mod));
    // From here on a copy is a new recipe.
    if (mod == 3)
        Kayit.Kayitmodu = 1;
}

// Reads the work table into the grid again and passes on the line to stand on. Callers without a
// particular line pass 0; the current row number goes along too.
void TFRecetenew::satirlariAc(int Satirno) {
    ormo::db::Connection& c = hooks().database();
    // The order is appended as text, so ReceteSatirlariSorgusu must return a statement that can
    // still take an ORDER BY.
    ormo::db::Query q(c, ReceteSatirlariSorgusu(c) + QStringLiteral(" ORDER BY Satirno"));
    q.open();
    Dbrecetesat->load(q, kSatirno, Satirno, Dbrecetesat->currentRow());
}

// Runs the line dialog for a new or an existing line and applies the result. Satirno is 0 for a
// new line, otherwise the number of the line being replaced.
void TFRecetenew::satirDiyalogu(const UretsatKaydi& Satir, int Satirno) {
    TFRecSatGir F(this);
    F.Satir = Satir;
    // An expense (Tur 3) opens the dialog as type 2, inputs and outputs (1 and 2) as type 1.
    F.Diyalogtipi = Satir.Tur == 3 ? 2 : 1;
    // Taken from the fields and not from Kayit, so the line dialog shows a code or name that has
    // been typed but not yet saved.
    F.LReckod->setText(Ekod->text());
    F.LRecadi->setText(Eaciklama->text());
    // Any result but 1 leaves the work table and the grid as they were.
    if (F.exec() != 1)
        return;
    // The call returns the line number to stand on, so the grid comes back on the line just
    // entered or changed.
    satirlariAc(ReceteSatiriUygula(hooks().database(), F.Satir, Satirno));
}

void TFRecetenew::SatirEkle(int Tur) {
    UretsatKaydi s;
    // Cleared first, then given its kind, as clearing afterwards would lose the Tur set here.
    UretsatTemizle(s);
    s.Tur = Tur;
    s.Satirmodu = 1;
    satirDiyalogu(s, 0);
}

void TFRecetenew::SatirDuzelt() {
    const int satir = Dbrecetesat->currentRow();
    // The row is negative when the grid has no current one, for instance when it is empty.
    if (satir < 0)
        return;
    const int no = Dbrecetesat->gridModel().value(satir, kSatirno).toInt();
    // The grid carries just the columns it shows, without the product type for one, so the full
    // line is read from the work table by its number.
    satirDiyalogu(ReceteSatiriOku(hooks().database(), no), no);
}

void TFRecetenew::SatirSil() {
    const int satir = Dbrecetesat->currentRow();
    if (satir < 0)
        return;
    // Removes the line from the work table; the stored recipe changes when the dialog is saved.
    ReceteSatiriSil(hooks().database(), Dbrecetesat->gridModel().value(satir, kSatirno).toInt());
    satirlariAc(0);
}

void TFRecetenew::resimSec() {
    const QString yol = QFileDialog::getOpenFileName(
        this, QStringLiteral("Lütfen Resim Dosyasını Seçiniz"), {},
        QStringLiteral("Resimler (*.jpg *.jpeg *.apf *.gif *.bmp *.ico *.emf *.wmf)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    // The path is empty when the file dialog is cancelled.
    if (!yol.isEmpty())
        ResimEkle(yol);
}

void TFRecetenew::ResimEkle(const QString& Yol) {
    if (!QFileInfo::exists(Yol))
        return;
    // Paths are compared as text, case included. The same path twice is refused, and the picture
    // on show stays.
    if (Eresimler.contains(Yol)) {
        hooks().warn(QStringLiteral("Bu resmi seçmişsiniz."), 10001);
        return;
    }
    Eresimler << Yol;
    // The new picture is the last one and becomes the one shown: after adding a third, Resimsira
    // is 2.
    Resimsira = static_cast<int>(Eresimler.size()) - 1;
    resimGoster();
}

void TFRecetenew::ResimCikar() {
    // With an empty list Resimsira is 0 and points at nothing, so removeAt must not be reached.
    if (Eresimler.isEmpty())
        return;
    Eresimler.removeAt(Resimsira);
    // Back to the first picture, which is also the right value when the list has just become
    // empty.
    Resimsira = 0;
    resimGoster();
}

void TFRecetenew::ResimGit(int Adim) {
    // Steps stop at both ends. With three pictures and Resimsira 2, a step of 1 gives 3 and is cut
    // to 2. With no pictures the upper bound would be -1, below the lower one, which std::clamp
    // doesn't allow, so max raises it to 0.
    Resimsira =
        std::clamp(Resimsira + Adim, 0, std::max(static_cast<int>(Eresimler.size()) - 1, 0));
    resimGoster();
}

void TFRecetenew::resimGoster() {
    const QImage resim =
        Eresimler.isEmpty() ? QImage() : SinirliResimOku(Eresimler.value(Resimsira));
    // An empty list and a file that gives no image both clear the label, so the picture shown
    // before doesn't stay behind.
    if (resim.isNull())
        PResim->clear();
    else
        PResim->setPixmap(QPixmap::fromImage(resim));
    LResimsayisi->setText(QStringLiteral("Resim Sayısı : ") + QString::number(Resimsira + 1) +
                          QStringLiteral(" / ") + QString::number(Eresimler.size()));
}

bool TFRecetenew::write() {
    // Cut to the length the entry field allows, so Kayit never gets a longer code.
    Kayit.Kod = Ekod->text().left(20);
    Kayit.Aciklama = Eaciklama->text().left(40);
    Kayit.Tarih = ETarih->date();
    // Without a callback the entry counts as accepted. With one, its answer decides: false keeps
    // the dialog open, and Kayit already holds the new values by then.
    return !Kaydet || Kaydet(*this);
}
