/*
 * Shows the rows of one kind of type entry, chosen by TipNo, in a single grid page and lets the
 * user add, change, delete or pick them. TipNo must be set before the window is prepared, because
 * prepare() looks up the kind and listeyiKur() builds the query from its table. Makers and their
 * brands share the window: markalar() switches TipNo between the two kinds and rebuilds the list.
 * ureticiNo_ carries the maker across that switch, into the brand query and into the entry dialog.
 */
#include "shell/definitions/windows/tftiptanimla.h"

#include "platform/db/query.h"
#include "platform/ui/window_hooks.h"
#include "shell/definitions/tanim_kayitlari.h"
#include "shell/definitions/tip_turleri.h"
#include "shell/definitions/windows/tftiptanimlanew.h"
#include "shell/ui/shell_hooks.h"

#include <QPushButton>
#include <QTabWidget>

TFTiptanimla::TFTiptanimla(QWidget* parent) : DefinitionList(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FTiptanimla"));
    setWindowTitle(QStringLiteral("Tanımlamalar"));
    setPlacementSection(QStringLiteral("Tiptanimlama"));
    Sayfalar = gridPages();
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    STanimlama = Sayfalar->widget(0);
    STanimlama->setObjectName(QStringLiteral("STanimlama"));
    grid()->setObjectName(QStringLiteral("DbTipler"));
    addColumn(QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ormo::ui::ColumnKind::Integer,
              70);
    addColumn(QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ormo::ui::ColumnKind::Text,
              300);
    setSearchField(QStringLiteral("Aciklama"));
    BSec = addAction(ormo::ui::ListAction::Choose, QStringLiteral("BSec"),
                     QStringLiteral("Seç - Enter"), [this] { leave(1); });
    BSec->hide();
    setActivateButton(BSec);
    BMarkalar = addButton(QStringLiteral("BMarkalar"), QStringLiteral("Üreticinin Markaları"),
                          [this] { markalar(); });
    resize(460, 420);
}

void TFTiptanimla::prepare() {
    const TipTuru* tur = TipTuruBul(TipNo);
    BMarkalar->setVisible(TipNo == kUreticiTipi || TipNo == kMarkaTipi);
    // An unknown TipNo has no table to work on, and deleteCurrent() as well as the dialog's
    // write() dereference the kind, so the editing buttons are off then.
    for (QPushButton* b : {BYeni, BDuzelt, BSil})
        b->setEnabled(tur != nullptr);
    // For brands the captions are left alone, as markalar() has put the maker's name on the page.
    if (tur && TipNo != kMarkaTipi) {
        setWindowTitle(tur->ListeBasligi);
        Sayfalar->setTabText(0, tur->SayfaBasligi);
    }
    listeyiKur();
}

void TFTiptanimla::listeyiKur() {
    const TipTuru* tur = TipTuruBul(TipNo);
    if (!tur) {
        // An empty query leaves nothing to list when TipNo matches no kind.
        setQuery({}, QStringLiteral("Sirano"));
        return;
    }
    // Brands are limited to one maker. The binder reads ureticiNo_ when it runs, so the member has
    // to be set before the list is refreshed.
    if (TipNo == kMarkaTipi)
        setQuery(QStringLiteral("Select Markalar.* From Markalar Where Uretici = :Uretici"),
                 QStringLiteral("Sirano"),
                 [this](ormo::db::Query& q) { q.bind(QStringLiteral("Uretici"), ureticiNo_); });
    else
        setQuery(QStringLiteral("Select %1.* From %1").arg(tur->Tablo), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Aciklama"));
}

void TFTiptanimla::markalar() {
    if (TipNo == kUreticiTipi) {
        if (isEmpty())
            return;
        // Key and name are taken while the grid still stands on the maker's row; once TipNo and
        // the query change, the current row would belong to the brands.
        ureticiNo_ = currentKey().toInt();
        ureticiAdi_ = currentValue(QStringLiteral("Aciklama")).toString();
        TipNo = kMarkaTipi;
        BMarkalar->setText(QStringLiteral("Üreticiler"));
        Sayfalar->setTabText(0, QStringLiteral("Markalar - ") + ureticiAdi_);
        listeyiKur();
        refresh();
    } else if (TipNo == kMarkaTipi) {
        TipNo = kUreticiTipi;
        BMarkalar->setText(QStringLiteral("Üreticinin Markaları"));
        Sayfalar->setTabText(0, TipTuruBul(kUreticiTipi)->SayfaBasligi);
        listeyiKur();
        // ureticiNo_ still holds the maker whose brands were shown, so the maker list is refreshed
        // at that row instead of losing the user's place.
        refreshAt(QStringLiteral("Sirano"), ureticiNo_);
    }
    grid()->setFocus();
}

// A new entry goes in with Islem 1 and key 0, a change with Islem 2 and the current Sirano. Only a
// dialog result of 1 counts as saved; leaving with -1 does not.
ormo::ui::SavedEntry TFTiptanimla::openEntry(bool isNew) {
    TFTiptanimlanew F(this);
    F.TipNo = TipNo;
    F.Islem = isNew ? 1 : 2;
    F.KayitNo = isNew ? 0 : currentKey().toInt();
    F.UreticiNo = ureticiNo_;
    return {F.exec() == 1, {}, {}};
}

bool TFTiptanimla::deleteCurrent() {
    const TipTuru* tur = TipTuruBul(TipNo);
    ormo::db::Connection& c = hooks().database();
    const int sirano = currentKey().toInt();
    if (TipNo == kUreticiTipi) {
        // Finding one brand is enough to refuse. Brands are listed through their maker's row, so
        // deleting it would leave them out of reach in this window.
        ormo::db::Query q(c,
                          QStringLiteral("Select Sirano From Markalar Where Uretici = :Uretici"));
        q.bind(QStringLiteral("Uretici"), sirano);
        q.open();
        if (!q.eof()) {
            hooks().warn(QStringLiteral("Önce üreticinin markalarını silin !.."), 10001);
            return false;
        }
    }
    // Files keep the codes of the appraisal kinds: a deleted code would be given again and
    // files that still carry it would take the new row's meaning.
    if (AyriNumarali(*tur) && KodKullaniliyor(c, TipNo, currentValue(tur->NumaraAlani).toInt())) {
        hooks().warn(QStringLiteral("Bu kayıt değerleme dosyalarında kullanılıyor, silinemez !.."),
                     10001);
        return false;
    }
    TipSil(c, *tur, sirano);
    return true;
}
