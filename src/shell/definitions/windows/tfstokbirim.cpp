/*
 * Lists the unit sets, lets the user choose one and edits a single set in its own dialog.
 * BirimSetiSec() runs the list and, when it closes with 1, reads the current set by its key;
 * birimDiyalogu() passes Mod and Sirano to TFStokbirimnew and takes the saved key back from
 * Sirano. In that dialog the name signals keep labels and tab order in step, while direction and
 * quantity signals recompute kar2_ and kar3_. Set() gathers fields and factors for both the checks
 * and the save.
 */
#include "shell/definitions/windows/tfstokbirim.h"

#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ormo::ui::ColumnKind;

namespace {

// The order counts: prepareFields() uses the position in this list as the index of the combo box,
// so "/" selects entry 1, and a text not found gives -1, no choice.
const QStringList kYonler = {QStringLiteral("*"), QStringLiteral("/")};

// No choice (index -1) reads as an empty text.
QString yon(const QComboBox* kutu) {
    return kutu->currentIndex() < 0 ? QString() : kutu->currentText();
}

// ClickFocus takes a field out of the Tab sequence but leaves it reachable with the mouse; the
// field is not disabled.
void sekmede(QWidget* alan, bool evet) {
    alan->setFocusPolicy(evet ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

TFStokbirim::TFStokbirim(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStokbirim"));
    setWindowTitle(QStringLiteral("Stok Birimleri ..."));
    DbStokbirim = grid();
    DbStokbirim->setObjectName(QStringLiteral("DbStokbirim"));
    addColumn(QStringLiteral("Birim1"), QStringLiteral("Ana Birim"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Birim2"), QStringLiteral("Birim-2"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Birim2ces"), QStringLiteral("2 - ( * / )"), ColumnKind::Text, 60);
    addColumn(QStringLiteral("Birim2mik"), QStringLiteral("Miktar-2"), ColumnKind::Float, 80);
    addColumn(QStringLiteral("Birim3"), QStringLiteral("Birim-3"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Birim3ces"), QStringLiteral("3 - ( * / )"), ColumnKind::Text, 60);
    addColumn(QStringLiteral("Birim3mik"), QStringLiteral("Miktar-3"), ColumnKind::Float, 80);
    setQuery(QStringLiteral("Select Stokbirim.* From Stokbirim"), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Sirano"));
    setPlacementSection(QStringLiteral("Stokbirim"));
    BSec = addAction(ormo::ui::ListAction::Choose, QStringLiteral("BSec"),
                     QStringLiteral("Seç - Enter"), [this] {
                         // An empty list has no set to hand over, so the window stays open.
                         if (!isEmpty())
                             leave(1);
                     });
    BYeni =
        addButton(QStringLiteral("BYeni"), QStringLiteral("Yeni"), [this] { birimDiyalogu(1); });
    BDuzelt = addButton(QStringLiteral("BDuzelt"), QStringLiteral("Düzelt"),
                        [this] { birimDiyalogu(2); });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış"), {});
    setActivateButton(BSec);
    addPopupEntry(QStringLiteral("Yeni"), [this] { birimDiyalogu(1); });
    addPopupEntry(QStringLiteral("Düzelt"), [this] { birimDiyalogu(2); });
    addPopupEntry(QStringLiteral("Tanımlı Birimleri Aktar"), [this] { birimleriAktar(); });
    resize(600, 360);
}

void TFStokbirim::birimDiyalogu(int Mod) {
    if (Mod == 2 && isEmpty())
        return;
    TFStokbirimnew F(this);
    F.Mod = Mod;
    F.Sirano = Mod == 2 ? currentKey().toInt() : 0;
    // After a save F.Sirano holds the key of the set, whether added or changed, and the list is
    // read again around that key.
    if (F.exec() == 1)
        refreshAt(QStringLiteral("Sirano"), F.Sirano);
    DbStokbirim->setFocus();
}

void TFStokbirim::birimleriAktar() {
    guarded([this] {
        // If the transfer throws, the refresh is not reached.
        TanimliBirimleriAktar(hooks().database());
        refresh();
    });
}

bool BirimSetiSec(QWidget* parent, BirimSeti& Set) {
    TFStokbirim F(parent);
    if (F.showModal() != 1)
        return false;
    // F still exists after closing, so its current row can be asked for the key. The result of the
    // read is passed on: a choice can still end in false when the set is not read.
    return BirimSetiOku(F.hooks().database(), F.currentKey().toInt(), Set);
}

TFStokbirimnew::TFStokbirimnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStokbirimnew"));
    setWindowTitle(QStringLiteral("Birim Tanımlama ..."));
    EBirim1 = ormo::ui::textField(body(), QStringLiteral("EBirim1"), 10);
    EBirim2 = ormo::ui::textField(body(), QStringLiteral("EBirim2"), 10);
    EBirim3 = ormo::ui::textField(body(), QStringLiteral("EBirim3"), 10);
    LBirim2 = ormo::ui::named(new QLabel(body()), QStringLiteral("LBirim2"));
    LBirim3 = ormo::ui::named(new QLabel(body()), QStringLiteral("LBirim3"));
    EBirim2ces = ormo::ui::comboField(body(), QStringLiteral("EBirim2ces"), kYonler);
    EBirim3ces = ormo::ui::comboField(body(), QStringLiteral("EBirim3ces"), kYonler);
    EBirim2mik = ormo::ui::numberField(body(), QStringLiteral("EBirim2mik"), 5);
    EBirim3mik = ormo::ui::numberField(body(), QStringLiteral("EBirim3mik"), 5);
    auto esittir = [this] { return new QLabel(QStringLiteral("="), body()); };
    ormo::ui::Form(body())
        .row(QStringLiteral("Ana Birim"), {EBirim1})
        .row(QStringLiteral("Birim-2"), {EBirim2, esittir(), LBirim2, EBirim2ces, EBirim2mik})
        .row(QStringLiteral("Birim-3"), {EBirim3, esittir(), LBirim3, EBirim3ces, EBirim3mik});
    // Each unit's name, direction and quantity follow one another.
    QWidget* sira[] = {EBirim1, EBirim2, EBirim2ces, EBirim2mik, EBirim3, EBirim3ces, EBirim3mik};
    // Each call places the second widget after the first, so the pairs are linked from the front
    // of the chain.
    for (size_t i = 1; i < std::size(sira); ++i)
        setTabOrder(sira[i - 1], sira[i]);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çık"));
    setFirstField(EBirim1);

    connect(EBirim1, &QLineEdit::textChanged, this, [this] { anaBirimDegisti(); });
    connect(EBirim2, &QLineEdit::textChanged, this, [this] { birimlerDegisti(); });
    connect(EBirim3, &QLineEdit::textChanged, this, [this] { birimlerDegisti(); });
    for (QComboBox* k : {EBirim2ces, EBirim3ces})
        connect(k, &QComboBox::currentIndexChanged, this, [this] { carpanlariHesapla(); });
    // textEdited: the number edit has taken the typed value by then.
    for (QLineEdit* e : {static_cast<QLineEdit*>(EBirim2mik), static_cast<QLineEdit*>(EBirim3mik)})
        connect(e, &QLineEdit::textEdited, this, [this] { carpanlariHesapla(); });

    // The first failing check names the unit whose field takes the focus.
    const std::pair<QWidget*, int> alanlar[] = {{EBirim1, 1}, {EBirim2, 2}, {EBirim3, 3}};
    for (const auto& [alan, birim] : alanlar) {
        // The lambdas capture this copy, since C++17 does not let them capture a structured
        // binding.
        const int n = birim;
        addCheck(
            alan,
            [this, n] {
                // Each field runs the whole examination but fails only for an error of its own
                // unit. An error with Birim 2 passes at EBirim1 and stops at EBirim2. An error is
                // caught here only if its Birim is 1, 2 or 3.
                const BirimSetiHatasi h = BirimSetiKontrol(hooks().database(), Mod, Set());
                return h.Mesaj.isEmpty() || h.Birim != n;
            },
            [this] { return BirimSetiKontrol(hooks().database(), Mod, Set()).Mesaj; });
    }
}

BirimSeti TFStokbirimnew::Set() const {
    BirimSeti s;
    s.Sirano = Sirano;
    s.Birim1 = EBirim1->text();
    s.Birim2 = EBirim2->text();
    s.Birim2ces = yon(EBirim2ces);
    s.Birim2mik = EBirim2mik->value();
    s.Birim2kar = kar2_;
    s.Birim3 = EBirim3->text();
    s.Birim3ces = yon(EBirim3ces);
    s.Birim3mik = EBirim3mik->value();
    s.Birim3kar = kar3_;
    return s;
}

// The main unit's name stands on the right of both equations. Emptying it also empties the further
// units. The closing call is needed because clear() on an empty field emits no textChanged, so
// birimlerDegisti() would not run by itself.
void TFStokbirimnew::anaBirimDegisti() {
    LBirim2->setText(EBirim1->text());
    LBirim3->setText(EBirim1->text());
    if (EBirim1->text().isEmpty()) {
        EBirim2->clear();
        EBirim3->clear();
    }
    birimlerDegisti();
}

// Units are filled in order: the third needs the second. Clearing EBirim3 runs this method again
// through textChanged; the nested run finds the field empty and goes no deeper.
void TFStokbirimnew::birimlerDegisti() {
    if (EBirim2->text().isEmpty())
        EBirim3->clear();
    const bool ikinci = !EBirim2->text().isEmpty();
    const bool ucuncu = !EBirim3->text().isEmpty();
    // With the first two names filled and the third empty, Tab visits EBirim2, its direction and
    // quantity and then EBirim3, but passes over EBirim3ces and EBirim3mik.
    sekmede(EBirim2, !EBirim1->text().isEmpty());
    for (QWidget* w : {static_cast<QWidget*>(EBirim2ces), static_cast<QWidget*>(EBirim2mik),
                       static_cast<QWidget*>(EBirim3)})
        sekmede(w, ikinci);
    sekmede(EBirim3ces, ucuncu);
    sekmede(EBirim3mik, ucuncu);
}

void TFStokbirimnew::carpanlariHesapla() {
    // The former factor is handed in as well, so the result can depend on it and not just on the
    // fields. Both factors are recomputed whichever field changed.
    kar2_ = BirimCarpani(yon(EBirim2ces), EBirim2mik->value(), kar2_);
    kar3_ = BirimCarpani(yon(EBirim3ces), EBirim3mik->value(), kar3_);
}

void TFStokbirimnew::prepareFields() {
    EBirim1->clear();
    EBirim2->clear();
    EBirim3->clear();
    EBirim2ces->setCurrentIndex(-1);
    EBirim3ces->setCurrentIndex(-1);
    EBirim2mik->setValue(0);
    EBirim3mik->setValue(0);
    // Zeroed after the boxes are reset, because a change of index runs carpanlariHesapla() and may
    // set the factors again.
    kar2_ = kar3_ = 0;
    BirimSeti s;
    if (Mod == 2 && BirimSetiOku(hooks().database(), Sirano, s)) {
        EBirim2ces->setCurrentIndex(static_cast<int>(kYonler.indexOf(s.Birim2ces)));
        EBirim3ces->setCurrentIndex(static_cast<int>(kYonler.indexOf(s.Birim3ces)));
        EBirim2mik->setValue(s.Birim2mik);
        EBirim3mik->setValue(s.Birim3mik);
        // The names go in from first to third: while EBirim2 is empty, birimlerDegisti() clears
        // EBirim3, so a third name set earlier would be lost.
        EBirim1->setText(s.Birim1);
        EBirim2->setText(s.Birim2);
        EBirim3->setText(s.Birim3);
        // The index signals ran before the quantities were set, and Qt emits textEdited for
        // typing, not for text set by code. This call computes the factors from the complete
        // values.
        carpanlariHesapla();
    }
    // With names that were empty before and stay empty no textChanged comes, so labels and tab
    // order are brought up to date here.
    anaBirimDegisti();
}

bool TFStokbirimnew::write() {
    BirimSeti s = Set();
    // On false the dialog's Sirano stays as it was. On success the key is read back from s, which
    // is how a new set's key reaches the list.
    if (!BirimSetiKaydet(hooks().database(), Mod, s)) {
        hooks().warn(QStringLiteral("Tanımlı Birim !.."), 10001);
        return false;
    }
    Sirano = s.Sirano;
    return true;
}
