#pragma once

#include "accounts/carihar_record.h"
#include "accounts/carikart_record.h"
#include "cashbank/gelir_gider_turleri.h"
#include "cheques/cek_record.h"
#include "instalments/sozlesme_kayitlari.h"
#include "stock/stokhar_record.h"
#include "stock/stokkart_record.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <variant>
#include <vector>

class AktarimYazici;

// The steps of a takeover, always run in this order: cards exist before the movements,
// instalments and cheques that refer to them.
enum class AktarimAdimTuru {
    CariKart,
    CariHareket,
    GiderTanim,
    StokKart,
    StokHareket,
    Fatura,
    Cek
};
constexpr int kAktarimAdimSayisi = 7;

// An instalment of a DOS customer, kept in the work table until its contract is built.
struct DisTaksit {
    int Musteri = 0; // the source's customer number
    QDate Vade;
    double Miktar = 0;
};

// An expense definition of a source: written under a key of its own when its code is new.
struct GiderTanimi {
    TurKaydi Tur;
};

// The collections of one instalment of a source, summed: the instalment's collected amount
// becomes the sum (so that a second run leaves it as it is), its type and date the last one's.
struct KaynakTahsilat {
    int Musteri = 0; // the source's customer number
    int Taksit = 0;  // the source's instalment key (Taksits.Sensira)
    double Toplam = 0;
    int Tahtip = 0;
    QDate Tarih;
};

// A contract of a source with its lines, found again by customer and description on a second
// run. KaynakSatis: the source's sale whose instalments wait under -KaynakSatis.
struct KaynakSozlesme {
    SozlesmeKaydi Kayit;
    std::vector<SozsatirKaydi> Satirlar;
    int KaynakSatis = 0;
};

using AktarimKaydi =
    std::variant<std::monostate, CariKart, CariHareket, StokKartBilgi, MusteriKaydi, DisTaksit,
                 StokHarBilgi, GiderTanimi, CekKaydi, TaksitKaydi, KaynakTahsilat, KaynakSozlesme>;

// One row of a source as this system's record.
struct KaynakSatiri {
    int Satirno = 0;       // the line or record of the file, from 1
    QString Hata;          // why the row cannot be taken over; empty when it is sound
    bool Alinir = false;   // a row to write (not a heading, a ruler or a card no longer in use)
    QStringList Etiketler; // what the progress window shows of it, five at most
    QByteArray Icerik;     // the source's bytes, from which a movement's re-run mark is made
    AktarimKaydi Kayit;
};

// One step of one source: reads its file row by row. A step reads its source again from the
// start each time, so that the check and the write never hold a whole file.
class AktarimAdimi {
public:
    virtual ~AktarimAdimi() = default;
    virtual AktarimAdimTuru Tur() const = 0;
    // The progress window's title, the file named in the faults, the warning when the file
    // cannot be opened.
    virtual QString Baslik() const = 0;
    virtual QString Dosya() const = 0;
    virtual QString AcilamadiMesaji() const = 0;
    // The number of rows when the source knows it beforehand, else -1.
    virtual qint64 KayitSayisi() const { return -1; }
    // What the last reading found worth telling before the write (rows of a type the step
    // maps to a default, with their count); nothing that stops the run.
    virtual QStringList Uyarilar() const { return {}; }
    // Hands every row to Al in order; false when the file cannot be opened.
    virtual bool Oku(const std::function<void(KaynakSatiri&)>& Al) = 0;
    // Two letters that start the re-run marks of this step's movements.
    virtual QString IsaretOneki() const { return {}; }
    // Before the first row is written (a work table emptied).
    virtual void Basla(AktarimYazici&) {}
    // After every row is written: what the step builds of them (a DOS customer's contract from
    // the work table). Returns the rows written.
    virtual int Bitir(AktarimYazici&) { return 0; }
};
