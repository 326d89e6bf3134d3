// The lines of the expense invoice dialog: the work table Dfatsatir, their computation and the
// header totals that follow them.
#include "cashbank/windows/tfgiderfatnew.h"

#include "cashbank/windows/anahtar_kutusu.h"
#include "cashbank/windows/tftursec.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QKeyEvent>

using ormo::db::Query;

namespace {

const QString kKod = QStringLiteral("Dfstokkod");
const QString kAd = QStringLiteral("Dfstokadi");

QString tablo(ormo::db::Connection& c) {
    return c.work(QStringLiteral("Dfatsatir"));
}

} // namespace

void TFGiderfatnew::GiderFaturaSatirlariYukle() {
    ormo::db::Connection& c = hooks().database();
    c.exec(QStringLiteral("DELETE FROM ") + tablo(c));
    if (Kayit.Kayitmodu >= 2) {
        // A line whose expense type is gone is not loaded.
        c.exec(QStringLiteral("INSERT INTO ") + tablo(c) +
                   QStringLiteral(
                       " (Dfsirano, Dfsatirno, Dfstsirano, Dfstokkod, Dfstokadi, Dftutar, "
                       "Dfaciklama, Dfoldstno, Dfoldmiktar, Dfiskoran, Dfisktutar, Dfkdvoran, "
                       "Dfkdvtutar, Dfaratutar, Dfotvtut, Dfdegismis) SELECT Genelgid.Sirano, "
                       "Genelgid.Satirno, Genelgid.Gidsirano, Gidertur.Gidkod, Gidertur.Aciklama, "
                       "Genelgid.Miktar, Genelgid.Aciklama, Genelgid.Gidsirano, "
                       "Genelgid.Bruttutar, Genelgid.Iskoran, Genelgid.Isktutar, "
                       "Genelgid.Kdvorani, Genelgid.Kdvtutari, Genelgid.Bruttutar, 0, :Degismis "
                       "FROM Genelgid INNER JOIN Gidertur ON Genelgid.Gidsirano = "
                       "Gidertur.Sirano WHERE Genelgid.Fisbasno = :Sirano AND Genelgid.Fistip = "
                       ":Tip"),
               {{QStringLiteral("Degismis"), Kayit.Kayitmodu == 4 ? 0 : 2},
                {QStringLiteral("Sirano"), Kayit.Sirano},
                {QStringLiteral("Tip"), Kayit.Tip}});
    }
    for (int i = 0; i < 3; ++i)
        GiderSatiriEkle();
    satirlariAc(0);
    if (!Dbgidersat->gridModel().isEmpty())
        Dbgidersat->setCurrentIndex(Dbgidersat->gridModel().index(0, 0));
}

void TFGiderfatnew::GiderSatiriEkle() {
    ormo::db::Connection& c = hooks().database();
    Query q(c, QStringLiteral("SELECT MAX(Dfsirano) AS Sira, MAX(Dfsatirno) AS Satir FROM ") +
                   tablo(c));
    q.open();
    const int sira = q.asInt(QStringLiteral("Sira")) + 1;
    const int satir = q.asInt(QStringLiteral("Satir")) + 1;
    q.close();
    c.exec(QStringLiteral("INSERT INTO ") + tablo(c) +
               QStringLiteral(" (Dfsirano, Dfsatirno, Dfstsirano, Dfstokkod, Dfstokadi, "
                              "Dfaciklama, Dfaratutar, Dfiskoran, Dfisktutar, Dfkdvoran, "
                              "Dfkdvtutar, Dfotvtut, Dftutar, Dfoldstno, Dfoldmiktar, "
                              "Dfdegismis) VALUES (:Sira, :Satir, 0, '', '', '', 0, 0, 0, 0, 0, "
                              "0, 0, 0, 0, 0)"),
           {{QStringLiteral("Sira"), sira}, {QStringLiteral("Satir"), satir}});
}

void TFGiderfatnew::satirlariAc(int Sirano) {
    Koruma k(hesaplaniyor_);
    ormo::db::Connection& c = hooks().database();
    const QModelIndex simdiki = Dbgidersat->currentIndex();
    Query q(c, QStringLiteral("SELECT * FROM ") + tablo(c) +
                   QStringLiteral(" WHERE Dfdegismis <> 9 ORDER BY Dfsatirno"));
    q.open();
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    m.load(q);
    if (m.isEmpty())
        return;
    const int satir = Sirano == 0 ? std::min(std::max(simdiki.row(), 0), m.rowCount() - 1)
                                  : std::max(m.findRow(QStringLiteral("Sirano"), Sirano), 0);
    Dbgidersat->setCurrentIndex(m.index(satir, std::max(simdiki.column(), 0)));
}

void TFGiderfatnew::hucreDegisti(int Satir, int Sutun) {
    if (hesaplaniyor_)
        return;
    Koruma k(hesaplaniyor_);
    const QString alan = Dbgidersat->gridModel().column(Sutun).field;
    if (alan == kKod || alan == kAd)
        GiderKoduBul(Satir);
    else
        GiderSatiriHesapla(Satir, alan);
    satirYaz(Satir);
    GiderFaturaToplamlari();
}

void TFGiderfatnew::GiderSatiriHesapla(int Satir, const QString& Alan) {
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    const auto deger = [&](const char* ad) {
        return m.value(Satir, QString::fromLatin1(ad)).toDouble();
    };
    const double ara = deger("Dfaratutar");
    double isktutar = deger("Dfisktutar");
    if (Alan != QLatin1String("Dfisktutar")) {
        isktutar = Yuvarla(2, deger("Dfiskoran") * ara / 100);
        m.setValue(Satir, QStringLiteral("Dfisktutar"), isktutar);
    } else if (ara != 0) {
        m.setValue(Satir, QStringLiteral("Dfiskoran"), isktutar / ara * 100);
    }
    const double kdv = Yuvarla(2, (ara - isktutar) * deger("Dfkdvoran") / 100);
    m.setValue(Satir, QStringLiteral("Dfkdvtutar"), kdv);
    m.setValue(Satir, QStringLiteral("Dftutar"),
               Yuvarla(2, ara - isktutar + kdv + deger("Dfotvtut")));
}

void TFGiderfatnew::GiderKoduBul(int Satir) {
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    if (m.value(Satir, QStringLiteral("Dfstsirano")).toInt() != 0)
        return;
    Query q(hooks().database(), QStringLiteral("SELECT Sirano, Gidkod, Aciklama, Gikdvorani FROM "
                                               "Gidertur WHERE Gidkod = :Gidkod"));
    q.bind(QStringLiteral("Gidkod"), m.value(Satir, kKod).toString());
    q.open();
    if (q.eof())
        GiderTuruAta(Satir, 0, {}, {}, 0);
    else
        GiderTuruAta(Satir, q.asInt(QStringLiteral("Sirano")), q.asText(QStringLiteral("Gidkod")),
                     q.asText(QStringLiteral("Aciklama")), q.asInt(QStringLiteral("Gikdvorani")));
}

void TFGiderfatnew::GiderTuruAta(int Satir, int Sirano, const QString& Kod, const QString& Ad,
                                 int Kdvoran) {
    Koruma k(hesaplaniyor_);
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    m.setValue(Satir, QStringLiteral("Dfstsirano"), Sirano);
    m.setValue(Satir, kKod, Kod);
    m.setValue(Satir, kAd, Ad);
    m.setValue(Satir, QStringLiteral("Dfkdvoran"), Kdvoran);
}

void TFGiderfatnew::turSec() {
    const int satir = Dbgidersat->currentRow();
    if (satir < 0 || mode() == ormo::ui::EntryMode::Inspect)
        return;
    TFGidersec F(this);
    F.Mod = 1;
    if (F.showModal() != 1)
        return;
    Koruma k(hesaplaniyor_);
    GiderTuruAta(satir, F.currentKey().toInt(), F.currentValue(QStringLiteral("Gidkod")).toString(),
                 F.currentValue(QStringLiteral("Aciklama")).toString(),
                 F.currentValue(QStringLiteral("Gikdvorani")).toInt());
    satirYaz(satir);
    setChanged(true);
}

void TFGiderfatnew::satirYaz(int Satir) {
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    if (Satir < 0 || Satir >= m.rowCount())
        return;
    ormo::db::Connection& c = hooks().database();
    const auto v = [&](const char* ad) { return m.value(Satir, QString::fromLatin1(ad)); };
    c.exec(QStringLiteral("UPDATE ") + tablo(c) +
               QStringLiteral(" SET Dfstsirano = :Tur, Dfstokkod = :Kod, Dfstokadi = :Ad, "
                              "Dfaciklama = :Aciklama, Dfaratutar = :Ara, Dfiskoran = :Iskor, "
                              "Dfisktutar = :Isktut, Dfkdvoran = :Kdvor, Dfkdvtutar = :Kdvtut, "
                              "Dftutar = :Tutar WHERE Sirano = :Sirano"),
           {{QStringLiteral("Tur"), v("Dfstsirano").toInt()},
            {QStringLiteral("Kod"), v("Dfstokkod").toString().left(20)},
            {QStringLiteral("Ad"), v("Dfstokadi").toString().left(40)},
            {QStringLiteral("Aciklama"), v("Dfaciklama").toString().left(50)},
            {QStringLiteral("Ara"), v("Dfaratutar").toDouble()},
            {QStringLiteral("Iskor"), v("Dfiskoran").toDouble()},
            {QStringLiteral("Isktut"), v("Dfisktutar").toDouble()},
            {QStringLiteral("Kdvor"), v("Dfkdvoran").toDouble()},
            {QStringLiteral("Kdvtut"), v("Dfkdvtutar").toDouble()},
            {QStringLiteral("Tutar"), v("Dftutar").toDouble()},
            {QStringLiteral("Sirano"), v("Sirano").toInt()}});
    m.markPosted(Satir);
}

void TFGiderfatnew::BulunulanSatirSil() {
    const int satir = Dbgidersat->currentRow();
    if (satir < 0 || mode() == ormo::ui::EntryMode::Inspect)
        return;
    ormo::db::Connection& c = hooks().database();
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    const int sirano = m.value(satir, QStringLiteral("Sirano")).toInt();
    // A stored line goes with the save; a new one goes now.
    if (m.value(satir, QStringLiteral("Dfdegismis")).toInt() == 2)
        c.exec(QStringLiteral("UPDATE ") + tablo(c) +
                   QStringLiteral(" SET Dfdegismis = 9 WHERE Sirano = :Sirano"),
               {{QStringLiteral("Sirano"), sirano}});
    else
        c.exec(QStringLiteral("DELETE FROM ") + tablo(c) +
                   QStringLiteral(" WHERE Sirano = :Sirano"),
               {{QStringLiteral("Sirano"), sirano}});
    satirlariAc(0);
    Koruma k(hesaplaniyor_);
    GiderFaturaToplamlari();
    setChanged(true);
}

void TFGiderfatnew::GiderFaturaToplamlari() {
    ormo::db::Connection& c = hooks().database();
    Query q(c, QStringLiteral("SELECT SUM(Dfaratutar) AS Aratoplam, SUM(Dfisktutar) AS Isktop, "
                              "SUM(Dfkdvtutar) AS Kdvtop, SUM(Dftutar) AS Toplam FROM ") +
                   tablo(c) + QStringLiteral(" WHERE Dfdegismis <> 9"));
    q.open();
    const double ara = q.asDouble(QStringLiteral("Aratoplam"));
    const double isk = q.asDouble(QStringLiteral("Isktop"));
    const double kdv = q.asDouble(QStringLiteral("Kdvtop"));
    const double toplam = q.asDouble(QStringLiteral("Toplam"));
    q.close();
    EAratoplam->setValue(ara);
    EIsktoplam->setValue(isk);
    EKdvtoplam->setValue(kdv);
    ESatToplam->setValue(toplam);
    EIskor->setValue(ara == 0 ? 0 : isk / ara * 100);
    EKdvor->setValue(ara - isk == 0 ? 0 : kdv / (ara - isk) * 100);
    tutarHesapla();
}

void TFGiderfatnew::tutarHesapla() {
    ETutar->setValue(ESatToplam->value() + EVergisongider->value() - EStopaj->value());
    kurYenile();
}

void TFGiderfatnew::kurYenile() {
    const int doviz = anahtarKutusuSecili(EDovcins);
    if (doviz != 0) {
        Query q(hooks().database());
        EKur->setValue(DovizKuruGetir(q, QString::number(doviz), 1, ETarih->date()));
    }
    kurDegisti();
}

void TFGiderfatnew::kurDegisti() {
    EDoviz->setValue(EKur->value() == 0 ? 0 : ETutar->value() / EKur->value());
}

void TFGiderfatnew::dovizDegisti() {
    EKur->setValue(EDoviz->value() == 0 ? 0 : ETutar->value() / EDoviz->value());
}

std::vector<GiderSatiri> TFGiderfatnew::satirlar() {
    ormo::db::Connection& c = hooks().database();
    Query q(c, QStringLiteral("SELECT * FROM ") + tablo(c) +
                   QStringLiteral(" ORDER BY Dfsatirno, Sirano"));
    std::vector<GiderSatiri> s;
    for (q.open(); !q.eof(); q.next()) {
        GiderSatiri g;
        g.Dfsirano = q.asInt(QStringLiteral("Dfsirano"));
        g.Dfsatirno = q.asInt(QStringLiteral("Dfsatirno"));
        g.Dfstsirano = q.asInt(QStringLiteral("Dfstsirano"));
        g.Dfaciklama = q.asText(QStringLiteral("Dfaciklama"));
        g.Dfaratutar = q.asDouble(QStringLiteral("Dfaratutar"));
        g.Dfiskoran = q.asDouble(QStringLiteral("Dfiskoran"));
        g.Dfisktutar = q.asDouble(QStringLiteral("Dfisktutar"));
        g.Dfkdvoran = q.asDouble(QStringLiteral("Dfkdvoran"));
        g.Dfkdvtutar = q.asDouble(QStringLiteral("Dfkdvtutar"));
        g.Dftutar = q.asDouble(QStringLiteral("Dftutar"));
        g.Dfdegismis = q.asInt(QStringLiteral("Dfdegismis"));
        s.push_back(g);
    }
    return s;
}

bool TFGiderfatnew::gridTusu(QKeyEvent* tus) {
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    const QModelIndex i = Dbgidersat->currentIndex();
    const bool sonSatir = i.row() == m.rowCount() - 1;
    const bool incele = mode() == ormo::ui::EntryMode::Inspect;
    switch (tus->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (i.column() < m.columnCount() - 1) {
            Dbgidersat->setCurrentIndex(m.index(i.row(), i.column() + 1));
            return true;
        }
        Dbgidersat->postPending();
        if (sonSatir && !incele) {
            GiderSatiriEkle();
            satirlariAc(0);
        }
        Dbgidersat->setCurrentIndex(m.index(std::min(i.row() + 1, m.rowCount() - 1), 0));
        return true;
    }
    case Qt::Key_Down:
        if (!sonSatir || incele)
            return false;
        Dbgidersat->postPending();
        GiderSatiriEkle();
        satirlariAc(0);
        Dbgidersat->setCurrentIndex(m.index(m.rowCount() - 1, std::max(i.column(), 0)));
        return true;
    case Qt::Key_F10: {
        const QString alan =
            Dbgidersat->currentColumn() ? Dbgidersat->currentColumn()->field : QString();
        if (alan != kKod && alan != kAd)
            return false;
        turSec();
        return true;
    }
    default:
        return false;
    }
}
