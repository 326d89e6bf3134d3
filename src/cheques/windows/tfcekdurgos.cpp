/*
 * Shows the status changes of one cheque or one promissory note, and lets the user delete, post or
 * unpost a change. A table of names holds whatever differs between the two kinds of document, and
 * Mod picks its row; queries, texts and posting kinds all come from there. The constructor builds
 * the window for that kind, then prepare binds the document key to the query and fills the heading
 * labels. The commands work on the key of the history row, not on that of the document, and
 * refresh the list afterwards.
 */
#include "cheques/windows/tfcekdurgos.h"

#include "accounts/windows/komsu_bolumler.h"
#include "cheques/cek_durum.h"
#include "cheques/senet_durum.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const QString kSirano = QStringLiteral("Sirano");

// The names of one kind of document's history.
struct Gecmis {
    const char* Tablo;    // the history table
    const char* Belge;    // its document key column
    const char* Tur;      // its document type column
    const char* Durumlar; // the status names
    const char* Tipler;   // their type column
    const char* Kaynak;   // the document table
    const char* Anahtar;  // its key
    const char* Cari;     // its account
    const char* No;       // its number
    const char* Banka;    // its bank ("" none)
    // The due date column of the document table, shown in the heading.
    const char* Vade;
    // The amount column of the document table; it is the amount used when a change is posted.
    const char* Tutar;
    int IslemTipi; // the posting kind of a change
    int KayitTuru; // the record information kind of a row
    // The title of the box around the grid.
    const char* Sayfa;
    // The heading text for document type 2.
    const char* Alinan;
    // The heading text for document type 1.
    const char* Verilen;
    // The refusal shown when a posted change is to be deleted.
    const char* Muhasebeli;
};

// Indexed by Mod - 1, so cheques (1) must stay first and notes (2) second. The values are matched
// to the fields by position: a field added in the middle of the struct needs its value at the same
// place in both rows.
const Gecmis kGecmisler[] = {
    {"Cekdurum", "Ceksirano", "Cektur", "Cekdurtip", "Cektip", "Cek", "Csirano", "Ccrsirano",
     "Ccekno", "CBanka", "Cvade", "Ctutar", 6, 15, "Çek Durum Değişimleri", "Alınan Çek",
     "Verilen Çek", "Bu Çek Durumu Muhasebeleştirilmiş. Silemezsiniz !.."},
    {"Sendurum", "Sensirano", "Sentur", "Sendurtip", "Sentip", "Senet", "Ssirano", "Scrsirano",
     "Ssenetno", "", "Svade", "Stutar", 9, 16, "Senet Durum Değişimleri", "Alınan Senet",
     "Verilen Senet", "Bu Senet Durumu Muhasebeleştirilmiş. Silemezsiniz !.."},
};

// The table's texts hold Turkish letters in UTF-8, which a Latin-1 conversion would garble.
QString s(const char* t) {
    return QString::fromUtf8(t);
}

// Builds the history query for one kind of document. The status names are joined twice, as e for
// the old status and y for the new, each on document type and status number, since a number has a
// meaning only within its type. For cheques the first join reads Cekdurum.Cektur = e.Cektip AND
// Cekdurum.Eskidurum = e.Cekdurtip; %5 serves as both table and column name because the two are
// the same. Tutar comes from the document, so each row carries the same amount.
QString secim(const Gecmis& g) {
    const QString d = s(g.Tablo);
    return QStringLiteral(
               "SELECT %1.Sirano, %1.Tarih, %1.Saat, %1.Aciklama, %1.Muhasebe, %1.Muhfisno, "
               "%1.Eskidurum, %1.Yenidurum, %1.%2, e.Tipprompt AS Eskidur, y.Tipprompt AS "
               "Yenidur, %3.%4 AS Tutar, Fishead.Yevmiyeno, b1.Hesapno AS Tahbankahesap, "
               "b2.Hesapno AS Takbankahesap FROM %1 LEFT JOIN %5 e ON %1.%2 = e.%6 AND "
               "%1.Eskidurum = e.%5 LEFT JOIN %5 y ON %1.%2 = y.%6 AND %1.Yenidurum = y.%5 LEFT "
               "JOIN %3 ON %1.%7 = %3.%8 LEFT JOIN Fishead ON %1.Muhfisno = Fishead.Sirano LEFT "
               "JOIN Bankalar b1 ON %1.Tahbanka = b1.Sirano LEFT JOIN Bankalar b2 ON %1.Takbanka "
               "= b2.Sirano WHERE %1.%7 = :Belge")
        .arg(d, s(g.Tur), s(g.Kaynak), s(g.Tutar), s(g.Durumlar), s(g.Tipler), s(g.Belge),
             s(g.Anahtar));
}

} // namespace

// Any M other than 2 becomes 1, so 0 or 5 opens as cheques and Mod - 1 stays within the two rows
// of the table.
TFCekdurGos::TFCekdurGos(int M, int B, QWidget* parent)
    : ListWindow(ormo::ui::shellHooks(), parent), Mod(M == 2 ? 2 : 1), Belgesira(B) {
    setObjectName(QStringLiteral("FCekdurGos"));
    setWindowTitle(QStringLiteral("Çek Durum Hareket Föyü"));
    setPlacementSection(QStringLiteral("Cekdurgos"));
    const Gecmis& g = kGecmisler[Mod - 1];
    // 15 for cheques and 16 for notes; the record information entry below reads it back through
    // recordInfoKind.
    setRecordInfoKind(g.KayitTuru);
    grid()->setObjectName(Mod == 1 ? QStringLiteral("DBCekdurum") : QStringLiteral("DBSendurum"));
    gridBox()->setTitle(s(g.Sayfa));

    auto* ust = new QGroupBox(QStringLiteral(" Cari Hesap "), this);
    auto* d = new QGridLayout(ust);
    const auto etiket = [ust](const char* ad) {
        return ormo::ui::named(new QLabel(ust), QString::fromLatin1(ad));
    };
    LCarikod = etiket("LCarikod");
    LUnvan = etiket("LUnvan");
    LBelgeno = etiket("LBelgeno");
    LBanka = etiket("LBanka");
    LVade = etiket("LVade");
    LTur = etiket("LTur");
    d->addWidget(LCarikod, 0, 0);
    d->addWidget(LUnvan, 0, 1, 1, 3);
    d->addWidget(new QLabel(Mod == 1 ? QStringLiteral("Çek No") : QStringLiteral("Senet No"), ust),
                 1, 0);
    d->addWidget(LBelgeno, 1, 1);
    if (Mod == 1) {
        d->addWidget(new QLabel(QStringLiteral("Banka"), ust), 1, 2);
        d->addWidget(LBanka, 1, 3);
    } else {
        // The label is created for notes too, because basliklar clears and sets all six without
        // asking for the kind. Outside the layout it would lie over the others, so it is hidden.
        LBanka->hide();
    }
    d->addWidget(new QLabel(QStringLiteral("Vade"), ust), 2, 0);
    d->addWidget(LVade, 2, 1);
    d->addWidget(LTur, 2, 2, 1, 2);
    topLayout()->addWidget(ust);

    // A local array, not a constant as for a fixed list, because the captions of the two account
    // columns depend on Mod.
    const ormo::ui::ColumnSpec sutunlar[] = {
        {"Sirano", "Sıra No", ColumnKind::Integer, 60},
        {"Tarih", "Tarih", ColumnKind::Date, 80},
        {"Saat", "Saat", ColumnKind::Text, 50},
        {"Eskidur", "Eski Durum", ColumnKind::Text, 140},
        {"Yenidur", "Yeni Durum", ColumnKind::Text, 140},
        {"Aciklama", "Açıklama", ColumnKind::Text, 160},
        {"Yevmiyeno", "Yevmiye No", ColumnKind::Integer, 70},
        {"Tahbankahesap", Mod == 1 ? "Tahsil hesap" : "Tahsilat Hesabı", ColumnKind::Text, 100},
        {"Takbankahesap", Mod == 1 ? "Takas Hesap" : "Takas Hesabı", ColumnKind::Text, 100},
    };
    addColumns(sutunlar);

    auto* yenile =
        ormo::ui::toolButton(this, QStringLiteral("Sbrefresh"), QStringLiteral("Yenile"));
    buttonRow()->addWidget(yenile);
    connect(yenile, &QToolButton::clicked, this, [this] { guarded([this] { refresh(); }); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil"),
                     [this] { BSilClick(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    addPopupEntry(QStringLiteral("Muhasebeleştir"), QKeySequence(Qt::CTRL | Qt::Key_M),
                  [this] { Muhasebelestir(); });
    addPopupEntry(QStringLiteral("Muhasebe Fişi İptal"), [this] { MuhasebeFisiIptal(); });
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (!isEmpty())
            KayitBilgisiGoster(recordInfoKind(), currentKey().toInt(), this);
    });
    resize(820, 420);
}

// Sets the sort, then the query with the binder for its :Belge parameter, and last the headings.
// Date, time and key together give the changes a fixed order even when two fall in the same
// minute.
void TFCekdurGos::prepare() {
    const Gecmis& g = kGecmisler[Mod - 1];
    setDefaultOrder(QStringLiteral("%1.Tarih, %1.Saat, %1.Sirano").arg(s(g.Tablo)));
    // Copied so that the binder holds the number itself and does not depend on this window.
    const int belge = Belgesira;
    setQuery(secim(g), kSirano,
             [belge](ormo::db::Query& q) { q.bind(QStringLiteral("Belge"), belge); });
    basliklar();
}

// From the first change of the document; empty while it has none.
void TFCekdurGos::basliklar() {
    // Cleared before the query, so a document without history shows blanks and not the values of
    // an earlier load.
    for (QLabel* l : {LCarikod, LUnvan, LBelgeno, LBanka, LVade, LTur})
        l->clear();
    const Gecmis& g = kGecmisler[Mod - 1];
    // Reads only the first row of the result, the earliest change by date, time and key. The
    // account is the one stored with that change, while number, bank and due date come from the
    // document. Notes have no bank column, so an empty literal stands in under the name Banka and
    // the code below can read the same fields for both kinds.
    ormo::db::Query q(
        hooks().database(),
        QStringLiteral("SELECT d.%1 AS Tur, k.%2 AS Belgeno, %3 AS Banka, k.%4 AS Vade, "
                       "c.Carikod, c.Unvan FROM %5 d LEFT JOIN %6 k ON d.%7 = k.%8 LEFT JOIN "
                       "Carikart c ON d.Crsirano = c.Crsirano WHERE d.%7 = :Belge ORDER BY "
                       "d.Tarih, d.Saat, d.Sirano")
            .arg(s(g.Tur), s(g.No),
                 *g.Banka ? QStringLiteral("k.") + s(g.Banka) : QStringLiteral("''"), s(g.Vade),
                 s(g.Tablo), s(g.Kaynak), s(g.Belge), s(g.Anahtar)));
    q.bind(QStringLiteral("Belge"), Belgesira);
    q.open();
    if (q.eof())
        return;
    LCarikod->setText(q.asText(QStringLiteral("Carikod")));
    LUnvan->setText(q.asText(QStringLiteral("Unvan")));
    LBelgeno->setText(q.asText(QStringLiteral("Belgeno")));
    LBanka->setText(q.asText(QStringLiteral("Banka")));
    LVade->setText(ormo::shortDateText(q.asDate(QStringLiteral("Vade"))));
    // Type 2 is a received document and 1 a given one; any other number leaves the label blank.
    const int tur = q.asInt(QStringLiteral("Tur"));
    LTur->setText(tur == 2 ? s(g.Alinan) : tur == 1 ? s(g.Verilen) : QString());
}

// Posts one status change. BelgeSirano is the key of the history row, so each change of a document
// can have its own voucher; AltTip carries the document type.
void TFCekdurGos::Muhasebelestir() {
    if (isEmpty())
        return;
    // Keeps a change that already has its voucher from being posted a second time.
    if (currentValue(QStringLiteral("Muhasebe")).toString() == QStringLiteral("M"))
        return hooks().warn(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."), 10001);
    const Gecmis& g = kGecmisler[Mod - 1];
    const int satir = currentKey().toInt();
    // The posting's save marks the row.
    MuhasebeFisiIstegi i;
    i.IslemTipi = g.IslemTipi;
    i.BelgeSirano = satir;
    i.AltTip = currentValue(s(g.Tur)).toInt();
    i.OlmasiGerekenTutar = currentValue(QStringLiteral("Tutar")).toDouble();
    int Muhfisno = 0;
    if (MuhasebeFisiKes(this, i, Muhfisno))
        refreshAt(kSirano, satir);
}

void TFCekdurGos::MuhasebeFisiIptal() {
    if (isEmpty())
        return;
    if (EvetHayirIptalSor(
            QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?..")) != 1)
        return;
    const int satir = currentKey().toInt();
    // The posting kind comes from the same table row as in Muhasebelestir, 6 for cheques and 9 for
    // notes, so the voucher is detached from the kind of record it was made for.
    MuhFisBaglantiKopar(kGecmisler[Mod - 1].IslemTipi,
                        currentValue(QStringLiteral("Muhfisno")).toInt(), satir,
                        currentValue(QStringLiteral("Tutar")).toDouble());
    refreshAt(kSirano, satir);
}

// Refuses a posted change before asking for confirmation, because its voucher would be left
// without the row it belongs to. The delete then goes to the function for the kind of document
// shown.
void TFCekdurGos::BSilClick() {
    if (isEmpty())
        return;
    const Gecmis& g = kGecmisler[Mod - 1];
    if (currentValue(QStringLiteral("Muhasebe")).toString() == QStringLiteral("M"))
        return hooks().warn(s(g.Muhasebeli), 10001);
    if (!hooks().confirmDelete())
        return;
    // Must be read before the delete, while the current row still has neighbours in the list.
    const QVariant sonraki = neighbourKey();
    try {
        if (Mod == 1)
            CekdurumSatiriSil(hooks().database(), currentKey().toInt());
        else
            SendurumSatiriSil(hooks().database(), currentKey().toInt());
    } catch (const ormo::db::DbError& e) {
        // A database error is shown and the method goes on to the refresh, so the list is read
        // again whether or not the row was deleted. Other exceptions leave the method.
        hooks().warn(e.headline(), 10001);
    }
    refreshAt(kSirano, sonraki);
}
