/*
 * Lets the user name and colour one group, and deletes a group that no card refers to. The opener
 * fills GrupTipi, Islem and the group or parent numbers; prepareFields() builds the fields from
 * them, so they must be set before it runs. The name check registered in the constructor stands
 * before the save, and write() hands everything to GrupKaydet() and keeps the number it returns.
 * GrupTipi steers each step: the table, the scope of the name check and the starting colour.
 * GrupSil() works without the dialog.
 */
#include "shell/definitions/windows/tfkartgruptan.h"

#include "platform/db/query.h"
#include "platform/ui/colour_box.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/definitions/tanim_kayitlari.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::db::Query;

namespace {

// The one kind whose name check, starting colour and heading depend on the parent group.
constexpr int kAltGrup = 3;

// Which card column refers to the groups of a kind.
bool kartAlani(int grupTipi, QString& tablo, QString& alan) {
    // Both outputs are set only together with a true result. An unknown kind leaves them as they
    // came, so the caller has to test the result before building SQL from them.
    switch (grupTipi) {
    case 1:
        tablo = QStringLiteral("Stokkart");
        alan = QStringLiteral("StokGrup");
        return true;
    case 2:
        tablo = QStringLiteral("Carikart");
        alan = QStringLiteral("CariGrup");
        return true;
    // Kinds 1 and 3 look in the same card table and differ only in the column.
    case kAltGrup:
        tablo = QStringLiteral("Stokkart");
        alan = QStringLiteral("StokAltGr");
        return true;
    default:
        return false;
    }
}

} // namespace

TFKartgruptan::TFKartgruptan(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FKartgruptan"));
    setWindowTitle(QStringLiteral("Grup Tanımlama ..."));
    LAnagrup = new QLabel(body());
    LAnagrup->setObjectName(QStringLiteral("LAnagrup"));
    EGrupadi = ormo::ui::textField(nullptr, QStringLiteral("EGrupadi"), 40);
    ERenk = ormo::ui::named(new ormo::ui::ColourBox, QStringLiteral("ERenk"));
    GGrupismi = ormo::ui::framed(body(), QStringLiteral("GGrupismi"), QStringLiteral(" Grup İsmi "),
                                 EGrupadi);
    GGruprengi = ormo::ui::framed(body(), QStringLiteral("GGruprengi"),
                                  QStringLiteral(" Grup Rengi "), ERenk);
    auto* layout = new QVBoxLayout(body());
    layout->addWidget(LAnagrup);
    layout->addWidget(GGrupismi);
    layout->addWidget(GGruprengi);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - Esc"));
    setFirstField(EGrupadi);

    // A changed group keeping its name exactly is not checked; any other name may not be used
    // by a group of the table (of the same parent for sub-groups), the group itself included.
    addCheck(
        EGrupadi,
        [this] {
            // EskiAd is the text prepareFields() put into the field, so a mere change of colour
            // passes here. The search below does not leave out the group's own row and would
            // otherwise find it.
            if (Islem == 2 && EGrupadi->text() == EskiAd)
                return true;
            const bool alt = GrupTipi == kAltGrup;
            return !ormo::ui::textInUse(
                hooks().database(),
                {QStringLiteral("Select Sirano, Aciklama From ") + GrupTablosu(GrupTipi) +
                     (alt ? QStringLiteral(" Where Grupsira = :Grupsira") : QString()),
                 [this, alt](Query& q) {
                     // The SQL holds :Grupsira only for sub-groups, so the value is bound under
                     // the same condition.
                     if (alt)
                         q.bind(QStringLiteral("Grupsira"), AnaGrupNo);
                 },
                 QStringLiteral("Aciklama"),
                 {},
                 {}},
                EGrupadi->text());
        },
        QStringLiteral("Bu İsimde Bir Grup Mevcut"));
}

void TFKartgruptan::prepareFields() {
    LAnagrup->clear();
    EGrupadi->clear();
    // Undoes the disabling below, in case an earlier preparation found no row.
    BKaydet->setEnabled(true);
    const QString tablo = GrupTablosu(GrupTipi);
    if (Islem == 1) {
        // A new sub-group takes over its parent's colour; for the other kinds, or when the parent
        // row is not found, the colour starts at 0.
        quint32 renk = 0;
        if (GrupTipi == kAltGrup) {
            Query q(hooks().database(),
                    QStringLiteral("Select Renk From Stokgrup Where Sirano = :Sirano"));
            q.bind(QStringLiteral("Sirano"), AnaGrupNo);
            q.open();
            if (!q.eof())
                renk = static_cast<quint32>(q.asInt64(QStringLiteral("Renk")));
        }
        ERenk->setValue(renk);
    } else {
        Query q(hooks().database(),
                QStringLiteral("Select %1.* From %1 Where Sirano = :Sirano").arg(tablo));
        q.bind(QStringLiteral("Sirano"), GrupNo);
        q.open();
        if (q.eof()) {
            hooks().warn(QStringLiteral("Grup Bilgisi Bulunamadı !.."), 10001);
            BKaydet->setEnabled(false);
        } else {
            EskiAd = q.asText(QStringLiteral("Aciklama"), 40);
            EGrupadi->setText(EskiAd);
            ERenk->setValue(static_cast<quint32>(q.asInt64(QStringLiteral("Renk"))));
        }
    }
    if (GrupTipi == kAltGrup)
        LAnagrup->setText(AnaGrupAdi);
}

bool TFKartgruptan::write() {
    // For a new group the returned number replaces GrupNo, which is how the opener learns the key.
    // The colour goes out as qint64 and is narrowed back to quint32 when read.
    GrupNo = GrupKaydet(hooks().database(), GrupTipi, Islem, GrupNo, AnaGrupNo, EGrupadi->text(),
                        static_cast<qint64>(ERenk->value()));
    return true;
}

bool GrupSil(int GrupNo, int GrupTipi) {
    ormo::ui::WindowHooks& hooks = ormo::ui::shellHooks();
    QString kartTablosu, kartAlani_;
    if (GrupNo <= 0 || !kartAlani(GrupTipi, kartTablosu, kartAlani_)) {
        hooks.warn(QStringLiteral("Bu Grubu Silemezsiniz."), 10001);
        return false;
    }
    ormo::db::Connection& c = hooks.database();
    {
        // One matching card is enough, so only eof() is tested. For kind 3 the text becomes
        // "Select StokAltGr From Stokkart Where StokAltGr = :Grup". The block ends the query's
        // life before the connection is used for the delete.
        Query q(c,
                QStringLiteral("Select %1 From %2 Where %1 = :Grup").arg(kartAlani_, kartTablosu));
        q.bind(QStringLiteral("Grup"), GrupNo);
        q.open();
        if (!q.eof()) {
            hooks.warn(QStringLiteral("Bu Grupda Tanımlı Kart Var !.. Grubu Silemezsiniz."), 10001);
            return false;
        }
    }
    // Asked last, so the user confirms only a deletion that has passed the tests above.
    if (!hooks.confirmDelete())
        return false;
    GrupKaydiSil(c, GrupTipi, GrupNo);
    return true;
}
