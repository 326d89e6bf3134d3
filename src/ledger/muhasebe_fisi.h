#pragma once

#include "accounts/muhasebe_fisi_istegi.h"
#include "ledger/muhasebe_taslagi.h"

#include <QDate>
#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

using MuhFisIstegi = MuhasebeFisiIstegi;

// The header fields of the posting dialog.
struct MuhFisBasligi {
    QString Fisno;
    QString Yevmiyeno;
    QString Belgeno;
    QString Ozelkod;
    QString Aciklama;
    QDate Tarih;
    QString Fistipi; // caption of the posting kind
};

// The posting of one document into a ledger voucher over the company connection, whose work
// database holds the draft. Messages go through the message layer.
class MuhFisServisi {
public:
    explicit MuhFisServisi(ormo::db::Connection& Baglanti) : c_(Baglanti), taslak_(Baglanti) {}

    MuhasebeTaslagi& Taslak() { return taslak_; }
    ormo::db::Connection& Baglanti() { return c_; }

    // Whether a builder exists for the kind.
    static bool KesiciVar(int IslemTipi);
    // Whether a list may post one document of the kind: a bulk voucher (14) is made by the bulk
    // posting window alone.
    static bool BelgeKesilebilir(int IslemTipi) { return IslemTipi != 14 && KesiciVar(IslemTipi); }
    // Whether the marks of documents of that kind can be cleared here.
    static bool BaglantiKoparilabilir(int IslemTipi) { return BelgeKesilebilir(IslemTipi); }
    // The refusal a list shows for a document of that kind that is posted already.
    static QString MuhasebelestirilmisMesaji(int IslemTipi);
    // What the lists refuse before posting: a document posted already (as stored now), or a
    // type the kind does not post. Empty when the document may be posted.
    QString MuhasebelestirmeReddi(const MuhFisIstegi& Istek);

    // Runs the kind's builder: the draft and the header from the document; the expected total
    // may change (customs costs, a work order's lines). False when the builder stopped at a
    // missing document or account (its warning was shown): Save stays disabled.
    bool Doldur(MuhFisIstegi& Istek, MuhFisBasligi& Baslik);

    // New voucher and journal numbers, taken in a short save of their own and padded to the
    // widths of the settings; false (after "Fiş Numarası Bulunamadı !..", fields emptied) when
    // none could be taken.
    bool MuhFisNumarasiVer(MuhFisBasligi& Baslik);
    // Date given and allowed, a journal number there (new numbers when empty); one another
    // voucher holds is met by the save, which takes new numbers and tries again.
    bool FisKayitKontrol(MuhFisBasligi& Baslik);

    // The next voucher key, inside the caller's save.
    int MuhFisSiraNoAl();
    // Writes the voucher from the draft: Mod 1 a new one (key from MuhFisSiraNoAl), 2 an update
    // of voucher Sirano. The voucher type Tur goes into the header and every line (postings
    // write 1). An update writes the header's date and numbers onto every line. Caller 99 (the
    // manual entry) takes the counter row's lock on an update too, and KilitAltinda runs under
    // it before anything is written (the checks that must not race another user). Returns the
    // key. Runs inside the caller's save, or alone as one.
    int MuhFisKaydet(int Cagiran, const MuhFisBasligi& Baslik, double Borc, double Alacak,
                     int IslemTipi, int Sirano, int Mod, int Tur = 1,
                     const std::function<void()>& KilitAltinda = {});

    // The posting's save: the checks, then in one transaction the voucher, its lines and the
    // document's posted mark. The voucher key, or 0 when nothing was written (the reason was
    // shown; Baslik may carry new numbers).
    int TaslakKaydet(const MuhFisIstegi& Istek, MuhFisBasligi& Baslik);

    // 0: voucher Sirano found and both totals equal Tutar to the cent; 2: no such voucher; 3: a
    // total differs. With 0 and 3 Yevmiyeno gets the voucher's journal number.
    int MuhFisKontrol(int Sirano, double Tutar, QString& Yevmiyeno);
    // Deletes voucher Sirano from the voucher list, in one transaction: the header (stamped with
    // the user, today and the time) and its lines copied into the archive, then removed; the
    // documents keep their posted marks. False, after "Fiş Bulunamadı !..", when another user
    // deleted it first.
    bool FisSil(int Sirano);
    // Deletes voucher Muhfisno of document Belgesira of kind IslemTipi and clears the marks that
    // hold it, in one transaction; false when the user declined.
    bool MuhFisBaglantiKopar(int IslemTipi, int Muhfisno, int Belgesira, double Tutar);

private:
    ormo::db::Connection& c_;
    MuhasebeTaslagi taslak_;
    // The widths of the voucher and journal numbers, read from the settings once a service.
    int fisGenislik_ = -1;
    int yevGenislik_ = 0;
};
