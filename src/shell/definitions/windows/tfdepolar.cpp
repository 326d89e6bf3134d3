/*
 * Shows the warehouses in a list and edits one in a dialog. TFDepolar opens TFDepolarnew with
 * Islem and DepoNo set, and the dialog loads its fields in prepareFields and hands them to
 * DepoKaydet in write. The column table kAlanlar joins the two directions: field i of alanlar_ is
 * created for, read from and written to column i. Deletion goes from the list straight to DepoSil.
 */
#include "shell/definitions/windows/tfdepolar.h"

#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/definitions/tanim_kayitlari.h"
#include "shell/ui/shell_hooks.h"

#include <QLineEdit>
#include <QPushButton>

using ormo::ui::ColumnKind;

namespace {

// The length serves twice: it is given to the input field when that is created and to the read of
// the column in prepareFields.
struct DepoAlani {
    const char* alan;
    int uzunluk;
};

// Column and field order of the dialog; Sirano is the key.
constexpr DepoAlani kAlanlar[] = {{"Depokod", 10}, {"Depoadi", 40}, {"Adres1", 50},  {"Adres2", 50},
                                  {"Adres3", 50},  {"Sehir", 20},   {"Aciklama", 50}};

} // namespace

TFDepolar::TFDepolar(QWidget* parent) : DefinitionList(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FDepolar"));
    setWindowTitle(QStringLiteral("Depo Tanımları ..."));
    setPlacementSection(QStringLiteral("Depotan"));
    DbDepolar = grid();
    DbDepolar->setObjectName(QStringLiteral("DbDepolar"));
    addColumn(QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60);
    addColumn(QStringLiteral("Depokod"), QStringLiteral("Depo Kod"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Depoadi"), QStringLiteral("Depo Adı"), ColumnKind::Text, 180);
    addColumn(QStringLiteral("Adres1"), QStringLiteral("Adres"), ColumnKind::Text, 180);
    addColumn(QStringLiteral("Sehir"), QStringLiteral("Şehir"), ColumnKind::Text, 100);
    addColumn(QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 180);
    // The query loads all columns, though the grid shows only the first of the three address
    // lines. Sirano is the key that currentKey hands to the dialog and to DepoSil.
    setQuery(QStringLiteral("Select Depolar.* From Depolar"), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Depoadi"));
    resize(720, 400);
}

// The dialog's constructor runs before Islem and DepoNo are set, so nothing in it may read their
// final values. DepoKaydet returns no key, so the saved row is reported by its Depokod, read from
// the field while F still exists.
ormo::ui::SavedEntry TFDepolar::openEntry(bool isNew) {
    TFDepolarnew F(this);
    F.Islem = isNew ? 1 : 2;
    F.DepoNo = isNew ? 0 : currentKey().toInt();
    const bool saved = F.exec() == 1;
    return {saved, QStringLiteral("Depokod"), F.EDepokod->text()};
}

bool TFDepolar::deleteCurrent() {
    DepoSil(hooks().database(), currentKey());
    return true;
}

// The reload comes first, so that the last row is chosen among the rows that remain.
void TFDepolar::afterDelete() {
    refresh();
    moveToLast();
}

TFDepolarnew::TFDepolarnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FDepolarnew"));
    setWindowTitle(QStringLiteral("Depo Tanımlama .."));
    for (const DepoAlani& a : kAlanlar)
        alanlar_.append(ormo::ui::textField(
            body(), QStringLiteral("E") + QString::fromLatin1(a.alan), a.uzunluk));
    // These positions repeat the order of kAlanlar. A column inserted in the middle there shifts
    // the fields after it, so the indexes here must change with it; otherwise a label would stand
    // beside another column's field.
    EDepokod = alanlar_[0];
    EDepoadi = alanlar_[1];
    EAdres1 = alanlar_[2];
    EAdres2 = alanlar_[3];
    EAdres3 = alanlar_[4];
    ESehir = alanlar_[5];
    EAciklama = alanlar_[6];
    ormo::ui::Form(body())
        .row(QStringLiteral("Depo Kodu"), {EDepokod})
        .row(QStringLiteral("Depo Adı"), {EDepoadi})
        .row(QStringLiteral("Adres"), {EAdres1})
        .row(QString(), {EAdres2})
        .row(QString(), {EAdres3})
        .row(QStringLiteral("Şehir"), {ESehir})
        .row(QStringLiteral("Açıklama"), {EAciklama});
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çık"));
    setFirstField(EDepokod);

    requireText(EDepokod, QStringLiteral("Depo Kodunu Girmelisiniz !.."));
    requireText(EDepoadi, QStringLiteral("Depo Adını Girmelisiniz !.."));
    // Each call returns a fresh description, so the code check and the name check can differ in
    // textField alone.
    ormo::ui::UniqueText kodlar = digerDepolar();
    kodlar.textField = QStringLiteral("Depokod");
    requireUnique(EDepokod, QStringLiteral("Bu Kodda Bir Depo Tanımlanmış !.."), kodlar);
    ormo::ui::UniqueText adlar = digerDepolar();
    adlar.textField = QStringLiteral("Depoadi");
    requireUnique(EDepoadi, QStringLiteral("Bu İsimde Bir Depo Tanımlanmış !.."), adlar);
}

ormo::ui::UniqueText TFDepolarnew::digerDepolar() const {
    // The last member is a function because Islem and DepoNo are set only after the constructor
    // has registered the checks. When warehouse 7 is changed it gives 7, so the row's own code and
    // name do not count as duplicates; for a new warehouse it gives an empty value, as there is no
    // own row yet.
    return {QStringLiteral("Select Sirano, Depokod, Depoadi From Depolar"),
            {},
            {},
            QStringLiteral("Sirano"),
            [this] { return Islem == 2 ? QVariant(DepoNo) : QVariant(); }};
}

void TFDepolarnew::prepareFields() {
    for (QLineEdit* e : alanlar_)
        e->clear();
    if (Islem != 2)
        return;
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("Select Depolar.* From Depolar Where Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), DepoNo);
    q.open();
    // If the row no longer exists, the fields stay blank from the clearing above.
    if (q.eof())
        return;
    for (int i = 0; i < alanlar_.size(); ++i)
        alanlar_[i]->setText(q.asText(QString::fromLatin1(kAlanlar[i].alan), kAlanlar[i].uzunluk));
}

// Sends all seven columns, changed or not. Sirano is left out because DepoKaydet adds it on insert
// and uses DepoNo to find the row on update.
bool TFDepolarnew::write() {
    ormo::db::RowValues degerler;
    for (int i = 0; i < alanlar_.size(); ++i)
        degerler.push_back({QString::fromLatin1(kAlanlar[i].alan), alanlar_[i]->text()});
    DepoKaydet(hooks().database(), Islem, DepoNo, std::move(degerler));
    return true;
}
