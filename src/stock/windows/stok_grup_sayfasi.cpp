/*
 * Builds a page with two grids, groups on the left and the sub-groups of the current group on the
 * right, and a row of buttons for their upkeep. A move in the group grid reads the sub-groups
 * again, so the right grid follows the left one. Choices leave the page through secildi_, while
 * the upkeep methods open TFKartgruptan or call GrupSil and then reload the lists they touched.
 * GrupAnahtari supplies the group key for all of this, and which grid has the focus decides what
 * Yenile, GrupSec and the search act on.
 */
#include "stock/windows/stok_grup_sayfasi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_window.h"
#include "platform/ui/window_hooks.h"
#include "shell/definitions/windows/tfkartgruptan.h"
#include "shell/ui/grid_look.h"
#include "stock/stok_secim.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {
const QString kSirano = QStringLiteral("Sirano");
const QString kGrupadi = QStringLiteral("Grupadi");
} // namespace

StokGrupSayfasi::StokGrupSayfasi(ormo::ui::ListWindow& Pencere, Secim Secildi,
                                 std::function<bool()> Renkli)
    : QObject(&Pencere), pencere_(Pencere), secildi_(std::move(Secildi)) {
    Sayfa = Pencere.addPage(QStringLiteral("SGruplar"),
                            QStringLiteral("Stok Kartlar (Gruplanmış Şekilde) - F10"));
    auto* sayfa = static_cast<QVBoxLayout*>(Sayfa->layout());
    Grupgrup = new QGroupBox(Sayfa);
    Grupgrup->setObjectName(QStringLiteral("Grupgrup"));
    sayfa->addWidget(Grupgrup, 1);
    auto* gridler = new QHBoxLayout(Grupgrup);
    gridler->setContentsMargins(2, 2, 2, 2);
    Dbgrupsec = Pencere.addGrid(
        Grupgrup, QStringLiteral("Dbgrupsec"),
        {{kGrupadi, QStringLiteral("Stok Grubu Adı"), ColumnKind::Text, 240},
         {QStringLiteral("Stoksayisi"), QStringLiteral("Stok Sayısı"), ColumnKind::Integer, 80}});
    Dbaltgrupsec = Pencere.addGrid(
        Grupgrup, QStringLiteral("Dbaltgrupsec"),
        {{kGrupadi, QStringLiteral("Stok Alt Grubu Adı"), ColumnKind::Text, 240},
         {QStringLiteral("Stoksayisi"), QStringLiteral("Stok Sayısı"), ColumnKind::Integer, 80}});
    // The searches hold on to the grids, so they can be set up only after addGrid has made both;
    // the optional members allow that late start.
    grupArama_.emplace(Pencere.hooks(), *Dbgrupsec, *Grupgrup);
    grupArama_->setField(kGrupadi);
    altGrupArama_.emplace(Pencere.hooks(), *Dbaltgrupsec, *Grupgrup);
    altGrupArama_->setField(kGrupadi);
    gridler->addWidget(Dbgrupsec, 1);
    gridler->addWidget(Dbaltgrupsec, 1);
    Dugmeler = new QHBoxLayout;
    sayfa->addLayout(Dugmeler);
    BYeniGrup =
        DugmeEkle("BYeniGrup", QStringLiteral("Yeni Grup Tanımla"), [this] { YeniGrup(1); });
    BGrupDuzelt =
        DugmeEkle("BGrupDuzelt", QStringLiteral("Grup Adını Değiştir"), [this] { GrupDuzelt(1); });
    BGrupSil = DugmeEkle("BGrupSil", QStringLiteral("Grubu Sil"), [this] { GrubuSil(); });
    BYeniAltGrup =
        DugmeEkle("BYeniAltGrup", QStringLiteral("Yeni Alt Grup Tanımla"), [this] { YeniGrup(3); });
    BAltGrupDuzelt = DugmeEkle("BAltGrupDuzelt", QStringLiteral("Alt Grup Adını Değiştir"),
                               [this] { GrupDuzelt(3); });

    // Passing -1 asks for no particular sub-group, since the one shown before belongs to another
    // group.
    connect(Dbgrupsec->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { pencere_.guarded([this] { AltGrupListesiniAc(-1); }); });
    connect(Dbgrupsec, &ormo::ui::GridView::keyReleased, this,
            [this](QKeyEvent* tus) { grupArama_->typeKey(*tus); });
    connect(Dbaltgrupsec, &ormo::ui::GridView::keyReleased, this,
            [this](QKeyEvent* tus) { altGrupArama_->typeKey(*tus); });
    for (ormo::ui::GridView* g : {Dbgrupsec, Dbaltgrupsec}) {
        // Renkli is called each time a row is styled, so a change of its answer needs no new
        // styler. Renk comes from the loaded row, although neither grid shows it as a column.
        g->setRowStyler([g, Renkli](int satir, bool secili, ormo::ui::CellStyle& stil) {
            if (Renkli())
                GrupSatirRengi(g->gridModel().value(satir, QStringLiteral("Renk")).toUInt(), secili,
                               true, stil);
        });
    }
}

QPushButton* StokGrupSayfasi::DugmeEkle(const char* Ad, const QString& Baslik,
                                        std::function<void()> Islem) {
    QPushButton* b = ormo::ui::button(Sayfa, QString::fromLatin1(Ad), Baslik);
    b->setFocusPolicy(Qt::TabFocus);
    Dugmeler->addWidget(b);
    // The focus goes back to the group grid only while the page is showing, because the action may
    // have left another page in front.
    connect(b, &QPushButton::clicked, this, [this, islem = std::move(Islem)] {
        pencere_.guarded(islem);
        if (Sayfa->isVisible())
            Dbgrupsec->setFocus();
    });
    return b;
}

// Gives -1 when no row is current, the same value as the row for every card. Callers that need a
// real group therefore test for a key above 0, which also rules out the row for no group (0).
int StokGrupSayfasi::GrupAnahtari() const {
    const int satir = Dbgrupsec->currentRow();
    return satir < 0 ? -1 : Dbgrupsec->gridModel().value(satir, kSirano).toInt();
}

void StokGrupSayfasi::GrupListesiniAc(int Sirano) {
    ormo::db::Connection& c = pencere_.hooks().database();
    ormo::db::Query q(c, StokGrupListesiSql(c));
    q.open();
    Dbgrupsec->load(q, kSirano, Sirano, Dbgrupsec->currentRow());
    // The sub-groups are read here too, so they do not depend on the reload having signalled a
    // change of the current row. Anyone who wants a certain sub-group current must call
    // AltGrupListesiniAc after this method, not before it.
    AltGrupListesiniAc(-1);
}

void StokGrupSayfasi::AltGrupListesiniAc(int Sirano) {
    ormo::db::Connection& c = pencere_.hooks().database();
    ormo::db::Query q(c, StokAltGrupListesiSql(c));
    q.bind(QStringLiteral("Grupsira"), GrupAnahtari());
    q.open();
    Dbaltgrupsec->load(q, kSirano, Sirano, 0);
}

void StokGrupSayfasi::Yenile() {
    // With the focus in neither grid, on a button for instance, the group list is the one read
    // again.
    if (Dbaltgrupsec->hasFocus()) {
        const int satir = Dbaltgrupsec->currentRow();
        AltGrupListesiniAc(satir < 0 ? -1
                                     : Dbaltgrupsec->gridModel().value(satir, kSirano).toInt());
    } else {
        GrupListesiniAc(GrupAnahtari());
    }
}

void StokGrupSayfasi::GrupSec(bool Dogrudan) {
    // Without Dogrudan the first call on a group with sub-groups, say key 5 with three of them,
    // only moves the focus to the first sub-group; a second call then finds the focus there and
    // chooses through AltGrupSec. The rows with key 0 or -1 skip that step and are chosen at once.
    if (!Dogrudan) {
        if (Dbaltgrupsec->hasFocus()) {
            if (!Dbaltgrupsec->gridModel().isEmpty())
                AltGrupSec();
            return;
        }
        if (GrupAnahtari() > 0 && !Dbaltgrupsec->gridModel().isEmpty()) {
            Dbaltgrupsec->setFocus();
            Dbaltgrupsec->setCurrentRow(0);
            return;
        }
    }
    const int satir = Dbgrupsec->currentRow();
    if (satir < 0)
        return;
    secildi_(GrupAnahtari(), Dbgrupsec->gridModel().value(satir, kGrupadi).toString(), -1, {});
}

void StokGrupSayfasi::AltGrupSec() {
    const int satir = Dbaltgrupsec->currentRow();
    const int grupSatiri = Dbgrupsec->currentRow();
    // A sub-group is reported together with its group, so both grids need a current row.
    if (satir < 0 || grupSatiri < 0)
        return;
    const ormo::ui::GridModel& alt = Dbaltgrupsec->gridModel();
    secildi_(GrupAnahtari(), Dbgrupsec->gridModel().value(grupSatiri, kGrupadi).toString(),
             alt.value(satir, kSirano).toInt(), alt.value(satir, kGrupadi).toString());
}

void StokGrupSayfasi::TusYaz(const QKeyEvent& Tus) {
    (Dbaltgrupsec->hasFocus() ? altGrupArama_ : grupArama_)->typeKey(Tus);
}

void StokGrupSayfasi::AramaTemizle() {
    grupArama_->setText({});
    altGrupArama_->setText({});
}

QString StokGrupSayfasi::AramaMetni() const {
    return Dbaltgrupsec->hasFocus() ? altGrupArama_->text() : grupArama_->text();
}

void StokGrupSayfasi::YeniGrup(int GrupTipi) {
    QPushButton* dugme = GrupTipi == 1 ? BYeniGrup : BYeniAltGrup;
    if (!dugme->isEnabled())
        return;
    // The key is taken before the dialog opens, so the list can return to this group when nothing
    // was saved or when the new entry is a sub-group.
    const int grup = GrupAnahtari();
    if (GrupTipi == 3 && grup <= 0) {
        pencere_.hooks().warn(
            QStringLiteral("Alt grup açabilmek için tanımlı bir grubun üstünde olmalısınız."),
            10001);
        return;
    }
    TFKartgruptan F(&pencere_);
    F.GrupTipi = GrupTipi;
    F.Islem = 1;
    if (GrupTipi == 3) {
        F.AnaGrupNo = grup;
        F.AnaGrupAdi = Dbgrupsec->gridModel().value(Dbgrupsec->currentRow(), kGrupadi).toString();
    }
    const bool kaydedildi = F.exec() == 1;
    if (GrupTipi == 1) {
        GrupListesiniAc(kaydedildi ? F.GrupNo : grup);
    } else {
        // The order matters: GrupListesiniAc ends by loading the sub-groups with -1, so the new
        // sub-group can be made current only afterwards.
        GrupListesiniAc(grup);
        AltGrupListesiniAc(kaydedildi ? F.GrupNo : -1);
        Dbaltgrupsec->setFocus();
    }
}

void StokGrupSayfasi::GrupDuzelt(int GrupTipi) {
    QPushButton* dugme = GrupTipi == 1 ? BGrupDuzelt : BAltGrupDuzelt;
    if (!dugme->isEnabled())
        return;
    const int grup = GrupAnahtari();
    // The check covers sub-groups as well, since a sub-group is edited under its main group and
    // the rows 0 and -1 are not groups that could be renamed.
    if (grup <= 0) {
        pencere_.hooks().warn(QStringLiteral("Bu Grubu Düzeltemezsiniz !.."), 10001);
        return;
    }
    TFKartgruptan F(&pencere_);
    F.GrupTipi = GrupTipi;
    F.Islem = 2;
    F.GrupNo = grup;
    int altGrup = -1;
    if (GrupTipi == 3) {
        const int satir = Dbaltgrupsec->currentRow();
        if (satir < 0)
            return;
        altGrup = Dbaltgrupsec->gridModel().value(satir, kSirano).toInt();
        // For a sub-group GrupNo changes its meaning from the group to the sub-group being edited,
        // and the group's key moves to AnaGrupNo.
        F.GrupNo = altGrup;
        F.AnaGrupNo = grup;
        F.AnaGrupAdi = Dbgrupsec->gridModel().value(Dbgrupsec->currentRow(), kGrupadi).toString();
    }
    if (F.exec() == 1) {
        // As in YeniGrup, the group list comes first because it resets the sub-group list. After a
        // change of a group name altGrup is still -1.
        GrupListesiniAc(grup);
        AltGrupListesiniAc(altGrup);
    }
}

void StokGrupSayfasi::GrubuSil() {
    const int grup = GrupAnahtari();
    if (!BGrupSil->isEnabled() || Dbgrupsec->gridModel().isEmpty())
        return;
    // The type 1 stands for a group and 3 for a sub-group, as in GrupTipi. The list is read again
    // only when GrupSil reports true, and then without the deleted key.
    if (GrupSil(grup, 1))
        GrupListesiniAc(-1);
}

void StokGrupSayfasi::AltGrubuSil() {
    const int satir = Dbaltgrupsec->currentRow();
    if (satir < 0 || Dbaltgrupsec->gridModel().isEmpty())
        return;
    if (GrupSil(Dbaltgrupsec->gridModel().value(satir, kSirano).toInt(), 3))
        AltGrupListesiniAc(-1);
    Dbaltgrupsec->setFocus();
}
