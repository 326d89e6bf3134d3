/*
 * Supplies the stock, warehouse and stock-group inputs of report filters. A StokRaporAlani pairs a
 * text field with a button, and both the button and StokAlaniSec lead to sec, which runs the
 * picker and writes the result back. The group box is filled either in one go with its counts, or
 * with names first and counts added when a background read ends.
 */
#include "stock/windows/stok_rapor_alanlari.h"

#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/stok_secici.h"
#include "stock/stok_secim.h"

#include <QComboBox>

#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <memory>

QWidget* StokRaporAlani::olustur(QWidget* parent, const QString& Adi, bool StokAdi) {
    Ad = StokAdi;
    Alan = ormo::ui::textField(parent, Adi, StokAdi ? 40 : 20);
    Dugme = ormo::ui::toolButton(parent, QStringLiteral("Sb") + Adi, QStringLiteral("..."));
    // The click handler keeps a pointer to this struct, so the struct must stay at its address for
    // as long as the button can be clicked.
    QObject::connect(Dugme, &QToolButton::clicked, parent, [this, parent] { sec(parent); });
    return ormo::ui::sideBySide({Alan, Dugme}, parent);
}

void StokRaporAlani::sec(QWidget* parent) const {
    StokSecimIstegi istek;
    istek.SadeceSecim = true;
    istek.Siralama = Ad ? QStringLiteral("STOKADI") : QStringLiteral("STOKKOD");
    // The text already typed goes to the picker as the search text, and the sort order follows the
    // field, by name or by code.
    istek.Aranan = Alan->text();
    const StokSecimSonucu s = StokKartSec(parent, istek);
    if (s.Sonuc == 1)
        Alan->setText(Ad ? s.Stokadi : s.Stokkod);
    Alan->setFocus();
}

bool StokAlaniSec(std::initializer_list<const StokRaporAlani*> Alanlar, const QWidget* Alan,
                  QWidget* parent) {
    // The test for a null Alan keeps a field that was never built from matching when no widget is
    // passed.
    for (const StokRaporAlani* a : Alanlar)
        if (a->Alan && Alan == a->Alan) {
            a->sec(parent);
            return true;
        }
    return false;
}

void DepoKutusuDoldur(ormo::db::Connection& Baglanti, QComboBox* Kutu, const QString& Gosterilen) {
    ormo::db::Query q(
        Baglanti,
        QStringLiteral("SELECT Sirano, %1 FROM Depolar ORDER BY %1, Sirano").arg(Gosterilen));
    anahtarKutusuTablodan(Kutu, q, QStringLiteral("Depolar"), QStringLiteral("Sirano"), Gosterilen);
}

void SiralamaIlki(QWidget* Siralama) {
    const QList<QRadioButton*> secenekler = Siralama->findChildren<QRadioButton*>();
    if (!secenekler.isEmpty())
        secenekler.front()->setChecked(true);
}

namespace {

const QString kTumKartlar = QStringLiteral("___TÜM KAYITLAR___");

QString grupMetni(const QString& Ad, int Sayi) {
    // A group named Kumaş with 12 cards reads "Kumaş  (12)".
    return Ad + QStringLiteral("  (") + QString::number(Sayi) + u')';
}

// The counts of the box's entries by key, each entry's text with its count (every card as -2).
struct GrupSayilari {
    QList<int> Anahtarlar;
    QStringList Metinler;
};

GrupSayilari grupSayilariniOku(ormo::db::Connection& Baglanti) {
    GrupSayilari s;
    ormo::db::Query g(Baglanti, StokGrupSecimListesiSql(Baglanti));
    g.setForwardOnly(true);
    for (g.open(); !g.eof(); g.next()) {
        const int sirano = g.asInt(QStringLiteral("Sirano"));
        // The query marks the row for every card with -1, while the box uses -2. The change is
        // made here so that findData can later match this row with the entry added under -2.
        s.Anahtarlar << (sirano == -1 ? -2 : sirano);
        s.Metinler << grupMetni(g.asText(QStringLiteral("Grupadi")),
                                g.asInt(QStringLiteral("Stoksayisi")));
    }
    return s;
}

// The box's count read off the window's thread, while the box lives: a count of every card of a
// company of a million cards held the opening window for up to half a second.
class GrupSayaci : public QObject {
public:
    // The object name is how the next fill finds a counter still attached to the box.
    explicit GrupSayaci(QObject* parent) : QObject(parent) { setObjectName(kAdi); }
    static inline const QString kAdi = QStringLiteral("StokGrupSayaci");
    ormo::db::BackgroundWork Okuma;
};

} // namespace

void StokGrupKutusuDoldur(ormo::db::Connection& Baglanti, QComboBox* Kutu) {
    // A count still on its way to the box's entries before is left unheard.
    delete Kutu->findChild<QObject*>(GrupSayaci::kAdi, Qt::FindDirectChildrenOnly);
    Kutu->clear();
    if (!ormo::db::BackgroundWork::possible(Baglanti)) {
        const GrupSayilari s = grupSayilariniOku(Baglanti);
        for (qsizetype i = 0; i < s.Anahtarlar.size(); ++i)
            Kutu->addItem(s.Metinler[i], s.Anahtarlar[i]);
        // Adding the first item to an empty combo box makes it current, so the choice is cleared
        // after filling.
        Kutu->setCurrentIndex(-1);
        return;
    }
    // The names at once, each count once read.
    Kutu->addItem(kTumKartlar, -2);
    ormo::db::Query g(Baglanti, StokGrupAdlariSql(Baglanti));
    g.setForwardOnly(true);
    for (g.open(); !g.eof(); g.next())
        Kutu->addItem(g.asText(QStringLiteral("Grupadi")), g.asInt(QStringLiteral("Sirano")));
    g.close();
    Kutu->setCurrentIndex(-1);
    // The counter is a child of the box and goes with it, which the bare Kutu pointer in the
    // callback below relies on.
    auto* sayac = new GrupSayaci(Kutu);
    // Shared by the reading function and the callback, so the result lives until both are done
    // with it.
    auto okunan = std::make_shared<GrupSayilari>();
    sayac->Okuma.startReading(
        Baglanti, [okunan](ormo::db::Connection& c) { *okunan = grupSayilariniOku(c); }, sayac,
        [Kutu, okunan](const QString& hata) {
            if (!hata.isEmpty()) {
                qWarning("%s", qPrintable(hata));
                return;
            }
            for (qsizetype i = 0; i < okunan->Anahtarlar.size(); ++i) {
                // Entries are matched by key and only their text changes, so a choice made
                // meanwhile stays. A group that appeared after the names were read has no entry
                // and is skipped.
                const int yer = Kutu->findData(okunan->Anahtarlar[i]);
                if (yer >= 0)
                    Kutu->setItemText(yer, okunan->Metinler[i]);
            }
        });
}
