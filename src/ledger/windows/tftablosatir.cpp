/*
 * Lists the rows of one financial statement and opens the row dialog to add or change them. The
 * statement header is handed in at construction and kept in Baslik_; its Tablobassira limits the
 * query and is stamped on the rows passed to the dialog. New and edit both go through satirAc,
 * which differs only in whether the current row is copied first. The template button writes
 * ready-made rows for the statement's type through MaliTabloSablonuYaz and then reloads the list.
 */
#include "ledger/windows/tftablosatir.h"

#include "ledger/windows/tftablosatirayr.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/genel_hooks.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const ormo::ui::ColumnSpec kTabloSatirSutunlari[] = {
    {"Satirno", "Satır", ColumnKind::Integer, 60},
    {"Kod", "Kod", ColumnKind::Text, 110},
    {"Aciklama", "Açıklama", ColumnKind::Text, 360},
    {"Ondeger", "Önceki Dönem ", ColumnKind::Float, 110},
};

} // namespace

TFTablosatir::TFTablosatir(MaliTabloBasligi Baslik, const QString& Tipadi, QWidget* parent)
    : ListWindow(genelVeritabaniHooks(), parent), Baslik_(std::move(Baslik)) {
    setObjectName(QStringLiteral("FTablosatir"));
    setWindowTitle(QStringLiteral("Mali Tablo Tanımlama ..."));
    setPlacementSection(QStringLiteral("Tablosatir"));
    grid()->setObjectName(QStringLiteral("DbSatirlar"));
    LTablo = new QLabel(Baslik_.Tabloadi + QStringLiteral(" (") + Tipadi + QLatin1Char(')'), this);
    LTablo->setObjectName(QStringLiteral("LTablo"));
    topLayout()->addWidget(LTablo);
    addColumns(kTabloSatirSutunlari);
    const int tablo = Baslik_.Tablobassira;
    // Carideger and Hesaplama have no column in the grid, but satirAc reads them from the current
    // row, so they must stay in the SELECT.
    setQuery(QStringLiteral("SELECT Satirno, Kod, Aciklama, Ondeger, Carideger, Hesaplama FROM "
                            "Tablosat WHERE Tablobassira = :Tablo"),
             QStringLiteral("Satirno"),
             [tablo](ormo::db::Query& q) { q.bind(QStringLiteral("Tablo"), tablo); });
    setDefaultOrder(QStringLiteral("Tablobassira, Satirno"));

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    // Rows are not removed here.
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"), {});
    BSil->setEnabled(false);
    BOtomatik = addButton(QStringLiteral("BOtomatik"), QStringLiteral("Otomatik Tanımla"),
                          [this] { BOtomatikClick(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    resize(760, 520);
}

// Mod 1 passes a row holding only the statement's keys; Mod 2 also copies the current row, so the
// caller must make sure that the list is not empty.
void TFTablosatir::satirAc(int Mod) {
    MaliTabloSatiri s;
    s.Tablobassira = Baslik_.Tablobassira;
    s.Keyvalue = Baslik_.Keyvalue;
    if (Mod == 2) {
        s.Satirno = currentKey().toInt();
        s.Kod = currentValue(QStringLiteral("Kod")).toString();
        s.Aciklama = currentValue(QStringLiteral("Aciklama")).toString();
        s.Ondeger = currentValue(QStringLiteral("Ondeger")).toDouble();
        s.Carideger = currentValue(QStringLiteral("Carideger")).toDouble();
        s.Hesaplama = currentValue(QStringLiteral("Hesaplama")).toInt();
    }
    TFTablosatirayr F(Mod, s, this);
    // The dialog has already saved the row when it returns 1, so only a reload is needed.
    // F.Satir.Kod is the code as typed there, which puts the cursor on the row even if its code
    // was changed.
    if (F.exec() == 1)
        refreshAt(QStringLiteral("Kod"), F.Satir.Kod);
}

void TFTablosatir::BYeniClick() {
    satirAc(1);
}

void TFTablosatir::BDuzeltClick() {
    if (!isEmpty())
        satirAc(2);
}

void TFTablosatir::BOtomatikClick() {
    // Only Yazildi goes on to the messages and the reload; the other two results leave the list as
    // it is.
    switch (MaliTabloSablonuYaz(hooks().database(), Baslik_)) {
    case SablonSonucu::Tanimli:
        hooks().warn(QStringLiteral("Bu Tablo İçin Tanım Yapılmış !.."), 10001);
        return;
    case SablonSonucu::SablonYok:
        return;
    case SablonSonucu::Yazildi:
        break;
    }
    // Types other than 3 and 4 get no message, but the list is still reloaded.
    if (Baslik_.Tablotip == 3)
        hooks().warn(QStringLiteral("Özet Gelir Tablosu Tanımlanmıştır."), 10001);
    else if (Baslik_.Tablotip == 4)
        hooks().warn(QStringLiteral("Ayrıntılı Gelir Tablosu Tanımlanmıştır."), 10001);
    refresh();
}
