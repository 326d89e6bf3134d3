/*
 * Edits the five chained discounts of a document line and writes them back. SatirIskontoAc() reads
 * the line, fills the dialog and, after a save, stores the values and has the line recalculated.
 * Inside the dialog the rates lead: a typed rate runs zincir() directly, while a typed amount is
 * first turned into a rate by IskontoOraniHesapla(), which then runs zincir() as well. The flags
 * in tutarYazildi_ tell amounts typed by the user from those the program set.
 */
#include "stock/windows/tffsatirisk.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/fields.h"
#include "shell/ui/shell_hooks.h"
#include "stock/belge_satir_hesap.h"
#include "stock/belge_satir_tablosu.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using ormo::ui::NumberEdit;

TFFsatirisk::TFFsatirisk(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FFsatirisk"));
    setWindowTitle(QStringLiteral("Satır İskontoları"));
    auto* g = new QGridLayout(body());
    const auto alan = [this](const QString& ad, bool salt) {
        NumberEdit* e = ormo::ui::numberField(body(), ad, 2);
        // Computed fields are read-only and also take no focus, so the keyboard passes over them.
        if (salt) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        return e;
    };
    Earatoplam = alan(QStringLiteral("Earatoplam"), true);
    g->addWidget(new QLabel(QStringLiteral("Ara Toplam"), body()), 0, 0);
    g->addWidget(Earatoplam, 0, 1, 1, 2);
    for (int i = 0; i < 5; ++i) {
        const QString no = QString::number(i + 1);
        Eiskor[i] = alan(QStringLiteral("Eiskor") + no, false);
        Eiskonto[i] = alan(QStringLiteral("Eiskonto") + no, false);
        g->addWidget(
            new QLabel(i == 0 ? QStringLiteral("İskonto - 1") : QStringLiteral("- ") + no, body()),
            i + 1, 0);
        g->addWidget(Eiskor[i], i + 1, 1);
        g->addWidget(Eiskonto[i], i + 1, 2);
        // The chain can run at each keystroke here because it writes the amounts and totals but
        // not the rate being typed.
        connect(Eiskor[i], &QLineEdit::textEdited, this, [this] { zincir(); });
        // An amount is only marked while it is typed. Running the chain now would overwrite the
        // unfinished number, so the work waits for editingFinished.
        connect(Eiskonto[i], &QLineEdit::textEdited, this, [this, i] { tutarYazildi_[i] = true; });
        connect(Eiskonto[i], &QLineEdit::editingFinished, this, [this, i] {
            // editingFinished also comes when the field is merely left. Without the flag, passing
            // through would derive the rate again from the displayed amount and could shift it.
            if (tutarYazildi_[i])
                IskontoOraniHesapla(i + 1);
        });
    }
    Etopiskonto = alan(QStringLiteral("Etopiskonto"), true);
    Etopiskoran = alan(QStringLiteral("Etopiskoran"), true);
    g->addWidget(new QLabel(QStringLiteral("İskonto Toplamı"), body()), 6, 0);
    g->addWidget(Etopiskoran, 6, 1);
    g->addWidget(Etopiskonto, 6, 2);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(Eiskor[0]);
    setArrowKeysMoveFocus(true);
}

void TFFsatirisk::SatirdanDoldur(double Aratutar, double Isktutar,
                                 const std::array<double, 5>& Oranlar,
                                 const std::array<double, 5>& Tutarlar) {
    Earatoplam->setValue(Aratutar);
    Etopiskonto->setValue(Isktutar);
    // The total rate is a share of the gross amount: 30 off 200 gives 15. A gross amount of 0
    // gives 0 and avoids the division.
    Etopiskoran->setValue(Aratutar != 0 ? Isktutar / Aratutar * 100 : 0);
    bool oranVar = false;
    for (int i = 0; i < 5; ++i) {
        Eiskor[i]->setValue(Oranlar[i]);
        oranVar = oranVar || Oranlar[i] != 0;
    }
    // Rates set one by one each run the chain; a line without rates keeps its own amount.
    if (oranVar)
        zincir();
    // The line's stored amounts go in last, over those the chain has just computed. The flags are
    // then cleared, so nothing counts as typed yet.
    for (int i = 0; i < 5; ++i)
        Eiskonto[i]->setValue(Tutarlar[i]);
    tutarYazildi_ = {};
}

std::array<double, 5> TFFsatirisk::Oranlar() const {
    std::array<double, 5> o{};
    for (int i = 0; i < 5; ++i)
        o[i] = Eiskor[i]->value();
    return o;
}

std::array<double, 5> TFFsatirisk::Tutarlar() const {
    std::array<double, 5> t{};
    for (int i = 0; i < 5; ++i)
        t[i] = Eiskonto[i]->value();
    return t;
}

double TFFsatirisk::ToplamIskonto() const {
    return Etopiskonto->value();
}

// Recomputes the level amounts and both totals from the gross amount and the rates. Level amounts
// of 100 and 90 on 1000 add up to 190, a total rate of 19.
void TFFsatirisk::zincir() {
    const double a = Earatoplam->value();
    const std::array<double, 5> k = IskontoZinciri(a, Oranlar());
    double toplam = 0;
    for (int i = 0; i < 5; ++i) {
        Eiskonto[i]->setValue(k[i]);
        toplam += k[i];
    }
    Etopiskonto->setValue(toplam);
    Etopiskoran->setValue(a != 0 ? toplam / a * 100 : 0);
}

// Turns the amount typed at Seviye, counted from 1, into a rate on what the earlier levels leave.
// With 1000 gross, 100 at level 1 and 90 typed at level 2, the base is 900 and the rate 10. A base
// of 0 gives rate 0. The chain then rewrites the later levels, whose base has changed.
void TFFsatirisk::IskontoOraniHesapla(int Seviye) {
    // Cleared first, so a repeated editingFinished without new typing does nothing.
    tutarYazildi_[Seviye - 1] = false;
    double taban = Earatoplam->value();
    for (int i = 0; i < Seviye - 1; ++i)
        taban -= Eiskonto[i]->value();
    const double tutar = Eiskonto[Seviye - 1]->value();
    Eiskor[Seviye - 1]->setValue(taban != 0 ? tutar / taban * 100 : 0);
    zincir();
}

int SatirIskontoAc(ormo::db::Connection& Baglanti, int Sirano, const FaturaHesapAyarlari& Ayarlar,
                   QWidget* parent, const BelgeSatirTanimi& T) {
    QStringList sutunlar{QStringLiteral("Dfaratutar"), QStringLiteral("Dfisktutar")};
    for (int i = 1; i <= 5; ++i)
        sutunlar << QStringLiteral("Dfiskor%1").arg(i) << QStringLiteral("Dfisktutar%1").arg(i);
    QStringList secim;
    // T supplies the real column names of its line table; the aliases let the reads below use the
    // same Dfis names for any table.
    for (const QString& s : sutunlar)
        secim << T.ad(s) + QStringLiteral(" AS ") + s;
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT ") + secim.join(QStringLiteral(", ")) +
                                    QStringLiteral(" FROM ") + Baglanti.work(T.Tablo) +
                                    QStringLiteral(" WHERE Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    // A line that no longer exists returns 0 without opening the dialog.
    if (q.eof())
        return 0;
    std::array<double, 5> oranlar{}, tutarlar{};
    for (int i = 0; i < 5; ++i) {
        oranlar[i] = q.asDouble(QStringLiteral("Dfiskor") + QString::number(i + 1));
        tutarlar[i] = q.asDouble(QStringLiteral("Dfisktutar") + QString::number(i + 1));
    }
    TFFsatirisk F(parent);
    F.SatirdanDoldur(q.asDouble(QStringLiteral("Dfaratutar")),
                     q.asDouble(QStringLiteral("Dfisktutar")), oranlar, tutarlar);
    // Closed before exec(), so no query stays open while the user thinks.
    q.close();
    const int sonuc = F.exec();
    if (sonuc != 1)
        return sonuc;
    ormo::db::RowValues v{{QStringLiteral("Dfisktutar"), F.ToplamIskonto()}};
    const std::array<double, 5> o = F.Oranlar(), t = F.Tutarlar();
    for (int i = 0; i < 5; ++i) {
        v.push_back({QStringLiteral("Dfiskor") + QString::number(i + 1), o[i]});
        v.push_back({QStringLiteral("Dfisktutar") + QString::number(i + 1), t[i]});
    }
    // The new discounts and the recalculated line are committed together. SatirHesapla gets the
    // line's key but not the new values, so the update has to come first.
    ormo::db::Transaction tr(Baglanti);
    GirisSatiriGuncelle(Baglanti, Sirano, v, T);
    SatirHesapla(Baglanti, Sirano, QStringLiteral("Dfisktutar"), Ayarlar, T);
    tr.commit();
    return sonuc;
}
