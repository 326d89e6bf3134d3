#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

// A cheque or a promissory note as a status change sees it: its status, what the status holds
// (a cash box and its movement, an endorsee and the movements of the endorsement, a bank and its
// movement) and what every movement it posts copies from it.
struct DurumBelgesi {
    int Sirano = 0;
    int Crsirano = 0;
    int Tur = 0;   // 1 given, 2 received, 3 and 4 the same carried over
    int Durum = 0; // as stored
    int Bordrono = 0;
    int Kaynak = 0;
    QString Belgeno;  // the cheque's or note's own number
    QString Evrakno;  // the document number the cash movement carries
    QString Saat;     // the time its movements carry
    QString Aciklama; // its own description, the movements' default text
    QDate Vade;
    double Tutar = 0;
    double Doviz = 0;
    int Dovsira = 0;
    double Dovkur = 0;
    int Dovkay = 0; // 1: its movements carry the currency amount
    int Persirano = 0;
    int Bnsirano = 0; // a given cheque's own bank account
    int Kasano = 0;
    QString Kasakod;
    QDate Kasatar;
    int Kasahno = 0;
    int Cirocari = 0;
    int Cirochar = 0;
    int Crhiade = 0;  // the take-back movement on the endorsee
    int Crhiade2 = 0; // the return movement on the document's own account
    int Tahhesap = 0;
    int Banharno = 0;
    QDate Sondurtar;
};

// What a person chose in the status dialog. Gorulen is the stored status the dialog was opened
// on: a document another user has moved since is refused.
struct DurumIstegi {
    int Belgesira = 0;
    int Gorulen = 0;
    int Yeni = 0;
    QDate Tarih;
    QString Aciklama;
    int Kasa = 0;  // the cash box of a collection
    int Hesap = 0; // the endorsee or the bank shown in the dialog
};

// The status history row a change writes.
struct DurumGecmisi {
    int Belgesira = 0;
    int Crsirano = 0;
    int Tur = 0;
    QDate Tarih;
    QString Aciklama;
    int Eskidurum = 0;
    int Yenidurum = 0;
    int Cirocari = 0;
    int Tahbanka = 0;
    int Takbanka = 0;
    int Bordrono = 0; // the bordereau that caused it, 0 none
};

// A status a bordereau gives a document or takes back: the bordereau's one movement covers it,
// so nothing is posted. Banka is the bank of a collection, Cirocari the endorsee.
struct BordroDurumIstegi {
    int Bordrono = 0;
    int Belgesira = 0;
    int Tur = 0;
    int Crsirano = 0;
    QDate Tarih;
    int Eski = 0;
    int Yeni = 0;
    int Banka = 0;
    int Cirocari = 0;
};

// Where one kind of document keeps what a change writes, and the movement types and texts of
// its postings. The cheques have one (CekDurumHaritasi); the notes bring theirs.
struct DurumHaritasi {
    // Read the stored document under the save's lock; false when it is gone.
    std::function<bool(ormo::db::Connection&, int Sirano, DurumBelgesi&)> Oku;
    // Write back the status and what it holds.
    std::function<void(ormo::db::Connection&, const DurumBelgesi&)> Yaz;
    std::function<void(ormo::db::Connection&, const DurumGecmisi&)> GecmisYaz;
    // The history row of a bordereau's change: the row of the same document, statuses and
    // bordereau is rewritten (date, account, endorsee, bank), else one is inserted.
    std::function<void(ormo::db::Connection&, const DurumGecmisi&)> BordroGecmisiYaz;
    // The history rows not posted to the ledger, before a reset.
    std::function<void(ormo::db::Connection&, int Sirano)> GecmisiSil;
    // The account-closing row of a return or a take-back, written and deleted.
    std::function<void(ormo::db::Connection&, int Sirano, const QDate& Tarih)> IadeKapatmaYaz;
    std::function<void(ormo::db::Connection&, int Sirano)> IadeKapatmaSil;
    // Onto the bank's total of documents handed in for collection.
    std::function<void(ormo::db::Connection&, int Banka, double Tutar)> TahsilToplami;
    QString Ozelkod;      // of the cash and bank movements
    QString CariOzelkod;  // of the current-account movements
    QString KasaMetni;    // "Çek Tahsili, Çek No:"
    QString BankaNoMetni; // ",ÇekNo:"
    QString BelgeninAdi;  // " Nolu Çekin"
    // The endorsement movement carries the document's own description (the notes) instead of
    // its key and number.
    bool CiroBelgeAciklamasi = false;
    QString Degisti;       // the refusal of a stale dialog
    QString Bulunamadi;    // the document is gone
    QString YalnizCirodan; // the refusal of status 6 from any status but 2; empty: no such rule
    // The refusal of a received carried-over document (type 4) that the carried-over menu moved
    // (Kaynak 9); empty: no such rule.
    QString DevirEngeli;
    int KasaTuru = 12;     // cash collection
    int CiroTuru = 29;     // endorsement (debit on the endorsee)
    int IadeTuru = 30;     // return (debit on the document's own account)
    int GeriAlmaTuru = 31; // take-back (credit)
    int CiroIadeTuru = 5;  // a bordereau endorsement taken back (credit on the endorsee)
    int TahsilTuru = 7;    // collected into a bank account
    int OdemeTuru = 3;     // a given document paid from its bank account
    // A given document paid in cash instead (0: from its bank account), with its text.
    int OdemeKasaTuru = 0;
    QString OdemeKasaMetni;
};

// The change of one document's status, in one transaction retried whole: the stored document is
// read again under its lock and refused when its status is no longer the one the dialog showed;
// then the history row, the postings of the old status taken back, those of the new one made,
// and the document written. A movement key of 0 (a status a bordereau set) takes nothing back.
class DurumDegistirici {
public:
    DurumDegistirici(ormo::db::Connection& Baglanti, const DurumHaritasi& Harita);

    // The document as the change left it.
    DurumBelgesi Degistir(const DurumIstegi& Istek);
    // A bordereau's change, inside the bordereau's save: its history row, the bank's total of
    // documents at collection following the status, and the status with its endorsee or bank.
    // False when the document is gone.
    bool BordroDurumu(const BordroDurumIstegi& Istek);

    // Tests only: runs after each step of a change with the step's number.
    std::function<void(int Adim)> ArayaGir;

private:
    void adim(int n) const;
    void eskiyiGeriAl(DurumBelgesi& b, const DurumIstegi& i);
    void yeniyiIsle(DurumBelgesi& b, const DurumIstegi& i);
    DurumGecmisi gecmis(const DurumBelgesi& b, const DurumIstegi& i, int Eski) const;
    int cariHareket(const DurumBelgesi& b, int Crsirano, int Tur, int Islem, const QDate& Tarih,
                    const QString& Metin);
    void cariHareketSil(int Cariharkod);
    void bankaHareketiGeriAl(int Banharno);
    int bankaHareketi(const DurumBelgesi& b, int Hesap, int Tur, int Calismatip, const QDate& Tarih,
                      const QString& Metin);
    // Giris: money into the box (a collection), else out of it (a payment).
    int kasaHareketi(DurumBelgesi& b, int Kasa, const QDate& Tarih, bool Giris);
    void kasaHareketiGeriAl(DurumBelgesi& b);

    ormo::db::Connection& c_;
    const DurumHaritasi& h_;
};

// The received side of the statuses: a received document or a carried-over received one.
inline bool AlinanTarafi(int Tur) {
    return Tur == 2 || Tur == 4;
}

// Deletes one history row (of Tablo, by Sirano) not posted to the ledger, read again inside the
// delete; the document's status and postings stay. Refused with Muhasebeli when posted; false
// when it was gone.
bool GecmisSatiriSil(ormo::db::Connection& Baglanti, const QString& Tablo, int Sirano,
                     const QString& Muhasebeli);
