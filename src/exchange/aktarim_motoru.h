#pragma once

#include "exchange/aktarim_adimi.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class AktarimYazici;

// A fault of a source row: its file, its line or record and what is wrong.
struct AktarimHatasi {
    QString Dosya;
    int Satir = 0;
    QString Metin;
};
// One transaction of a takeover's rows, retried whole on another user's lock; the rows written.
// A row an owner's writer refuses (another user saved its code meanwhile) undoes the whole, so
// the rows are then written one by one and the refused one is not written.
int PartiYaz(AktarimYazici& Yazici, const std::vector<AktarimKaydi>& Kayitlar);

// "Dosya, satır 7: Hareket Tarihi Hatalı !.."
QString AktarimHatasiMetni(const AktarimHatasi& Hata);

// What a run shows while it goes, between its transactions: no window waits inside one.
class AktarimIzleyici {
public:
    virtual ~AktarimIzleyici() = default;
    // Toplam is the source's row count when known beforehand, else -1.
    virtual void AdimBasladi(const QString& Baslik, qint64 Toplam) = 0;
    // The fields of the last row handled, the rows read and the rows written so far.
    virtual void Ilerledi(const QStringList& Etiketler, qint64 Kontrol, qint64 Aktarilan) = 0;
    // Hata is empty when the step ended normally.
    virtual void AdimBitti(AktarimAdimTuru Tur, const QString& Hata) = 0;
};

// The takeover of the chosen steps of one source. First every step's source is read once and
// checked: a fault of any row (a date, an amount, a number, a short record) stops the run
// before anything is written. Then each step's rows are written in transactions of at most
// kPartiBoyu source rows, each retried whole on another user's lock; what one transaction wrote
// stays when a later one fails, and a run again takes over only what is not there yet.
class AktarimMotoru {
public:
    static constexpr int kPartiBoyu = 1000;
    static constexpr int kEnCokHata = 20;

    explicit AktarimMotoru(std::vector<std::unique_ptr<AktarimAdimi>> Adimlar);
    ~AktarimMotoru();

    // The faults of every step's rows, kEnCokHata at most; a file that cannot be opened is a
    // fault of its step.
    std::vector<AktarimHatasi> Denetle();
    // What the check found worth telling without stopping the run, step by step.
    QStringList Uyarilar() const;
    // Writes every step in order. A step that fails shows its error to the watcher and the next
    // step runs.
    void Yaz(AktarimYazici& Yazici, AktarimIzleyici& Izleyici);

    // Tests only: runs before each transaction with its number in the step, from 1.
    std::function<void(int Parti)> ArayaGir;

private:
    void adimiYaz(AktarimAdimi& Adim, AktarimYazici& Yazici, AktarimIzleyici& Izleyici);

    std::vector<std::unique_ptr<AktarimAdimi>> adimlar_;
};
