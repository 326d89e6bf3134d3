#pragma once

#include "accounts/carihar_record.h"
#include "accounts/carikart_record.h"
#include "instalments/sozlesme_kayitlari.h"
#include "stock/stokkart_record.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <variant>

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

using AktarimKaydi =
    std::variant<std::monostate, CariKart, CariHareket, StokKartBilgi, MusteriKaydi, DisTaksit>;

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
