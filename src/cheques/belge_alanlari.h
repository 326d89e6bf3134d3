#pragma once

#include "accounts/carihar_record.h"
#include "cheques/belge_kapatma.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Locks a document's row of Tablo for the save; false when it is gone.
bool BelgeSatiriKilitle(ormo::db::Connection& Baglanti, const QString& Tablo,
                        const QString& Anahtar, int Sirano);

// Reads the kind Tur from its type table (the kind in column Sutun) into a T of Tipprompt,
// Calistipi, Crhartip and Bulundu; the kind itself goes to T::*Tip.
template <class T>
T BelgeTipiOku(ormo::db::Query& q, const QString& Tablo, const QString& Sutun, int T::*Tip,
               int Tur) {
    T t;
    q.close();
    q.setSql(QStringLiteral("SELECT %2, Tipprompt, Calistipi, Crhartip FROM %1 WHERE %2 = :%2")
                 .arg(Tablo, Sutun));
    q.bind(Sutun, Tur);
    q.open();
    if (!q.eof()) {
        t.Bulundu = true;
        t.*Tip = q.asInt(Sutun);
        t.Tipprompt = q.asText(QStringLiteral("Tipprompt"), 50);
        t.Calistipi = q.asInt(QStringLiteral("Calistipi"));
        t.Crhartip = q.asInt(QStringLiteral("Crhartip"));
    }
    q.close();
    return t;
}

// Where a cheque or a note record keeps what its current-account movement and its closing rows
// carry; the two kinds differ only in these names.
template <class K> struct BelgeAlanlari {
    int K::*Sirano;
    int K::*Crsirano;
    int K::*Tur;
    int K::*Crhar;
    QString K::*No;
    QString K::*Aciklama;
    QDate K::*Alvertar;
    QString K::*Alversaat;
    QDate K::*Vade;
    double K::*Tutar;
    int K::*Persirano;
    int K::*Dovsira;
    double K::*Dovkur;
    double K::*Doviz;
};

// The kind's movement on the document's account, by the kind: 1 given (an outgoing one of
// VerilenTur), otherwise received (AlinanTur).
struct BelgeHareketTuru {
    QString Ozelkod;
    int VerilenTur = 0;
    int AlinanTur = 0;
};

template <class K>
void BelgeCariHareketiHazirla(CariHareket& h, const K& k, const BelgeAlanlari<K>& a,
                              const BelgeHareketTuru& t, double Miktar) {
    const auto gun = [](const QDate& d) { return QDateTime(d, QTime(0, 0)); };
    CariharTemizle(h);
    h.Cariharkod = k.*a.Crhar;
    h.Carifisno.clear();
    h.Crsirano = k.*a.Crsirano;
    h.Miktar = Miktar;
    h.Ozelkod = t.Ozelkod;
    h.Aciklama = k.*a.Aciklama;
    h.Tarih = gun(k.*a.Alvertar);
    h.Saat = k.*a.Alversaat;
    h.Valor = gun(k.*a.Vade);
    h.Karsievrno = k.*a.Sirano;
    h.Karsievrak = (k.*a.No).left(10);
    h.Tur = k.*a.Tur == 1 ? t.VerilenTur : t.AlinanTur;
    h.Islem = k.*a.Tur == 1 ? 2 : 1;
    h.Persirano = k.*a.Persirano;
    h.Dovsira = k.*a.Dovsira;
    h.Dovkur = k.*a.Dovkur;
    h.Dovtutar = k.*a.Doviz;
    h.Acan = k.Acan;
    h.Actarih = k.Actarih;
    h.Acsaat = k.Acsaat;
    h.Degistiren = k.Degistiren;
    h.Degtarih = k.Degtarih;
    h.Degsaat = k.Degsaat;
}

// The closing row of Tip for the document; the own row works on the kind's side (Calistipi),
// a return on the other, under the prompt the kind gives it.
template <class K>
BelgeKapatmaSatiri BelgeKapatmaSatiriHazirla(const K& k, const BelgeAlanlari<K>& a, int Tip,
                                             bool Kendi, int Calistipi, const QString& Tipprompt,
                                             const QDate& Islemtarih) {
    BelgeKapatmaSatiri s;
    s.Tip = Tip;
    s.Kendi = Kendi;
    s.Calisma = Kendi ? Calistipi : Calistipi == 1 ? 2 : 1;
    s.Tipprompt = Tipprompt;
    s.Belgesira = k.*a.Sirano;
    s.Belgeno = k.*a.No;
    s.Crsirano = k.*a.Crsirano;
    s.Tarih = k.*a.Alvertar;
    s.Miktar = k.*a.Tutar;
    s.Islemtarih = Islemtarih;
    return s;
}
