/*
 * Fills and reads the lookup boxes of a document's header, puts a picked account into it and
 * builds the foot of the page. The three box functions share one convention: entry 0 is empty and
 * carries key 0, so "nothing chosen" is stored and read back as 0. The foot's controls are created
 * here but kept in the dialog's BelgePenceresiParcalari, through which the dialog later writes
 * discounts and totals.
 */
#include "stock/windows/belge_baslik_araclari.h"

#include "accounts/cari_bilgi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "shell/ui/cari_secici.h"
#include "stock/windows/belge_penceresi_parcalari.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

void BelgeKutusuDoldur(QComboBox* Kutu, ormo::db::Connection& Baglanti, const QString& Tablo,
                       const QString& Anahtar, const QString& Gosterilen) {
    Kutu->clear();
    Kutu->addItem(QString(), 0);
    // Without the table the box keeps just its empty entry, so selecting and reading a key still
    // work and give 0.
    if (!Baglanti.tableExists(Tablo))
        return;
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT ") + Anahtar + QStringLiteral(", ") +
                                    Gosterilen + QStringLiteral(" FROM ") + Tablo +
                                    QStringLiteral(" ORDER BY ") + Anahtar);
    for (q.open(); !q.eof(); q.next())
        Kutu->addItem(q.asText(Gosterilen), q.asInt(Anahtar));
}

void BelgeKutusuSec(QComboBox* Kutu, int Anahtar) {
    // findData gives -1 for a key that has no entry, for instance one whose row was deleted; the
    // box then falls back to entry 0 and reads as 0.
    const int yer = Kutu->findData(Anahtar);
    Kutu->setCurrentIndex(yer >= 0 ? yer : 0);
}

int BelgeKutusuAnahtari(const QComboBox* Kutu) {
    return Kutu->currentData().toInt();
}

bool BelgeCariSec(QWidget* Sahip, int Arama, QLabel& Sirano, QLineEdit& Kod, QLineEdit& Unvan,
                  ormo::db::Query& q) {
    CariSecimIstegi istek;
    istek.SiralamaTuru = Arama;
    // The picker starts from what is already typed in the box it was opened for.
    istek.Aranan = (Arama == 1 ? Kod : Unvan).text();
    const CariSecimSonucu s = CariHesapSec(Sahip, istek);
    if (!s.Secildi)
        return false;
    // The boxes are written only after the card has been read, so a cancelled pick or a card that
    // is gone leaves the header as it was.
    if (!CariKartiBul(q, CariAnahtari::Crsirano, s.Crsirano))
        return false;
    Sirano.setText(QString::number(s.Crsirano));
    Kod.setText(q.asText(QStringLiteral("Carikod"), 15));
    Unvan.setText(q.asText(QStringLiteral("Unvan"), 50));
    return true;
}

void BelgeAltKutulariKur(BelgePenceresiParcalari& d, QWidget* p, QBoxLayout* Sayfa,
                         const QString& SatirnoAdi, const std::function<void()>& OranDegisti,
                         const std::function<void(int)>& TutarDegisti) {
    using ormo::ui::named;
    auto* durum = new QHBoxLayout;
    d.Lstokadi = named(new QLabel(p), QStringLiteral("Lstokadi"));
    d.Lmiktar = named(new QLabel(p), QStringLiteral("Lmiktar"));
    d.LSatirno = named(new QLabel(p), SatirnoAdi);
    durum->addWidget(d.Lstokadi, 1);
    durum->addWidget(d.Lmiktar);
    durum->addWidget(d.LSatirno);
    Sayfa->addLayout(durum);

    auto* alt = new QHBoxLayout;
    Sayfa->addLayout(alt);
    d.GrIskonto = named(new QGroupBox(QStringLiteral(" İskontolar (Alt+S) "), p),
                        QStringLiteral("GrIskonto"));
    auto* isk = new QGridLayout(d.GrIskonto);
    // The arrays count from 0, the control names and TutarDegisti from 1: i = 0 makes Siskor1,
    // Sisktop1 and Lsonisk1 and reports amount 1.
    for (int i = 0; i < 5; ++i) {
        d.Siskor[i] = ormo::ui::numberField(d.GrIskonto, QStringLiteral("Siskor%1").arg(i + 1));
        d.Sisktop[i] = ormo::ui::numberField(d.GrIskonto, QStringLiteral("Sisktop%1").arg(i + 1));
        d.Lsonisk[i] = named(new QLabel(QStringLiteral("0"), d.GrIskonto),
                             QStringLiteral("Lsonisk%1").arg(i + 1));
        isk->addWidget(d.Siskor[i], 0, i);
        isk->addWidget(d.Sisktop[i], 1, i);
        isk->addWidget(d.Lsonisk[i], 2, i);
        QObject::connect(d.Siskor[i], &QLineEdit::editingFinished, p, OranDegisti);
        // The lambda holds its own copy of TutarDegisti, so the caller's function object may go
        // out of scope. With p as context the connection ends with the page.
        QObject::connect(d.Sisktop[i], &QLineEdit::editingFinished, p,
                         [TutarDegisti, i] { TutarDegisti(i + 1); });
    }
    alt->addWidget(d.GrIskonto, 1);
    d.GrToplam = named(new QGroupBox(p), QStringLiteral("GrToplam"));
    auto* top = new QGridLayout(d.GrToplam);
    // Adds one caption and value pair to the grid and returns the value label, which the dialog
    // needs to write the total later.
    const auto toplamSatiri = [&](int satir, const QString& baslik, const QString& ad) {
        top->addWidget(new QLabel(baslik, d.GrToplam), satir, 0);
        auto* l = named(new QLabel(QStringLiteral("0,00"), d.GrToplam), ad);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        top->addWidget(l, satir, 1);
        return l;
    };
    d.Ltopmiktar = toplamSatiri(0, QStringLiteral("Toplam Miktar :"), QStringLiteral("Ltopmiktar"));
    d.Laratoplam = toplamSatiri(1, QStringLiteral("Ara Toplam"), QStringLiteral("Laratoplam"));
    d.Lisktoplam = toplamSatiri(2, QStringLiteral("İskonto"), QStringLiteral("Lisktoplam"));
    d.Lkdvtoplam = toplamSatiri(3, QStringLiteral("Kdv"), QStringLiteral("Lkdvtoplam"));
    d.Lgeneltoplam =
        toplamSatiri(4, QStringLiteral("Genel Toplam"), QStringLiteral("Lgeneltoplam"));
    alt->addWidget(d.GrToplam);
}
